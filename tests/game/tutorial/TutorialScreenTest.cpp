// The tutorial's screen as a player sees it: the shipped steps' texts on the guide's box, drawn by
// the CPU renderer on a portrait phone and compared with the goldens beside this file
// (tests/support/GoldenImage.h); and the screen whole in a landscape window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Rect.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Image.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlTextCache.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ContentDir.h"
#include "game/factory/FactoryRunState.h"
#include "game/scenes/TutorialView.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/GoldenImage.h"

namespace quill::test {
namespace {

// Build sets up the hub, the view and the shipped steps for one screen size, and has to run first
// in each test. GoTo then walks the tutorial forward, and the checks either compare a rendered
// picture or measure the nodes' rectangles on that screen.
class TutorialScreenTest : public CoreFixture {
  protected:
    void Build(engine::Vec2 screen) {
        screen_ = screen;
        game::ResetFactoryRunState();
        BuildHub();
        // The size is set before the view is built. ExpectGolden creates its render device with
        // the same numbers, so the picture and the layout agree pixel for pixel.
        world->Service<engine::UiSystem>().SetScreenSize(screen);
        world->CreateEntity("Main Camera")
            .AddComponent<engine::Camera2D>()
            .SetBackground(engine::Color::FromBytes(0x7A, 0xB8, 0x6A));
        const std::string dir = (ContentDir() / "anim").string();
        // ASSERT_TRUE returns from the function it stands in and so needs one that returns void;
        // it could not be used in the fixture's constructor.
        ASSERT_TRUE(clips.Load(dir));
        tutorial = &world->CreateEntity("Tutorial").AddComponent<TutorialController>();
        view = TutorialView::Build(world.Get(), world->ActiveScene(), *tutorial,
                                   clips.Controller("tutorial_guide"), clips.Controller("popup"));
        TutorialContent content;
        const engine::JsonResult loaded =
            TutorialContent::Load(TutorialContent::DefaultFile(), TutorialContent::LevelPlaces(), content);
        ASSERT_TRUE(loaded) << loaded.error;
        // No level: the camera's flights arrive at once, the hand and the places are none.
        // The diamond gift needs the level's drops: here it only talks.
        for (TutorialContent::Step& step : content.ListStep_)
            for (std::string& action : step.StartAction_)
                if (action == "SpawnDiamond") action = "ShowDecription";
        // Resolve binds action names to operations, so the swap above has to come before it. The
        // empty maps leave the steps without entities for their places.
        content.Resolve(*tutorial, {}, {});
        tutorial->StartTutorial();
        world.TickSeconds(1);
    }
    ~TutorialScreenTest() override { game::ResetFactoryRunState(); }

    /// Moves on to `step` as a player would (a step's button, else its component) and lets its
    /// text pop in.
    void GoTo(int step) {
        // Moves forward only: for a step already reached or passed, the loop does nothing and just
        // the wait remains. `step` has to be below StepCount(), or the tutorial ends before the
        // loop can reach it.
        while (tutorial->CurrentStep() < step) {
            if (tutorial->Step()->StrButton_.empty()) {
                tutorial->NextStep();
            } else {
                tutorial->DoEndAction();
            }
        }
        world.TickSeconds(1);
    }

    void ExpectGolden(const std::string& name) {
        // A picture drawn with another font could not match the golden. The checks made before
        // this call still count, as the skip leaves only this method.
        if (engine::SdlTextCache::FindFontFile(true).empty())
            GTEST_SKIP() << "no DejaVu font on this machine";
        auto device =
            engine::RasterRenderDevice::Create({engine::RasterRenderOptions::Target::Offscreen,
                                                static_cast<int>(screen_.x), static_cast<int>(screen_.y), 1});
        ASSERT_TRUE(device) << "no CPU render device";
        world->Service<engine::RenderSystem>().SetDevice(device.get());
        // One frame draws the screen into the device, whose pixels can then be read.
        world.Tick();
        engine::Image shot = device->ReadPixels();
        // The device dies with this method, so the render system must let go of its raw pointer
        // first.
        world->Service<engine::RenderSystem>().SetDevice(nullptr);
        // Saved before the comparison, so the picture is there to look at when it does not match.
        shot.SavePng(::testing::TempDir() + name);
        ExpectMatchesGolden(shot, std::filesystem::path(__FILE__).parent_path() / "golden" / name);
    }

    // Touching the edge is allowed: on a screen 540 wide, a node at x = 500 passes with width 40
    // and fails with 41.
    bool OnScreen(const engine::UiRect& node) const {
        const engine::Rect r = node.ScreenRect();
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen_.x && r.y + r.height <= screen_.y;
    }

    // A step whose box is hidden is passed over in the loop, but it still fails the test: `shown`
    // then falls short of the step count at the end.
    void ExpectEveryStepWhole() {
        int shown = 0;
        for (int step = 0; step < tutorial->StepCount(); ++step) {
            GoTo(step);
            if (!view.TxtBox->ActiveInHierarchy()) continue;
            ++shown;
            EXPECT_TRUE(OnScreen(*view.TxtBox)) << "step " << step;
            EXPECT_TRUE(OnScreen(*view.Avatar)) << "step " << step;
            // Steps without a button are normal, so its place is checked only where it shows.
            if (view.Button->ActiveInHierarchy()) {
                EXPECT_TRUE(OnScreen(*view.Button)) << "step " << step;
            }
        }
        EXPECT_EQ(shown, tutorial->StepCount());
    }

    engine::AnimationLibrary clips;
    TutorialController* tutorial = nullptr;
    TutorialView::Built view;
    engine::Vec2 screen_;
};

TEST_F(TutorialScreenTest, TheGreetingOverTheDimmedLevel) {
    Build({540, 960});
    ASSERT_TRUE(view.TxtBox->ActiveInHierarchy());
    EXPECT_TRUE(view.BlackBG->ActiveInHierarchy());
    EXPECT_TRUE(view.Button->ActiveInHierarchy());
    EXPECT_EQ(tutorial->TxtTutorialDescription_->Text(), tutorial->ListStep_[0].StrTutorialDescription_);
    ExpectGolden("tutorial_greeting.png");
}

TEST_F(TutorialScreenTest, AStepThatPointsAtAPlace) {
    Build({540, 960});
    // Step 2 has neither the dimmed background nor a button, in contrast to the greeting.
    GoTo(2);
    ASSERT_TRUE(view.TxtBox->ActiveInHierarchy());
    EXPECT_FALSE(view.BlackBG->ActiveInHierarchy());
    EXPECT_FALSE(view.Button->ActiveInHierarchy()) << "a tap on the text goes on";
    EXPECT_EQ(tutorial->TxtTutorialDescription_->Text(), tutorial->ListStep_[2].StrTutorialDescription_);
    ExpectGolden("tutorial_pointing.png");
}

TEST_F(TutorialScreenTest, EveryStepsBoxAndGuideAreWholeOnAPhone) {
    Build({540, 960});
    ExpectEveryStepWhole();
}

// At 9:16 a screen 844 high would be about 475 wide. Here it is 390, so boxes laid out for the
// wider shape have some 85 pixels less.
TEST_F(TutorialScreenTest, EveryStepsBoxAndGuideAreWholeOnANarrowPhone) {
    // 19.5:9, narrower than the layout's 9:16.
    Build({390, 844});
    ExpectEveryStepWhole();
}

// Here height is the tight side: 720 pixels against the 960 of the phone above.
TEST_F(TutorialScreenTest, EveryStepsBoxAndGuideAreWholeInALandscapeWindow) {
    Build({1280, 720});
    ExpectEveryStepWhole();
}

}  // namespace
}  // namespace quill::test

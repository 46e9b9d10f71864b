/*
 * Runs scene loading from the hub's start-up, through the loading screen, to the gameplay scene,
 * and compares the progress bar with the clock. Two limits hold the bar back: the minimum loading
 * time and the real progress of the load. The fixture makes one or the other the slower by
 * choosing in how many frames the gameplay scene is built. Once both are met, the new scene
 * becomes active after SceneManager's activation delay. The last tests load without a loading
 * screen and check the percent text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameConfig.h"
#include "game/core/LoadingController.h"
#include "game/core/SceneManager.h"
#include "tests/game/core/CoreFixture.h"

namespace quill {
namespace {

using test::CoreFixture;
using test::TestWorld;

/// The hub's start-up opens a loading screen of a bar and a text; the gameplay scene is built in
/// `stages` frames. Each frame the bar's fill and the time since the loading scene appeared are kept.
class SceneLoadingTest : public CoreFixture {
  protected:
    void Register(int stages) {
        world->RegisterScene(GM::kLoadingScene, [this](engine::World& w, engine::Scene& scene) {
            engine::Entity& entity = w.CreateEntity("Loading", &scene);
            // Inactive until the bar and the text are handed to the controller, so that it does
            // not start without them.
            entity.SetActive(false);
            auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(engine::Vec2{540, 960}, 0.5f);
            engine::UiRect& frame = canvas.Canvas().Root().AddChild("Frame");
            bar = &frame.AddChild("Bar").Add<engine::UiImage>();
            bar->SetFillMethod(engine::FillMethod::Horizontal);
            text = &canvas.Canvas().Root().AddChild("Text").Add<engine::UiLabel>("");
            auto& controller = entity.AddComponent<LoadingController>();
            controller.ProcessBar_ = bar;
            controller.TxtDownloadPercent_ = text;
            entity.SetActive(true);
        });
        // Each builder is one stage of the same scene, and one stage is run a frame.
        std::vector<engine::World::SceneBuilder> builders(
            static_cast<size_t>(stages), [this](engine::World&, engine::Scene&) { ++stagesBuilt; });
        world->RegisterScene(LoadingController::kGameplayScene, builders);
    }
    bool On(const char* name) { return world->ActiveScene().Name() == name; }
    /// Ticks until the gameplay scene is active, keeping the bar; returns the seconds since the
    /// loading scene was first seen.
    float RunToGameplay() {
        EXPECT_TRUE(world.TickUntil([&] { return On(GM::kLoadingScene); }));
        const float start = world->GetTime().UnscaledTime();
        // The limit of 2000 samples, about 28.6 s at 70 frames a second, ends the loop if the
        // loading scene stays on for good.
        while (!On(LoadingController::kGameplayScene) && fills.size() < 2000) {
            world.Tick();
            // `bar` points into the loading scene, so it is read just while that scene is active.
            if (On(GM::kLoadingScene)) {
                fills.push_back(bar->FillAmount());
                times.push_back(world->GetTime().UnscaledTime() - start);
            }
        }
        return world->GetTime().UnscaledTime() - start;
    }

    engine::UiImage* bar = nullptr;
    engine::UiLabel* text = nullptr;
    int stagesBuilt = 0;
    std::vector<float> fills;
    std::vector<float> times;
};

TEST_F(SceneLoadingTest, AReadySceneStillFillsTheBarOverTheMinimumAndActivatesHalfASecondAfter) {
    Register(1);
    BuildHub();
    const float minimum = GameConfig::TimeLoadingMin();
    // The tolerances below count on this: with a minimum above one second, a frame of 1/70 s moves
    // the bar by less than 0.015.
    ASSERT_GT(minimum, 1.0f);
    const float elapsed = RunToGameplay();
    EXPECT_EQ(stagesBuilt, 1);
    // The bar followed the clock, not the (instant) load, and was full before the swap.
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_LE(fills[i], times[i] / minimum + 1e-4f) << i;
    // The last sample comes from the last frame of the loading scene, so the bar was full when the
    // scenes changed.
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    // Index of the first sample later than half the minimum. One frame of overshoot stays within
    // the 0.03 allowed.
    const size_t half = static_cast<size_t>(
        std::find_if(times.begin(), times.end(), [&](float t) { return t > minimum / 2; }) - times.begin());
    EXPECT_NEAR(fills[half], 0.5f, 0.03f);
    EXPECT_NEAR(elapsed, minimum + SceneManager::kActivationDelay, 0.1f);
    // The tolerance above works both ways, so this adds that the change may be late but not early.
    EXPECT_GE(elapsed, minimum + SceneManager::kActivationDelay);
    // The loader's callback ran every frame from ready until the minimum had passed.
    const int completes = log.Count(engine::LogLevel::Info, "Loading complete!");
    // One message a frame at 70 frames a second, give or take five frames at the ends.
    EXPECT_NEAR(completes, minimum * 70, 5);
    EXPECT_EQ(LoadingController::Ins(), nullptr);
}

TEST_F(SceneLoadingTest, ASlowLoadHoldsTheBarBackToItsProgress) {
    const int stages = 400;  // about 5.7 s at one stage a frame, longer than the minimum
    Register(stages);
    BuildHub();
    const float elapsed = RunToGameplay();
    EXPECT_EQ(stagesBuilt, stages);
    const float minimum = GameConfig::TimeLoadingMin();
    for (size_t i = 0; i < fills.size(); ++i) {
        // With one stage a frame, sample i can show at most i / 400: at sample 100 the bar may be
        // at 0.25, or 0.26 with the allowance.
        const float progress = std::min(1.0f, static_cast<float>(std::min<size_t>(i, stages)) / stages);
        EXPECT_LE(fills[i], progress + 0.01f) << i;
    }
    EXPECT_GT(elapsed, static_cast<float>(stages) * TestWorld::kFrame + SceneManager::kActivationDelay);
    EXPECT_GT(elapsed, minimum);
}

TEST_F(CoreFixture, WithoutALoadingScreenTheLoadStillActivatesAfterTheMinimum) {
    BuildHub();
    int built = 0;
    world->RegisterScene("Elsewhere", [&](engine::World&, engine::Scene&) { ++built; });
    // Started directly, with no callback for progress and no LoadingController, so the timing has
    // to come from SceneManager alone.
    GM::SceneManager().LoadSceneAsync("Elsewhere", nullptr);
    EXPECT_EQ(LoadingController::Ins(), nullptr);
    // Stops 0.05 s before the change is due, at the minimum plus half a second. The 0.2 s added
    // later carry it past that point.
    const int frames = world.TickSeconds(GameConfig::TimeLoadingMin() + 0.45);
    EXPECT_GT(frames, 0);
    EXPECT_NE(world->ActiveScene().Name(), "Elsewhere");
    world.TickSeconds(0.2);
    EXPECT_EQ(world->ActiveScene().Name(), "Elsewhere");
    EXPECT_EQ(built, 1);
}

TEST_F(CoreFixture, TheDownloadLineShowsTruncatedPercent) {
    engine::Entity& entity = world->CreateEntity("Loading");
    entity.SetActive(false);
    auto& canvas = entity.AddComponent<engine::UiCanvasComponent>(engine::Vec2{540, 960}, 0.5f);
    auto& label = canvas.Canvas().Root().AddChild("Text").Add<engine::UiLabel>("");
    auto& controller = entity.AddComponent<LoadingController>();
    // The bar is left unset and the entity stays inactive: setting the progress needs just the
    // text.
    controller.TxtDownloadPercent_ = &label;
    // 45.6 percent is cut to 45, where rounding would show 46.
    controller.SetProcessPad(0.456f);
    EXPECT_EQ(label.Text(), "Synchronize Data...45%");
    controller.SetProcessPad(1.0f);
    EXPECT_EQ(label.Text(), "Synchronize Data...100%");
}

}  // namespace
}  // namespace quill

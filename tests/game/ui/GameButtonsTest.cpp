/*
 * Puts the game's three kinds of button on a canvas and works them with pointer presses sent
 * through the UI. Plain buttons are judged by clicks, sounds and scale. Hold and tab buttons are
 * also judged by their place in a static action list, which they may occupy only while held or
 * while their focus effect runs. An entry left behind would call into a button that is gone, so
 * several tests take the button away partway through.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/ui/UiHoldButton.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataManager.h"
#include "game/core/UIManager.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/QuillGameHoldButton.h"
#include "game/ui/QuillGameTabButton.h"
#include "tests/game/ui/UiFixture.h"

namespace quill {
namespace {

using GameEnum::UISoundType;

class GameButtonsTest : public test::UiFixture {
  protected:
    void SetUp() override {
        BuildHub();
        canvas = &CanvasEntity();
    }

    // An entry is a pair of object and method, so this finds this button's own Holding and not
    // that of another button.
    bool InHoldingList(QuillGameHoldButton& button) {
        return DataManager::HoldingAction_.Contains(button, &QuillGameHoldButton::Holding);
    }
    bool InFrameList(QuillGameTabButton& tab) {
        return UIManager::UIFrameAction_.Contains(tab, &QuillGameTabButton::FocusStep);
    }

    engine::Entity* canvas = nullptr;
};

TEST_F(GameButtonsTest, ATapRoutedByTheUiClicksTheButtonAndPlaysItsSound) {
    const std::pair<UISoundType, const char*> cases[] = {{UISoundType::BasicButton, "Basic"},
                                                         {UISoundType::CloseButton, "Close"}};
    // The buttons go to x = -150 and 150, so they do not overlap and a press reaches just one.
    // Both stay on the canvas after their turn.
    float x = -150;
    for (const auto& [sound, name] : cases) {
        SCOPED_TRACE(name);
        engine::UiRect& node = ImageNode(Root(*canvas), name, {x, 0});
        x += 300;
        int clicks = 0;
        QuillGameButton::AddTo(
            node, [&clicks] { ++clicks; }, sound);

        // Pressing only shrinks the button; the click and its sound are counted once the pointer
        // is released over it.
        Down(node.ScreenRect().Center());
        EXPECT_FLOAT_EQ(node.LocalScale().x, QuillGameButton::kPressedScale);
        EXPECT_EQ(clicks, 0);
        Up(node.ScreenRect().Center());
        EXPECT_EQ(clicks, 1);
        EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
        EXPECT_EQ(Played(sound), 1);
    }
    // A press that slides off the button before the release is no click.
    engine::UiRect& node = *Root(*canvas).Find("Basic");
    Down(node.ScreenRect().Center());
    // The release lands near the screen's corner, off the button. The sound count stays at the 1
    // left by the tap in the loop.
    Up({10, 10});
    EXPECT_EQ(Played(UISoundType::BasicButton), 1);
}

// Follows one hold from press to release: the start action and the sound come with the press, the
// repeats with time, and the release action once at the end.
TEST_F(GameButtonsTest, AHeldButtonActsWhileHeldAndStandsInTheHoldingListOnlyThen) {
    engine::UiRect& node = ImageNode(Root(*canvas), "Hold", {0, 0});
    QuillGameHoldButton& button = QuillGameHoldButton::AddTo(*canvas, node);
    int starts = 0, holds = 0, releases = 0;
    button.SetOnHoldStart([&starts] { ++starts; });
    button.SetOnHold([&holds] { ++holds; });
    button.SetOnRelease([&releases] { ++releases; });
    const engine::Vec2 at = node.ScreenRect().Center();

    Down(at);
    EXPECT_TRUE(button.IsHeld());
    EXPECT_TRUE(InHoldingList(button));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Played(UISoundType::BasicButton), 1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, QuillGameHoldButton::kPressedScale);

    // The first repeat after the first delay, then one every interval, paced by the data manager.
    Seconds(QuillGameHoldButton::kDefaultFirstDelay - 0.05);
    // Stopping 0.05 s short of the first delay shows that the first repeat does not come early;
    // the next 0.05 s brings it.
    EXPECT_EQ(holds, 0);
    Seconds(0.05);
    EXPECT_EQ(holds, 1);
    Seconds(3 * QuillGameHoldButton::kDefaultInterval);
    // One repeat after the first delay and three more after three intervals make 4.
    EXPECT_EQ(holds, 4);

    Up(at);
    EXPECT_FALSE(button.IsHeld());
    EXPECT_FALSE(InHoldingList(button));
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
    // A full second after the release adds no repeat, so the hold has truly stopped.
    Seconds(1);
    EXPECT_EQ(holds, 4);
    // Still the one sound from the press: neither the repeats nor the release plays another.
    EXPECT_EQ(Played(UISoundType::BasicButton), 1);
}

// Each case takes away a different part during a hold. The list must end up empty in all four, but
// the release action runs only where the canvas itself cancels the press.
TEST_F(GameButtonsTest, AHeldButtonLeavesTheHoldingListWhenItsNodeOrEntityGoesAway) {
    struct Case {
        const char* name;
        void (*takeAway)(engine::Entity& entity, engine::UiRect& node);
        int releases;
    };
    const Case cases[] = {
        // The canvas cancels the press: the hold ends with its release action.
        {"node destroyed", [](engine::Entity&, engine::UiRect& node) { node.Destroy(); }, 1},
        {"node hidden", [](engine::Entity&, engine::UiRect& node) { node.SetActive(false); }, 1},
        // Nobody let go: the hold just stops.
        {"entity switched off", [](engine::Entity& entity, engine::UiRect&) { entity.SetActive(false); }, 0},
        {"entity destroyed", [](engine::Entity& entity, engine::UiRect&) { entity.Destroy(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Entity& entity = CanvasEntity(c.name);
        engine::UiRect& node = ImageNode(Root(entity), "Hold", {0, 0});
        QuillGameHoldButton& button = QuillGameHoldButton::AddTo(entity, node);
        int releases = 0;
        button.SetOnRelease([&releases] { ++releases; });
        // The button and its entity may be destroyed by the case, so they are reached afterwards
        // through weak references, which give null once the target is gone.
        const engine::WeakRef<QuillGameHoldButton> handle(&button);
        const engine::WeakRef<engine::Entity> owner(&entity);
        const engine::Vec2 at = node.ScreenRect().Center();
        Down(at);
        ASSERT_TRUE(InHoldingList(button));

        c.takeAway(entity, node);
        // Gives the removal and the canvas's cancelled press time to take effect.
        Frames(2);
        // The whole list is counted, because asking for this button would need a reference to an
        // object that may no longer exist.
        EXPECT_EQ(DataManager::HoldingAction_.Count(), 0);
        EXPECT_EQ(releases, c.releases);
        // The pointer comes up late, after the hold is over. It must not run the release action a
        // second time, or a first time where the hold merely stopped.
        Up(at);
        EXPECT_EQ(releases, c.releases);
        if (QuillGameHoldButton* live = handle.Get()) {
            EXPECT_FALSE(live->IsHeld());
        }
        // Where the entity survived its case, it is removed here, so its canvas cannot take the
        // press meant for the next one; the nodes all sit at the same spot.
        if (engine::Entity* live = owner.Get()) live->Destroy();
        Frame();
    }
}

TEST_F(GameButtonsTest, ATabStandsInTheFrameListWhileItsFocusEffectRuns) {
    world->CreateEntity("UIManager").AddComponent<UIManager>();
    engine::UiRect& mapNode = ImageNode(Root(*canvas), "Map", {-100, 0});
    engine::UiRect& shopNode = ImageNode(Root(*canvas), "Shop", {100, 0});
    int shopClicks = 0;
    QuillGameTabButton& map = QuillGameTabButton::AddTo(*canvas, mapNode);
    QuillGameTabButton& shop = QuillGameTabButton::AddTo(*canvas, shopNode, [&shopClicks] { ++shopClicks; });
    // Grouping ties the tabs together, so focus given to one is taken from the other.
    QuillGameTabButton::Group({&map, &shop});
    const engine::Color focused = engine::Color::FromBytes(0xFD, 0xAF, 0x2F);
    const engine::Color unfocused(0.2f, 0.2f, 0.2f, 1);
    map.SetColours(focused, unfocused);
    shop.SetColours(focused, unfocused);
    int mapFocus = 0;
    map.SetOnFocus([&mapFocus] { ++mapFocus; });

    map.FocusOnStart();
    EXPECT_TRUE(map.IsFocused());
    EXPECT_TRUE(InFrameList(map));
    Frame();
    // After a single frame the scale lies strictly between 1 and the focused size, so the tab
    // grows gradually and does not jump.
    EXPECT_GT(mapNode.LocalScale().x, 1);
    EXPECT_LT(mapNode.LocalScale().x, QuillGameTabButton::kFocusedScale);
    Seconds(QuillGameTabButton::kFocusSeconds);
    EXPECT_FALSE(InFrameList(map));
    EXPECT_FLOAT_EQ(mapNode.LocalScale().x, QuillGameTabButton::kFocusedScale);
    EXPECT_EQ(mapNode.Get<engine::UiImage>()->Colour(), focused);
    EXPECT_EQ(mapFocus, 0) << "the start-up focus runs no focus action";

    // A tap on the other tab moves the focus: both change their look, then both leave the list.
    Tap(shopNode);
    EXPECT_EQ(shopClicks, 1);
    EXPECT_EQ(Played(UISoundType::BasicButton), 1);
    EXPECT_TRUE(shop.IsFocused());
    EXPECT_FALSE(map.IsFocused());
    // Both tabs are in the list at once: one grows and takes the focused colour while the other
    // shrinks back.
    EXPECT_TRUE(InFrameList(shop));
    EXPECT_TRUE(InFrameList(map));
    Seconds(QuillGameTabButton::kFocusSeconds);
    EXPECT_EQ(UIManager::UIFrameAction_.Count(), 0);
    EXPECT_FLOAT_EQ(mapNode.LocalScale().x, 1);
    EXPECT_EQ(mapNode.Get<engine::UiImage>()->Colour(), unfocused);

    // A tab destroyed mid-effect is dropped from the list.
    map.Focus();
    // Unlike the focus at start-up, this one runs the focus action.
    EXPECT_EQ(mapFocus, 1);
    // The tabs live on the canvas entity and their effect has only just begun. One frame is too
    // short for it to finish, so an empty list means that the entries were dropped.
    canvas->Destroy();
    Frame();
    EXPECT_EQ(UIManager::UIFrameAction_.Count(), 0);
}

}  // namespace
}  // namespace quill

/*
 * Opens and closes popups through the manager and checks that a popup counts as open until its
 * hide clip has ended. Make() builds a popup with a close button, with or without an animator;
 * without one, closing is complete at once. The manager's stack, the popup's own state and the
 * hook counters are compared at moments during and after the clip. The cases include reopening,
 * destroying and switching off a popup part-way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/core/ContentDir.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupManager.h"
#include "tests/game/ui/UiFixture.h"

namespace quill {
namespace {

using GameEnum::UISoundType;

/// A popup that counts its hooks.
class CountingPopup : public PopupBase {
  public:
    int opened = 0;
    // Goes up when the closing is complete, not when Close() is called, so it tells a popup that
    // is closing from one that has closed.
    int closed = 0;

  protected:
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
};

class PopupTest : public test::UiFixture {
  protected:
    void SetUp() override {
        BuildHub();
        // A fatal failure here keeps the test body from running, so no test goes on without the
        // panel clips.
        ASSERT_TRUE(library.LoadFile((ContentDir() / "anim" / "panel.json").string()));
        panel = library.Controller("panel");
        manager = &PopupManager::Ensure(world.Get(), world->ActiveScene());
    }

    // Plain pointers to things the world owns; they are usable as long as the popup's entity
    // exists.
    struct Built {
        CountingPopup* popup;
        PopupBase::Frame frame;
        engine::UiRect* close;
    };
    // A null controller gives a popup with no animation to wait for. The close button sits at the
    // same place on every board, so where two popups are open, the sort order decides which one a
    // tap reaches.
    Built Make(const std::string& name, int sortOrder,
               std::shared_ptr<const engine::AnimatorController> controller) {
        const PopupBase::Frame frame =
            PopupBase::BuildFrame(world.Get(), world->ActiveScene(), name, sortOrder, {300, 300}, controller);
        auto& popup = frame.Entity->AddComponent<CountingPopup>();
        popup.Bind(*frame.Screen, frame.Animator);
        engine::UiRect& close = ImageNode(*frame.Board, "BtnClose", {100, 100}, {60, 60});
        popup.AddCloseButton(close);
        return {&popup, frame, &close};
    }

    engine::AnimationLibrary library;
    std::shared_ptr<const engine::AnimatorController> panel;
    PopupManager* manager = nullptr;
};

TEST_F(PopupTest, TheCloseButtonPlaysHideAndTheScreenGoesOnlyWhenTheClipEnds) {
    Built built = Make("Popup", 40, panel);
    CountingPopup& popup = *built.popup;
    manager->Open(popup);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_TRUE(built.frame.Screen->ActiveSelf());
    EXPECT_TRUE(built.frame.Animator->IsInState("Show"));
    EXPECT_EQ(popup.opened, 1);
    EXPECT_TRUE(manager->IsAnyOpen());
    Seconds(0.5);
    EXPECT_NEAR(built.frame.Board->LocalScale().x, 1, 1e-4);

    Tap(*built.close);
    // The sound is counted on the hub's silent audio service, which records requests.
    EXPECT_EQ(Played(UISoundType::CloseButton), 1);
    // Closing and open hold together: IsOpen() turns false only when the clip is done.
    EXPECT_TRUE(popup.IsClosing());
    EXPECT_TRUE(built.frame.Animator->IsInState("Hide"));
    // Mid-clip the popup is still there, shrinking, and still counted as open.
    Seconds(0.1);
    EXPECT_TRUE(built.frame.Screen->ActiveSelf());
    EXPECT_LT(built.frame.Board->LocalScale().x, 1);
    EXPECT_TRUE(manager->IsAnyOpen());
    EXPECT_EQ(popup.closed, 0);
    // The clip's last event switches it off.
    Seconds(0.15);
    EXPECT_FALSE(built.frame.Screen->ActiveSelf());
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(popup.closed, 1);
    EXPECT_FALSE(manager->IsAnyOpen());

    // Opened again, it plays its entry afresh; closed mid-way and opened again, it stays.
    manager->Open(popup);
    Seconds(0.5);
    popup.Close();
    Seconds(0.05);
    manager->Open(popup);
    Seconds(0.5);
    EXPECT_TRUE(built.frame.Screen->ActiveSelf());
    EXPECT_TRUE(popup.IsOpen());
    // The second Close() was overtaken by Open() after about 0.05 s, so its clip never reached the
    // end and OnClose did not run again.
    EXPECT_EQ(popup.closed, 1);
}

TEST_F(PopupTest, TheManagerKeepsTheStackAndClosesTheTopFirst) {
    Built lower = Make("Lower", 40, panel);
    Built upper = Make("Upper", 41, nullptr);  // no animator: opens and closes at once
    manager->Open(*lower.popup);
    manager->Open(*upper.popup);
    manager->Open(*upper.popup);  // already open: stays where it is
    // The repeated Open() neither adds an entry nor moves the popup.
    EXPECT_EQ(manager->Count(), 2);
    EXPECT_EQ(manager->Top(), upper.popup);
    EXPECT_EQ(PopupManager::Instance(), manager);

    EXPECT_TRUE(manager->CloseTop());
    EXPECT_FALSE(upper.popup->IsOpen());
    EXPECT_EQ(manager->Top(), lower.popup);
    EXPECT_TRUE(manager->CloseTop());
    EXPECT_TRUE(lower.popup->IsClosing());
    // CloseTop() reports whether it started a closing. The lower popup is still on the stack for
    // its clip, yet there is nothing left to start.
    EXPECT_FALSE(manager->CloseTop()) << "the one left is closing already";
    EXPECT_TRUE(manager->IsAnyOpen());
    Seconds(0.3);
    EXPECT_FALSE(manager->IsAnyOpen());
    EXPECT_EQ(manager->Top(), nullptr);

    // A popup closed by its own button leaves the stack too; a destroyed one is forgotten.
    manager->Open(*upper.popup);
    manager->Open(*lower.popup);
    // The lower popup was opened last, but the upper one has the higher sort order, 41 against 40,
    // and so takes the tap. Without an animator it leaves the stack immediately, and one entry
    // remains.
    Tap(*upper.close);
    EXPECT_EQ(manager->Count(), 1);
    lower.frame.Entity->Destroy();
    // Destruction takes effect with the frame, after which the manager no longer counts the popup.
    Frame();
    EXPECT_FALSE(manager->IsAnyOpen());
}

TEST_F(PopupTest, APopupSwitchedOffWhileClosingHasClosed) {
    Built built = Make("Popup", 40, panel);
    manager->Open(*built.popup);
    Seconds(0.5);
    built.popup->Close();
    Frame();
    built.frame.Entity->SetActive(false);
    // No frame passes after the switch-off. The clip can no longer deliver its last event, so the
    // closing has to be finished by the deactivation itself, hook and stack entry included.
    EXPECT_FALSE(built.popup->IsOpen());
    EXPECT_EQ(built.popup->closed, 1);
    EXPECT_FALSE(manager->IsAnyOpen());
}

}  // namespace
}  // namespace quill

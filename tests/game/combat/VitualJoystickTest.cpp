/*
 * Drives the on-screen joystick with simulated presses, drags, releases and keys, then checks the
 * steering direction, the pad and knob positions and the movement of the chef's body. The pointer
 * tests share one path: build the level, press, drag, step the physics, and read Direct() or the
 * body. The static flag VitualJoystick::DoLockJotStick_ gates pointer and key input alike, and the
 * last two tests tie its release to the tutorial's current step.
 */
#include <gtest/gtest.h>

#include "tests/game/combat/MovementFixture.h"

namespace quill::test {
namespace {

using Phase = engine::PointerEvent::Phase;

class VitualJoystickTest : public MovementFixture {
  protected:
    /// The press point of most tests and where the pad lands: 70 px left of and 155 px below the
    /// touch area's centre.
    static constexpr engine::Vec2 kPress{200, 700};

    engine::Vec2 Direct() const { return rig.Joystick->Direct(); }
};

TEST_F(VitualJoystickTest, PadJumpsToThePressAndEveryDragSteersAtFullSpeed) {
    BuildLevel();
    // Read before the press because the press moves the pad; the checks after the release compare
    // against this value.
    const engine::Vec2 rest = Pad().AnchoredPosition();
    Press(kPress);
    // The touch area's centre is at (270, 545), so a press at (200, 700) puts the pad at (-70,
    // -155). The operands swap for y because anchored y grows upwards while pointer y grows
    // downwards.
    EXPECT_NEAR(Pad().AnchoredPosition().x, kPress.x - kAreaCentre.x, 1e-3f);
    EXPECT_NEAR(Pad().AnchoredPosition().y, kAreaCentre.y - kPress.y, 1e-3f);
    EXPECT_EQ(Direct().SqrLength(), 0) << "a press alone does not steer";

    // Just off centre and far past the pad's edge give the same unit direction and the same speed.
    for (const engine::Vec2 to : {kPress + engine::Vec2(3, 0), kPress + engine::Vec2(300, 0)}) {
        // Offsets of 3 px and 300 px both normalise to (1, 0), which moveSpeed turns into a
        // velocity of 4. A dead zone or a speed that grew with the distance would break one of the
        // two rounds.
        Drag(to);
        StepPhysics(1);
        EXPECT_NEAR(Direct().x, 1, 1e-5f);
        EXPECT_NEAR(Direct().y, 0, 1e-5f);
        EXPECT_NEAR(body->Velocity().x, 4, 1e-4f) << "moveSpeed 4 from the shipped stats";
    }

    // However far the drag goes, the knob stays within a third of the pad (180 px) of its centre.
    const float third = rig.Joystick->BackGroundImage_->Node().Size().x / 3;
    // A third of 180 px is 60 px. The last two points lie 90 px from the press, the others farther
    // still, so each drag goes past the limit.
    for (const engine::Vec2 to :
         {engine::Vec2(600, 100), engine::Vec2(0, 960), engine::Vec2(200, 610), engine::Vec2(290, 700)}) {
        Drag(to);
        EXPECT_LE(Knob().AnchoredPosition().Length(), third + 1e-3f);
        EXPECT_NEAR(Direct().Length(), 1, 1e-5f);
    }
    Drag(engine::Vec2(200, 610));  // straight up the screen
    EXPECT_NEAR(Direct().y, 1, 1e-5f) << "screen y runs down, steering y up";

    // With this flag off, the release also deactivates the pad and disables the joystick image,
    // which the checks below look for.
    rig.Joystick->ShowOnUntouch_ = false;
    Release(kPress);
    EXPECT_EQ(Direct().SqrLength(), 0);
    EXPECT_EQ(Knob().AnchoredPosition().SqrLength(), 0);
    EXPECT_NEAR(Pad().AnchoredPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(Pad().AnchoredPosition().y, rest.y, 1e-4f);
    EXPECT_FALSE(Pad().ActiveSelf());
    EXPECT_FALSE(rig.Joystick->JoyStickImage_->Enabled());
    StepPhysics(1);
    EXPECT_EQ(body->Velocity().SqrLength(), 0);
}

TEST_F(VitualJoystickTest, LockIgnoresPressesAndDragsButReleaseStillResets) {
    BuildLevel();
    Press(kPress);
    Drag(kPress + engine::Vec2(50, 0));
    VitualJoystick::DoLockJotStick_ = true;
    // If this drag were accepted, the direction would turn to (0, 1), so an x still at 1 shows
    // that it was dropped.
    Drag(kPress + engine::Vec2(0, -50));
    EXPECT_NEAR(Direct().x, 1, 1e-5f) << "a locked drag changes nothing";
    Release(kPress);
    EXPECT_EQ(Direct().SqrLength(), 0);

    // Taken after the locked release. An accepted press at (400, 300) would move the pad to (130,
    // 245).
    const engine::Vec2 rest = Pad().AnchoredPosition();
    Press(engine::Vec2(400, 300));
    Drag(engine::Vec2(450, 300));
    EXPECT_EQ(Pad().AnchoredPosition(), rest);
    EXPECT_EQ(Direct().SqrLength(), 0);
}

TEST_F(VitualJoystickTest, NewPlayerIsLockedUntilAPressAtTutorialStepOne) {
    // Set before the level is built, because the lock is decided as the level starts.
    PlayerData::SetOnTutorial(0);
    BuildLevel(false);
    world.Tick();
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_) << "a level before the tutorial's end starts locked";
    Press(kPress);  // during the opening the tutorial is at step 0: ignored
    Drag(kPress + engine::Vec2(50, 0));
    EXPECT_EQ(Direct().SqrLength(), 0);
    Release(kPress);

    ASSERT_TRUE(world.TickUntil([] { return !ProductZoneController::OnStartPhase_; }, 200));
    ASSERT_EQ(tutorial->CurrentStep(), 0) << "the greeting waits for its button";
    tutorial->NextStep();
    ASSERT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_EQ(analytics->Count("LEVEL_COMPLETE"), 1);
    // Shown by hand so that the press below has something to hide.
    hint->SetActive(true);

    Press(kPress);
    EXPECT_FALSE(VitualJoystick::DoLockJotStick_);
    EXPECT_FALSE(hint->ActiveSelf()) << "the hint is hidden";
    Drag(kPress + engine::Vec2(50, 0));
    StepPhysics(2);
    EXPECT_GT(ChefPosition().x, 0);

    world.TickSeconds(4.9);
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    world.TickSeconds(0.2);
    EXPECT_EQ(tutorial->CurrentStep(), 2) << "5 s after the press the tutorial moves on";
}

TEST_F(VitualJoystickTest, KeysAtTutorialStepOneUnlockLikeAPress) {
    PlayerData::SetOnTutorial(0);
    BuildLevel();
    ASSERT_TRUE(VitualJoystick::DoLockJotStick_);
    // Any step other than 1 would do here: a held key then neither unlocks the stick nor moves the
    // chef.
    tutorial->SetCurrentStep(3);
    Input().SetKey(engine::Key::D, true);
    world.Tick(10);
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_);
    EXPECT_FLOAT_EQ(ChefPosition().x, 0) << "keys obey the lock";

    // D is still held down, so the change of step alone accounts for the unlock and the movement.
    tutorial->SetCurrentStep(1);
    world.Tick(10);
    EXPECT_FALSE(VitualJoystick::DoLockJotStick_);
    EXPECT_GT(ChefPosition().x, 0);
}

}  // namespace
}  // namespace quill::test

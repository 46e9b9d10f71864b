#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/Timer.h"
#include "engine/ui/UiPointerEvent.h"

namespace engine {
class UiImage;
}

namespace quill {

/// The floating on-screen joystick. A press on the touch area moves the pad there; dragging moves
/// the knob (at most a third of the pad's size from its centre) and sets `Direct`, a unit vector
/// pointing from the pad's centre to the knob (y up), whatever the drag distance; letting go puts
/// everything back and clears `Direct`.
///
/// Wiring: the touch area, the pad and the knob are UI images of one canvas; the pad is a child of
/// the touch area anchored at its centre, the knob a child of the pad anchored at its centre, and
/// the touch area's pivot is its centre. The joystick installs its pointer handlers on the touch
/// area's node when it wakes, so the fields must be set before that.
///
/// `DoLockJotStick_` (class-wide) makes presses and drags do nothing while the game guides the
/// player; a release still resets. At tutorial step 1 a press hides the hint and clears the lock,
/// and 5 s later (real time) the tutorial moves on if it is still at that step. (The level
/// controller locks the joystick when a level starts before the tutorial is finished.)
class VitualJoystick : public engine::Component {
  public:
    /// The tutorial step at which a press unlocks the joystick.
    static constexpr int kTutorialUnlockStep = 1;
    /// Seconds (real time) after that press until the tutorial moves on.
    static constexpr float kTutorialNextStepDelay = 5;
    /// Below this distance (canvas pixels) the knob counts as centred.
    static constexpr float kCentred = 0.00001f;

    // --- Scene ---------------------------------------------------------------------------
    /// The screen region that takes the presses. Not owned (the canvas owns it).
    engine::UiImage* TouchArea_ = nullptr;
    /// The pad; it jumps to the press point.
    engine::UiImage* BackGroundImage_ = nullptr;
    /// The knob, a child of the pad.
    engine::UiImage* JoyStickImage_ = nullptr;
    /// Pad and knob stay visible while nothing touches them.
    bool ShowOnUntouch_ = false;

    // --- Class-wide state --------------------------------------------------------------------
    /// While true, presses and drags are ignored (see the class comment).
    static inline bool DoLockJotStick_ = false;

    // --- Properties ----------------------------------------------------------------------
    /// The steering direction, y up: unit length while the knob is off centre, zero otherwise.
    engine::Vec2 Direct() const { return Direct_; }
    /// The last direction as (x, 0, y).
    engine::Vec3 InputVector3() const { return InputVector3_; }
    /// The pad's place at rest: its anchored position in the touch area (layout units), taken
    /// when the joystick starts.
    engine::Vec3 OrigionalPosition() const { return OrigionalPosition_; }
    /// The last anchored offset given to the knob (drag) or the pad (press), layout units.
    float afterX() const { return afterX_; }
    float afterY() const { return afterY_; }

    // --- Pointer events (the touch area's node calls these) --------------------------------
    void OnPointerDown(const engine::UiPointerEvent& event);
    void OnDrag(const engine::UiPointerEvent& event);
    void OnPointerUp(const engine::UiPointerEvent& event);

    /// At tutorial step 1: hides the hint, clears the lock and schedules the tutorial's next step
    /// (once). True when the step matched. A press does this; so does keyboard or gamepad
    /// steering on the desktop (InputManager).
    bool TryTutorialUnlock();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetClassState() { DoLockJotStick_ = false; }

  private:
    void ShowPad(bool shown);
    void UpdateDirect();

    engine::Vec2 Direct_;
    engine::Vec3 InputVector3_;
    engine::Vec3 OrigionalPosition_;
    float afterX_ = 0;
    float afterY_ = 0;
    engine::Timer tutorialNextStep_;
};

}  // namespace quill

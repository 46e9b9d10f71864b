#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/core/SingletonComponent.h"

namespace quill {

class VitualJoystick;

/// The one place the game reads the player's steering from (`InputManager::Instance()`).
///
/// `JoystickInput` is the on-screen joystick's `Direct` while it is off centre. On the desktop the
/// keyboard (WASD, arrows) and a gamepad's stick steer too: while the joystick is idle, the
/// world's `engine::Input::Steering()` is taken instead, made a unit vector like the joystick's
/// (there is no analogue speed) when its length is above 0.1 and zero otherwise. The joystick's
/// lock holds for the keys and the stick as well; at tutorial step 1 steering with them unlocks
/// it just as a press does.
class InputManager : public SingletonComponent<InputManager> {
  public:
    /// Steering of length 0.1 or less counts as none.
    static constexpr float kDeadLength = 0.1f;

    // --- Scene ---------------------------------------------------------------------------
    /// The on-screen joystick; may be null (keyboard and stick only).
    VitualJoystick* joystick = nullptr;

    /// The steering direction this frame, y up: unit length or zero.
    engine::Vec2 JoystickInput() const;

    /// The live manager, or nullptr. Unlike `Instance()` it logs nothing, for readers that may
    /// run in a level without one (the chef and the camera in a bare test scene).
    static InputManager* Find() { return current_.Get(); }

    void Awake() override;
    /// Lets keyboard or stick steering unlock the joystick at tutorial step 1.
    void Update() override;

    static void ResetClassState();

  private:
    engine::Vec2 DeviceSteering() const;

    static inline engine::WeakRef<InputManager> current_;
};

}  // namespace quill

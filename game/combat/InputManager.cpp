/*
 * Turns joystick, keyboard and stick into one steering vector, with an off-centre joystick taking
 * priority over the devices. The static current_ reference is set on waking and lets callers look
 * the manager up without logging.
 */
#include "game/combat/InputManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/combat/VitualJoystick.h"

namespace quill {

void InputManager::Awake() {
    current_ = this;
}

void InputManager::ResetClassState() {
    // The base keeps its own static state, so both resets are needed to leave no reference to an
    // earlier manager.
    SingletonComponent<InputManager>::ResetClassState();
    current_.Reset();
}

engine::Vec2 InputManager::JoystickInput() const {
    if (joystick) {
        const engine::Vec2 direct = joystick->Direct();
        if (direct.SqrLength() > 0) return direct;
    }
    return DeviceSteering();
}

engine::Vec2 InputManager::DeviceSteering() const {
    const engine::Input* input = GetWorld().FindService<engine::Input>();
    if (!input) return engine::Vec2::Zero();
    const engine::Vec2 steering = input->Steering();
    // Squared lengths spare a root, and returning here also keeps a zero vector from reaching
    // Normalized.
    if (steering.SqrLength() <= kDeadLength * kDeadLength) return engine::Vec2::Zero();
    if (VitualJoystick::DoLockJotStick_) return engine::Vec2::Zero();
    return steering.Normalized();
}

void InputManager::Update() {
    // Keys and the stick take the part of a press at the tutorial's walking step.
    if (!VitualJoystick::DoLockJotStick_ || !joystick) return;
    const engine::Input* input = GetWorld().FindService<engine::Input>();
    if (input && input->Steering().SqrLength() > kDeadLength * kDeadLength) joystick->TryTutorialUnlock();
}

}  // namespace quill

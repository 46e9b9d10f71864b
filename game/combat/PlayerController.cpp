#include "game/combat/PlayerController.h"

namespace quill {

void PlayerController::BuffSpeedOnJump(float buffPercent) {
    // One jump buff at a time: a new jump replaces the last one's.
    RemoveBuffSpeed();
    buffSpeedJump = StatModifier{buffPercent, StatModifierType::Percent, kBuffSpeedOnJumpSource};
    moveSpeed.AddModifier(buffSpeedJump);
}

void PlayerController::RemoveBuffSpeed() {
    moveSpeed.RemoveModifier(buffSpeedJump);
    buffSpeedJump = StatModifier{};
}

}  // namespace quill

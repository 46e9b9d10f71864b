/*
 * Gives the shared walker animation the chef's turn-around timing and sounds, and ties a speed
 * buff to a fence jump. BuffPlayerSpeed starts the buff and TriggerEndOfJump removes it, so the
 * two calls belong together.
 */
#include "game/factory/ChefAnimationController.h"

#include "game/combat/PlayerController.h"
#include "game/core/GM.h"

namespace quill {

namespace {
// Seconds of standing before the chef turns around, and of rest after a turn.
constexpr float kChefArmMin = 8;
constexpr float kChefArmMax = 12;
constexpr float kChefRestMin = 2;
constexpr float kChefRestMax = 3;
}  // namespace

void ChefAnimationController::BuffPlayerSpeed() {
    // Without a movement controller the jump animation is skipped as well, not just the buff.
    if (!MainController_) return;
    MainController_->BuffSpeedOnJump(kJumpSpeedBuff);
    PlayHappy();
}

void ChefAnimationController::FlipIdle() {
    ArmFlip(kChefArmMin, kChefArmMax);
}

engine::Sequence ChefAnimationController::FlipSequence() {
    return TurnAround(kChefRestMin, kChefRestMax);
}

void ChefAnimationController::PlaySoundOnWalk() {
    GM::PlaySoundOneShot(GameEnum::UISoundType::ChefWalk);
}

void ChefAnimationController::PlaySoundOnJump() {
    GM::PlaySoundOneShot(GameEnum::UISoundType::ChefJump);
}

void ChefAnimationController::TriggerEndOfJump() {
    if (MainController_) MainController_->RemoveBuffSpeed();
}

}  // namespace quill

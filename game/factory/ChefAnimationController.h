#pragma once

#include "game/guests/GuestAnimController.h"

namespace quill {

class PlayerController;

/// The chef's animation: the walker animation with the chef's own turn-around timing (armed
/// after 8 to 12 s of standing, resting 2 to 3 s after a turn), footstep and jump sounds, and the
/// speed buff of a fence jump.
class ChefAnimationController : public GuestAnimController {
  public:
    /// Percent the chef moves faster during a fence jump.
    static constexpr float kJumpSpeedBuff = 5;

    // --- Scene ---------------------------------------------------------------------------
    /// The chef's movement; may be null (no buff then).
    PlayerController* MainController_ = nullptr;

    /// A fence jump starts: the jump speed buff and one jump.
    void BuffPlayerSpeed();

    void FlipIdle() override;
    engine::Sequence FlipSequence() override;
    /// Plays `ChefWalk`.
    void PlaySoundOnWalk() override;
    /// Plays `ChefJump`.
    void PlaySoundOnJump() override;
    /// The jump ended: the speed buff goes.
    void TriggerEndOfJump() override;
};

}  // namespace quill

#pragma once

#include "engine/core/Component.h"
#include "game/combat/Stat.h"
#include "game/combat/StatModifier.h"

namespace quill {

class ChefAnimationController;
class ChefController;

/// The chef's movement and combat component. This form holds what the factory floor needs: the
/// bag-capacity stat that limits the carry stack, the move-speed stat, and the jump speed buff
/// hooks the chef's animation calls. Steering, fence jumps and combat come with the combat
/// subsystem. Lives on the chef's entity next to `ChefController`.
class PlayerController : public engine::Component {
  public:
    /// Base bag capacity until the player stat data is loaded from content.
    static constexpr float kDefaultBagCapacity = 20;
    /// Base move speed in world units per second until the player stat data is loaded.
    static constexpr float kDefaultMoveSpeed = 3;
    /// Source text of the jump speed buff.
    static constexpr const char* kBuffSpeedOnJumpSource = "buffSpeed_OnJump";

    // --- Scene ---------------------------------------------------------------------------
    /// The chef's carried stock.
    ChefController* ChefController_ = nullptr;
    /// Plays idle, move and jump.
    ChefAnimationController* AnimController_ = nullptr;

    // --- Stats ---------------------------------------------------------------------------
    /// Most ingredients plus products the chef can carry.
    Stat bagCapacity{kDefaultBagCapacity};
    /// World units per second.
    Stat moveSpeed{kDefaultMoveSpeed};
    /// The jump speed buff while one is on (`Value` 0 when none).
    StatModifier buffSpeedJump;

    /// A jump started: `moveSpeed` gains a Percent modifier of `buffPercent`
    /// (source "buffSpeed_OnJump") until `RemoveBuffSpeed`.
    void BuffSpeedOnJump(float buffPercent);
    /// The jump ended: the jump speed buff goes.
    void RemoveBuffSpeed();
};

}  // namespace quill

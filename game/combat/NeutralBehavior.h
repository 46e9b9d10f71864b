#pragma once

#include "game/combat/EnemyBehavior.h"

namespace quill {

/// A harmless monster: it wanders, pauses, and when hit runs off in a random direction at its
/// stress speed until its duration ends. It never attacks.
class NeutralBehavior : public EnemyBehavior {
  public:
    void OnEnterNeutral() override { NeutralEnter(); }
    /// Fleeing is a fresh wander at stress speed.
    void OnEnterStress() override { NeutralEnter(); }
    void UpdateNeutral() override { NeutralUpdate(); }
    void UpdateStress() override { NeutralUpdate(); }
    void OnAttackFinished() override;
};

}  // namespace quill

#pragma once

#include "game/combat/EnemyBehavior.h"

namespace quill {

/// A touchy monster: it knows the chef while the chef is in its zone but leaves it alone until
/// hit; then, for one stress stage (`atkStageDuration`) after each hit or attack, it chases the
/// chef and jumps at it when in range, and calms down again.
class UnstableBehavior : public EnemyBehavior {
  public:
    bool CanAttackPlayer() override { return true; }
    void OnPlayerEnterZone(engine::Entity& player) override;
    void OnPlayerExitZone() override;
    void OnEnterNeutral() override { NeutralEnter(); }
    void UpdateNeutral() override { NeutralUpdate(); }
    void UpdateStress() override;
    void OnAttackFinished() override;

    bool PlayerInZone() const { return playerInZone; }

  private:
    bool playerInZone = false;
};

}  // namespace quill

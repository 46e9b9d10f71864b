#pragma once

#include "game/combat/EnemyBehavior.h"

namespace quill {

/// An aggressive monster: as soon as the chef is in its zone it is stressed and chases the chef,
/// jumping at it when in range, until the chef leaves.
class DangerBehavior : public EnemyBehavior {
  public:
    bool CanAttackPlayer() override { return true; }
    void OnPlayerEnterZone(engine::Entity& player) override;
    void OnPlayerExitZone() override;
    void OnEnterNeutral() override { NeutralEnter(); }
    void UpdateNeutral() override { NeutralUpdate(); }
    void UpdateStress() override;
    /// Chase again.
    void OnAttackFinished() override;

    bool PlayerInZone() const { return playerInZone; }

  private:
    bool playerInZone = false;
};

}  // namespace quill

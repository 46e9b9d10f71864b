/*
 * Gives the enemy its target and stress on zone entry, takes both back on exit, and chases only
 * while zone flag and target both hold.
 */
#include "game/combat/DangerBehavior.h"

#include "game/combat/Enemy.h"

namespace quill {

void DangerBehavior::OnPlayerEnterZone(engine::Entity& player) {
    playerInZone = true;
    enemy->SetTarget(&player);
    enemy->EnterStress();
}

void DangerBehavior::OnPlayerExitZone() {
    playerInZone = false;
    enemy->ClearTarget();
    enemy->EnterNeutral();
}

void DangerBehavior::UpdateStress() {
    // Without a chef or target, stress runs the neutral update instead of a chase.
    if (!playerInZone || !enemy->HasTarget()) {
        NeutralUpdate();
        return;
    }
    enemy->MoveToTarget();
    if (enemy->IsTargetInAttackRange()) enemy->TryAttack();
}

void DangerBehavior::OnAttackFinished() {
    enemy->EnterStress();
}

}  // namespace quill

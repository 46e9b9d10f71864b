#include "game/combat/UnstableBehavior.h"

#include "game/combat/Enemy.h"

namespace quill {

void UnstableBehavior::OnPlayerEnterZone(engine::Entity& player) {
    playerInZone = true;
    enemy->SetTarget(&player);
}

void UnstableBehavior::OnPlayerExitZone() {
    playerInZone = false;
    enemy->ClearTarget();
    enemy->EnterNeutral();
}

void UnstableBehavior::UpdateStress() {
    if (!playerInZone || !enemy->HasTarget()) {
        NeutralUpdate();
        return;
    }
    enemy->TickAtkStageDuration();
    // The stage may end and still let this frame's chase and attack happen.
    if (enemy->IsAtkStageEnd()) enemy->EnterNeutral();
    enemy->MoveToTarget();
    if (enemy->IsTargetInAttackRange()) enemy->TryAttack();
}

void UnstableBehavior::OnAttackFinished() {
    enemy->EnterNeutral();
}

}  // namespace quill

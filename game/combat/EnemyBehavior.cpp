/*
 * Wander helpers for derived behaviours, built on the monster's own timer; Init must have set
 * enemy first.
 */
#include "game/combat/EnemyBehavior.h"

#include "game/combat/Enemy.h"

namespace quill {

void EnemyBehavior::NeutralEnter() {
    enemy->ResetDuration();
    enemy->ChangeDirection();
}

void EnemyBehavior::NeutralUpdate() {
    enemy->TickDuration();
    if (enemy->IsDurationEnd()) enemy->EnterIdle();
}

}  // namespace quill

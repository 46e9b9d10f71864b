/*
 * Sends the enemy back to idle once an attack ends.
 */
#include "game/combat/NeutralBehavior.h"

#include "game/combat/Enemy.h"

namespace quill {

void NeutralBehavior::OnAttackFinished() {
    enemy->EnterIdle();
}

}  // namespace quill

#include "game/combat/EnemyZoneUnlock.h"

namespace quill {

void EnemyZoneUnlock::CheckStatus() {
    ++checkCount_;
}

}  // namespace quill

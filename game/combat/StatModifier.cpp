#include "game/combat/StatModifier.h"

namespace quill {

uint64_t StatModifier::NextId() {
    // Identities only need to differ within a run; the main thread makes every modifier.
    static uint64_t next = 0;
    return ++next;
}

}  // namespace quill

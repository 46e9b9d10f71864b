#include "game/factory/FactoryRunState.h"

#include "game/core/RunState.h"

namespace quill::game {

void ResetFactoryRunState() {
    ResetRunState();
    // Factory floor.
}

}  // namespace quill::game

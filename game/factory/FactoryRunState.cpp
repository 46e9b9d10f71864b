#include "game/factory/FactoryRunState.h"

#include "game/core/RunState.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill::game {

void ResetFactoryRunState() {
    ResetRunState();
    // Factory floor: one line per class with class-wide fields.
    ProductZoneController::ResetClassState();
    ChefController::ResetClassState();
}

}  // namespace quill::game

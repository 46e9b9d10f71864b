/*
 * Returns all class-wide state to its starting point, so that nothing static carries over from one
 * run to the next. The core is reset first, then the listed classes, and the user interface last.
 */
#include "game/factory/FactoryRunState.h"

#include "game/ui/UiRunState.h"

#include "game/combat/CombatManager.h"
#include "game/combat/PlayerRig.h"
#include "game/combat/SkillTreeController.h"
#include "game/combat/SkillTreeUI.h"
#include "game/core/RunState.h"
#include "game/factory/ChefController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/MapNode.h"
#include "game/guests/PayOffController.h"
#include "game/tutorial/TutorialController.h"

namespace quill::game {

void ResetFactoryRunState() {
    ResetRunState();
    // Factory floor: one line per class with class-wide fields.
    ProductZoneController::ResetClassState();
    ChefController::ResetClassState();
    // Also advances the census generation, so an item launched before the reset cannot lower the
    // new in-flight counts when it lands.
    ItemCensus::ResetClassState();
    TutorialController::ResetClassState();
    MapNode::ResetClassState();
    PayOffController::ResetClassState();
    PlayerRig::ResetClassState();
    SkillTreeController::ResetClassState();
    SkillTreeUI::ResetClassState();
    CombatManager::ResetClassState();
    ResetUiRunState();
}

}  // namespace quill::game

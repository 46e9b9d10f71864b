/*
 * Returns the game's class-wide state to its starting point by calling the classes' own resets one
 * after another and then emptying the registered singletons.
 */
#include "game/core/RunState.h"

#include "game/core/AdsSimulation.h"
#include "game/core/ContentFault.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/LoadingController.h"
#include "game/core/LogAnalytics.h"
#include "game/core/Singleton.h"
#include "game/core/StaticFunction.h"
#include "game/core/UIManager.h"

namespace quill::game {

void ResetRunState() {
    // Game core.
    GM::ResetClassState();
    AdsSimulation::ResetClassState();
    LogAnalytics::ResetClassState();
    LoadingController::ResetClassState();
    UIManager::ResetClassState();
    DataManager::ResetClassState();
    StaticFunction::ResetClassState();
    ContentFault::ResetClassState();
    // Running last, it also empties any singleton that a reset above made through Instance().
    detail::ResetSingletons();  // the Observer among them
}

}  // namespace quill::game

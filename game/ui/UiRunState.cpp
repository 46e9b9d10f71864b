/*
 * Forwards to two widget classes' own resets, panels first and then popups.
 */
#include "game/ui/UiRunState.h"

#include "game/ui/PanelController.h"
#include "game/ui/PopupManager.h"

namespace quill::game {

void ResetUiRunState() {
    PanelController::ResetClassState();
    PopupManager::ResetClassState();
}

}  // namespace quill::game

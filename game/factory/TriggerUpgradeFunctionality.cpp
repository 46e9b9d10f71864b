/*
 * Ties the shared upgrade panel to the chef's stay on the pad; while the tutorial value is 0,
 * neither entering nor leaving touches the panel.
 */
#include "game/factory/TriggerUpgradeFunctionality.h"

#include "engine/core/Entity.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/BlenderPanelController.h"

namespace quill {

void TriggerUpgradeFunctionality::OnEnterArea() {
    UpgradePanelController* panel = ProductZoneController::BlenderPanel();
    if (PlayerData::OnTutorial() == 0 || !panel || panel->IsShown() || !MainBlender_) return;
    BlenderPanelController::Open(*panel, &MainBlender_->Config());
    const engine::Vec3 here = GetTransform().Position();
    // The zone holds one pair of effects for its pads, so they are moved to the pad whose panel
    // has just opened.
    if (engine::Entity* fx = ProductZoneController::FxUpgradeMoney()) fx->GetTransform().SetPosition(here);
    if (engine::Entity* fx = ProductZoneController::FxUpgradeDiamond()) fx->GetTransform().SetPosition(here);
}

void TriggerUpgradeFunctionality::OnExitArea() {
    UpgradePanelController* panel = ProductZoneController::BlenderPanel();
    if (PlayerData::OnTutorial() != 0 && panel && panel->IsShown()) panel->DoClose();
}

}  // namespace quill

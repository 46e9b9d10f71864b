#include "game/progression/UpgradePanelController.h"

#include "engine/core/Entity.h"
#include "game/core/PlayerData.h"

namespace quill {

bool UpgradePanelController::IsShown() const {
    return GetEntity().ActiveInHierarchy() && !OnHide_;
}

void UpgradePanelController::Show() {
    OnHide_ = false;
    GetEntity().SetActive(true);
}

void UpgradePanelController::DoClose() {
    OnHide_ = true;
    GetEntity().SetActive(false);
    PlayerData::SavePlayerData();
}

}  // namespace quill

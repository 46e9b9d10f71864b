#include "game/tutorial/TutorialController.h"

#include "engine/core/Entity.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

void TutorialController::NextStep() {
    if (ObjHand_) ObjHand_->SetActive(false);
    GM::DoTracking("LEVEL_COMPLETE", {AnalyticsParam::Int("tutorial_step", CurrentStep_)});
    ++CurrentStep_;
    if (CurrentStep_ >= kStepCount) {
        EndTutorial(true);
        return;
    }
    // Step 1 keeps the joystick locked until the player's first press.
    if (CurrentStep_ > 1) {
        CameraFollow2D::OnLock_ = false;
        VitualJoystick::DoLockJotStick_ = false;
    }
}

void TutorialController::StartTutorial() {
    CurrentStep_ = 0;
    LockNavigation_ = false;
    NextStep();
}

void TutorialController::EndTutorial(bool SaveData) {
    PlayerData::SetOnTutorial(1);
    CameraFollow2D::OnLock_ = false;
    VitualJoystick::DoLockJotStick_ = false;
    if (ProductZoneController* zone = ProductZoneController::Ins()) {
        zone->ShowTopUI();
        zone->ShowBottomUI();
        zone->ShowLeftUI();
        // A new player's first session would otherwise never see the right edge (the bonus
        // badge, the skill tree, the settings): it shows by itself only when a level starts with
        // the tutorial already done.
        if (SaveData) zone->ShowRightUI();
    }
    if (SaveData) PlayerData::SavePlayerData();
}

void TutorialController::HideTutorial() {
    if (ObjHand_) ObjHand_->SetActive(false);
}

}  // namespace quill

/*
 * Opens the desk's upgrade panel when the player steps into the trigger area and closes it when
 * the player leaves. An entry at the matching tutorial step also advances the tutorial and shows a
 * pointer at the hire button. Update takes that pointer away once a cashier is hired, and leaving
 * the area does so in any case.
 */
#include "game/guests/PayOffUpgradeArea.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiRect.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/PayOffController.h"
#include "game/progression/UpgradePanelController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

void MoveTo(engine::Entity* effect, engine::Vec3 position) {
    if (effect) effect->GetTransform().SetPosition(position);
}

}  // namespace

void PayOffUpgradeArea::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    CurrentChef_ = other.GetEntity().GetComponentInParent<ChefController>();
    if (!ProductZoneController::Ins()) return;
    if (UpgradePanelController* panel = ProductZoneController::DeskPanel()) panel->Show();
    const engine::Vec3 here = GetEntity().GetTransform().Position();
    MoveTo(ProductZoneController::FxUpgradeMoney(), here);
    MoveTo(ProductZoneController::FxUpgradeDiamond(), here);
    TutorialController* tutorial = ProductZoneController::TutorialController();
    // The step is tested before NextStep moves it on, so a later visit no longer matches and the
    // pointer is not shown again.
    if (PlayerData::OnTutorial() == 0 && tutorial && tutorial->CurrentStep() == kTutorialStep) {
        tutorial->NextStep();
        PointAtHireButton();
    }
}

// Polls the desk's staff count, and acts only while the pointer is showing.
void PayOffUpgradeArea::Update() {
    // The pointer waits for the first cashier only: hired, it has nothing left to point at.
    if (ObjTutorial_ && ObjTutorial_->ActiveSelf() && PayOffController_ &&
        PayOffController_->CurrentStaffAmount() > 0)
        HidePointer();
}

void PayOffUpgradeArea::HidePointer() {
    if (ObjTutorial_) ObjTutorial_->SetActive(false);
}

void PayOffUpgradeArea::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    engine::Log::Debug("Hide Upgrade UI");
    // Forgetting the chef and hiding the pointer come before the zone test, so both happen even
    // when no product zone exists.
    CurrentChef_.Reset();
    // Shown for the tutorial's visit only, not on every later one.
    HidePointer();
    if (!ProductZoneController::Ins()) return;
    UpgradePanelController* panel = ProductZoneController::DeskPanel();
    // The panel may already have been closed while the player stood here; DoClose then is not
    // called a second time.
    if (panel && panel->IsShown()) panel->DoClose();
}

void PayOffUpgradeArea::PointAtHireButton() {
    if (!ObjTutorial_) return;
    // Without a button the pointer still appears, at its present place.
    ObjTutorial_->SetActive(true);
    if (!BtnUpCashierAmount_) return;
    // Read once: the pointer does not follow the button if it moves afterwards. The loop skips
    // children the pointer does not have.
    const engine::Vec2 target = BtnUpCashierAmount_->ScreenPosition();
    // Children 0 and 2 are the hand and its ring; child 1 stays where the scene put it.
    for (size_t child : {size_t{0}, size_t{2}})
        if (child < ObjTutorial_->ChildCount()) ObjTutorial_->Child(child).SetScreenPosition(target);
}

}  // namespace quill

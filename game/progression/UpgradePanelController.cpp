/*
 * Runs a panel's opening and closing by keeping the entity's active state, the OnHide_ flag and
 * the animator in step. Enabling the entity leads to OnCreate once and to OnPanelEnable each time;
 * the animator then reports back through OnAnimationEvent, which ends the opening or the closing.
 * The static helpers at the end pass the effects of a purchase on to the level's controllers.
 */
#include "game/progression/UpgradePanelController.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/FactoryMissionController.h"

namespace quill {

namespace {
constexpr const char* kShowState = "Show";
constexpr const char* kCloseState = "Close";
}  // namespace

bool UpgradePanelController::IsShown() const {
    return GetEntity().ActiveInHierarchy() && !OnHide_;
}

void UpgradePanelController::Show() {
    if (!GetEntity().ActiveSelf()) {
        GetEntity().SetActive(true);  // OnEnable does the rest
        return;
    }
    // A panel that is already open stays as it is: its opening does not restart and its texts are
    // not filled again.
    if (!OnHide_) return;
    // Called back while its close animation plays: it opens again instead of vanishing.
    if (MainAnimator_ && MainAnimator_->HasState(kShowState)) MainAnimator_->Play(kShowState);
    // The entity stayed active while closing, so OnEnable will not run; this call clears the flag
    // and refills the texts in its place.
    OnPanelEnable();
}

void UpgradePanelController::TriggerBtn(int actionIndex) {
    GM::PlaySoundOneShot(GameEnum::UISoundType::UpgradeSound);
    // The range tests come first because the last test indexes the list. With three actions, 0 to
    // 2 pass, and an empty std::function among them is still refused.
    if (actionIndex < 0 || actionIndex >= static_cast<int>(ListAction_.size()) || !ListAction_[actionIndex]) {
        engine::Log::Error(GetEntity().Name() + ": no action " + std::to_string(actionIndex));
        return;
    }
    // A copy: the action may refill the list.
    const Action action = ListAction_[actionIndex];
    action();
}

void UpgradePanelController::DoClose() {
    // Walking calls this on the hidden task panel every frame: nothing to close, nothing to save.
    if (!GetEntity().ActiveInHierarchy()) return;
    OnHide_ = true;
    // The hiding normally comes from an event at the end of "Close". An animator that cannot play
    // would not send it, so EndOfClose is then called directly.
    if (MainAnimator_ && MainAnimator_->HasState(kCloseState) && MainAnimator_->IsActiveAndEnabled()) {
        MainAnimator_->CrossFade(kCloseState, kCloseBlend);
    } else {
        EndOfClose();
    }
}

void UpgradePanelController::StartOfIdle() {
    GM::PlaySoundOneShot(GameEnum::UISoundType::CloseButton);
}

void UpgradePanelController::EndOfClose() {
    // OnHide_ stays true while the panel is hidden, so MakeClose does nothing until the next
    // enable clears it.
    GetEntity().SetActive(false);
    PlayerData::SavePlayerData();
}

void UpgradePanelController::OnEnable() {
    if (!created_) {
        // Set before the call, so that OnCreate cannot run a second time if it causes another
        // enable.
        created_ = true;
        OnCreate();
    }
    OnPanelEnable();
}

void UpgradePanelController::OnPanelEnable() {
    // Cleared before SetData, so that an override asking IsShown already sees an open panel.
    OnHide_ = false;
    SetData();
}

void UpgradePanelController::OnAnimationEvent(std::string_view event) {
    if (event == "StartOfIdle") {
        StartOfIdle();
    } else if (event == "EndOfClose") {
        EndOfClose();
    }
}

void UpgradePanelController::PlayEffect(engine::Entity* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleEmitter>()) particles->Play();
}

void UpgradePanelController::CheckMission() {
    if (!ProductZoneController::Ins()) return;
    if (FactoryMissionController* missions = ProductZoneController::FactoryMission())
        missions->CheckMission();
}

void UpgradePanelController::UpdateInventory() {
    if (!ProductZoneController::Ins()) return;
    if (ChefController* chef = ProductZoneController::ChefController()) chef->UpdateInventory();
}

void UpgradePanelController::Notice(const char* note) {
    if (ProductZoneController::Ins()) ProductZoneController::SetNoti(note);
}

}  // namespace quill

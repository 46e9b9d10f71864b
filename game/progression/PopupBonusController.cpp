/*
 * Offers bonus money and pays it when the rewarded advert reports back. Enabling writes the amount
 * and clears hiding_; both ways out go through TriggerBtnHidePopup, which sets hiding_ so that no
 * second payment or second fade starts. The entity goes inactive when the Hide animation ends, or
 * at once if that cannot play.
 */
#include "game/progression/PopupBonusController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/PanelText.h"

namespace quill {

void PopupBonusController::Show() {
    GetEntity().SetActive(true);
}

void PopupBonusController::OnEnable() {
    hiding_ = false;
    PanelText::Set(TxtMoneyPopup_, PanelText::kMoney + PanelText::Gold(ProductZoneController::BonusMoney_));
}

void PopupBonusController::TriggerBtnWatchAds() {
    // Once paid (or closed) the popup is on its way out: a second press must not pay again.
    if (hiding_) return;
    // The advert can end after the popup is gone, so the callback holds a weak reference.
    engine::WeakRef<PopupBonusController> self(this);
    GM::ShowRewardAds(kAdsLocation,
                      [self] {
                          if (PopupBonusController* popup = self.Get()) popup->OnRewarded();
                      },
                      {});
}

void PopupBonusController::OnRewarded() {
    // The popup may have been closed while the advert ran; then nothing is paid.
    if (hiding_) return;
    GM::PlaySoundOneShot(GameEnum::UISoundType::RewardSound);
    PlayerData::AddMoney(ProductZoneController::BonusMoney_, LedgerReason::Bonus);
    if (ObjBonusBtn_) ObjBonusBtn_->SetActive(false);
    TriggerBtnHidePopup();
    ProductZoneController::BonusTimeCount_ = 0;
    if (ProductZoneController::Ins()) {
        if (ChefController* chef = ProductZoneController::ChefController()) chef->UpdateInventory();
    }
}

void PopupBonusController::TriggerBtnHidePopup() {
    // Ahead of the test, so even a repeated press restarts the badge time.
    ProductZoneController::BonusTimeCount_ = 0;
    if (hiding_) return;
    hiding_ = true;
    if (MainAnim_ && MainAnim_->HasState("Hide") && MainAnim_->IsActiveAndEnabled()) {
        MainAnim_->CrossFadeInFixedTime("Hide", 0);
    } else {
        // Without a playing animation no EndOfHide event would arrive, and the popup would stay
        // up.
        GetEntity().SetActive(false);
    }
}

void PopupBonusController::OnAnimationEvent(std::string_view event) {
    if (event == "EndOfHide") GetEntity().SetActive(false);
}

}  // namespace quill

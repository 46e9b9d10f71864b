/*
 * Sells one staff member to a chef who lingers in a trigger. The trigger callbacks record who
 * stands there and restart the timer and the notice; FixedUpdate() does the rest, refreshing the
 * picture, counting time and, once the hold is reached, paying and hiring. The picture and the
 * purchase both go through IsOffered(), so a pad that is not showing does not sell.
 */
#include "game/guests/StaffHirePad.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {
ChefController* ChefOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.GetEntity().GetComponentInParent<ChefController>();
}
// Any currency other than Diamond is handled as money.
bool InDiamonds(GameEnum::ResourceType currency) {
    return currency == GameEnum::ResourceType::Diamond;
}
}  // namespace

bool StaffHirePad::IsOffered() const {
    return !Hired_ && PlayerData::OnTutorial() != 0 && (!Offered_ || Offered_());
}

void StaffHirePad::SetHired() {
    Hired_ = true;
    Refresh();
}

// The label is written once, so Currency_ and Price_ must be set before this runs.
void StaffHirePad::Start() {
    if (TxtPrice_) {
        const std::string icon = InDiamonds(Currency_) ? "<sprite=\"SpriteAsset\" name=\"SpriteAsset_1\"> "
                                                       : "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> ";
        const std::string amount = InDiamonds(Currency_) ? std::to_string(static_cast<long long>(Price_))
                                                         : StaticFunction::ConvertGold(Price_, "Free");
        TxtPrice_->SetText(icon + amount);
    }
    Refresh();
}

void StaffHirePad::Refresh() {
    const bool shown = IsOffered();
    if (Visual_ && Visual_->ActiveSelf() != shown) Visual_->SetActive(shown);
}

void StaffHirePad::FixedUpdate() {
    Refresh();
    ChefController* chef = CurrentChef_.Get();
    if (!chef || !IsOffered()) return;
    TimeCount_ += engine::Time::kFixedDeltaTime;
    if (TimeCount_ < kHoldSeconds) return;
    // TimeCount_ keeps its value after a refusal, so a chef who stays put hires in the first step
    // the balance suffices.
    if (!CanPay()) {
        if (!Noticed_ && ProductZoneController::Ins())
            ProductZoneController::SetNoti(InDiamonds(Currency_) ? "Not Enough Diamond" : "Not Enough Money");
        Noticed_ = true;
        return;
    }
    Pay();
    // Set before Hire_ runs, so a callback that asks Hired() or IsOffered() already sees the pad
    // as taken.
    Hired_ = true;
    Refresh();
    GM::PlaySoundOneShot(GameEnum::UISoundType::UpgradeSound);
    if (Hire_) Hire_();
    chef->UpdateInventory();
    PlayerData::SavePlayerData();
}

bool StaffHirePad::CanPay() const {
    // A balance equal to the price is enough.
    return InDiamonds(Currency_) ? PlayerData::Diamond() >= Price_ : PlayerData::Money() >= Price_;
}

void StaffHirePad::Pay() const {
    if (InDiamonds(Currency_))
        PlayerData::SpendDiamond(Price_, LedgerReason::Hire);
    else
        PlayerData::SpendMoney(Price_, LedgerReason::Hire);
}

void StaffHirePad::OnTriggerEnter(engine::Collider& other) {
    ChefController* chef = ChefOf(other);
    if (!chef) return;
    CurrentChef_ = chef;
    TimeCount_ = 0;
    Noticed_ = false;
}

void StaffHirePad::OnTriggerExit(engine::Collider& other) {
    if (!ChefOf(other)) return;
    CurrentChef_.Reset();
}

}  // namespace quill

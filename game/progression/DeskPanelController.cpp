/*
 * Sells the cash desk's two upgrades, shorter payment time for money and more cashiers for
 * diamonds. SetData() fills the current values and lets each row derive its next value, price and
 * button from them. The handlers charge the price the row stored, raise the level in the record
 * and redraw. Hiring a cashier also tells the desk in the scene to add one.
 */
#include "game/progression/DeskPanelController.h"

#include <string>

#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/LevelConfig.h"
#include "game/core/PayOffConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/PayOffController.h"
#include "game/progression/PanelText.h"

namespace quill {

using T = PanelText;

namespace {
// Looked up on each call rather than stored, so the panel follows whichever level is current.
const PayOffConfig& Desk() {
    return DataManager::CurrentLeveConfig().PayOffConfig();
}
}  // namespace

void DeskPanelController::OnCreate() {
    // The position in the list is the action number: 0 is payment time, 1 is cashiers.
    ListAction_ = {[this] { BtnUpgradePaymentTime(); }, [this] { BtnUpgradeCashierAmount(); }};
}

void DeskPanelController::SetData() {
    const PayOffConfig& p = Desk();
    T::Set(TxtLevel_, "Level " + std::to_string(p.CurrentLevel()));
    T::Set(TxtCurPaymentTime_, T::Seconds(p.CurrentProcessDuration()));
    T::Set(TxtCashierAmount_, std::to_string(p.CurrentStaffCount()));
    // Both rows read back the labels written above, so they must come last.
    SetProcessRow();
    SetCashierRow();
}

void DeskPanelController::SetProcessRow() {
    const PayOffConfig& p = Desk();
    const std::string current = T::Get(TxtCurPaymentTime_);
    // Returns without touching the stored price; BtnUpgradePaymentTime() makes the same test
    // first, so an old price is not charged at the maximum.
    if (p.IsMaxUpgradeDuration()) {
        T::Set(TxtNextPaymentTime_, current);
        T::SetActive(BtnUpPaymentTime_, false);
        return;
    }
    MoneyToUpPaytime_ = p.UpProcessDurationPrice();
    // -1 means there is no price for the next step, so the row shows the current time alone and
    // hides its button.
    if (MoneyToUpPaytime_ != -1) {
        T::Set(TxtNextPaymentTime_,
               T::kClock + current + T::kArrow + T::Seconds(p.NextProcessDuration()) + T::kEndColor);
        T::SetActive(BtnUpPaymentTime_, true);
        T::Set(TxtMoneyToUpPaytime_, T::kMoney + T::Gold(MoneyToUpPaytime_));
        // At most the money, unlike the machine panel: equal money shows white.
        T::SetColour(TxtMoneyToUpPaytime_,
                     MoneyToUpPaytime_ <= PlayerData::Money() ? T::Affordable() : T::TooDear());
    } else {
        T::Set(TxtNextPaymentTime_, T::kClock + current);
        T::SetActive(BtnUpPaymentTime_, false);
    }
}

void DeskPanelController::SetCashierRow() {
    const PayOffConfig& p = Desk();
    const std::string current = T::Get(TxtCashierAmount_);
    if (p.IsMaxUpgradeStaff()) {
        T::Set(TxtNextCashierAmount_, current);
        T::SetActive(BtnUpCashierAmount_, false);
        return;
    }
    // Stored for BtnUpgradeCashierAmount(), which charges this amount without asking the
    // configuration again.
    MoneyToCasherAmount_ = p.UpStaffCountPrice();
    if (MoneyToCasherAmount_ != -1) {
        T::Set(TxtNextCashierAmount_,
               T::kOrange + current + T::kArrow + std::to_string(p.NextStaffCount()) + T::kEndColor);
        T::SetActive(BtnUpCashierAmount_, true);
        T::Set(TxtMoneyToUpCashierCount_, T::kDiamond + std::to_string(MoneyToCasherAmount_));
        // Uses the same comparison as the purchase, so the colour and the outcome agree: with a
        // price of 20, a balance of 20 shows as affordable and buys, while 19 does neither.
        T::SetColour(TxtMoneyToUpCashierCount_,
                     PlayerData::Diamond() >= static_cast<float>(MoneyToCasherAmount_) ? T::Affordable()
                                                                                       : T::TooDear());
    } else {
        T::Set(TxtNextCashierAmount_, T::kOrange + current + T::kEndColor);
        T::SetActive(BtnUpCashierAmount_, false);
    }
}

void DeskPanelController::BtnUpgradePaymentTime() {
    if (Desk().IsMaxUpgradeDuration()) return;
    // A row priced -1 cannot be bought (its button is hidden); paying -1 would add money.
    if (MoneyToUpPaytime_ < 0) return;
    // Refused only when the price is above the balance, in line with the colour in
    // SetProcessRow().
    if (MoneyToUpPaytime_ > PlayerData::Money()) {
        Notice("Not Enough Money");
        return;
    }
    PlayerData::CurrentLevelUpdateData().PayOffDurationLevel_ += 1;
    // Pay before SetData(): the redraw can replace MoneyToUpPaytime_ with the next level's price,
    // which would then be charged instead.
    PlayerData::SpendMoney(MoneyToUpPaytime_, LedgerReason::Upgrade);
    SetData();
    GM::PlaySoundOneShot(GameEnum::UISoundType::UpgradeSound);
    PlayEffect(ProductZoneController::Ins() ? ProductZoneController::FxUpgradeMoney() : nullptr);
    CheckMission();
    UpdateInventory();
}

void DeskPanelController::BtnUpgradeCashierAmount() {
    if (Desk().IsMaxUpgradeStaff()) return;
    if (MoneyToCasherAmount_ < 0) return;  // as for process time
    if (PlayerData::Diamond() < static_cast<float>(MoneyToCasherAmount_)) {
        Notice("Not Enough Diamond");
        return;
    }
    PlayerData::CurrentLevelUpdateData().PayOffStaffLevel_ += 1;
    // As with payment time, the charge uses the stored price before the redraw can change it.
    PlayerData::SpendDiamond(MoneyToCasherAmount_, LedgerReason::Upgrade);
    SetData();
    GM::PlaySoundOneShot(GameEnum::UISoundType::UpgradeSound);
    PlayEffect(ProductZoneController::Ins() ? ProductZoneController::FxUpgradeDiamond() : nullptr);
    if (ProductZoneController::Ins()) {
        // The record holds the new staff level by now, so AddStaff() runs after the purchase is
        // entered. Without a zone controller or a desk, the level is still raised and paid for.
        if (PayOffController* desk = ProductZoneController::PayOff()) desk->AddStaff();
    }
    UpdateInventory();
}

}  // namespace quill

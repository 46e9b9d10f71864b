/*
 * Shows one machine's two upgrades and sells them. SetData() writes the current values first, then
 * each row builds its "next" text from them and stores its price; the button handlers charge that
 * stored price, so the player pays what was shown. A purchase raises the level in the record,
 * pays, and then calls SetData() again to redraw both rows.
 */
#include "game/progression/BlenderPanelController.h"

#include <string>

#include "engine/core/Entity.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/PanelText.h"

namespace quill {

using T = PanelText;

void BlenderPanelController::OnCreate() {
    // The order must match the Action enum: index 0 is income, index 1 cycle time.
    ListAction_ = {[this] { BtnUpgradePrice(); }, [this] { BtnUpgradeProductionTime(); }};
}

void BlenderPanelController::SetData(const FunctionalAreaConfig& config) {
    // Keeps a pointer, so the configuration must outlive its use by the panel.
    MachineConfig_ = &config;
    if (GetEntity().ActiveInHierarchy()) SetData();
}

void BlenderPanelController::Open(UpgradePanelController& panel, const FunctionalAreaConfig* config) {
    auto* machinePanel = dynamic_cast<BlenderPanelController*>(&panel);
    // The machine is set before Show(), so the panel does not open on the previous one.
    if (machinePanel && config) machinePanel->SetData(*config);
    panel.Show();
}

void BlenderPanelController::SetData() {
    const FunctionalAreaConfig* m = MachineConfig_;
    if (!m) return;
    T::Set(TxtHeader1_, m->MachineName());
    T::Set(TxtHeader2_, m->ProductName());
    T::Set(TxtLevel_, "Level " + std::to_string(m->CurrentLevel()));
    T::SetSprite(ImgBlenderIcon_, m->ImgMachineIcon());
    T::Set(TxtCurPrice_, T::kMoney + T::Gold(m->CurrentIncome()));
    T::Set(TxtCurProductionTime_, T::Seconds(m->CurrentDuration()));
    // The rows read the current-value labels back, so they must come after those labels are
    // written.
    SetIncomeRow();
    SetDurationRow();
}

void BlenderPanelController::SetIncomeRow() {
    const FunctionalAreaConfig& m = *MachineConfig_;
    const std::string current = T::Get(TxtCurPrice_);
    // At the top level the next value repeats the current one and the button goes. The stored
    // price is left as it was, which is why the handler tests for the maximum before looking at
    // it.
    if (m.IsMaxIncome()) {
        T::Set(TxtNextPrice_, current);
        T::SetActive(BtnUpPrice_, false);
        return;
    }
    UpIncomePrice_ = m.CurrentIncomePrice();
    // -1 marks a step without a price: the current value is shown alone and the button is hidden.
    if (UpIncomePrice_ != -1) {
        T::Set(TxtNextPrice_, T::kOrange + current + T::kArrow + T::Gold(m.NextIncome()) + T::kEndColor);
        T::SetActive(BtnUpPrice_, true);
        T::Set(TxtMoneyToUpPrice_, T::kMoney + T::Gold(UpIncomePrice_));
        // Strictly below: money equal to the price shows red, though it buys (see BtnUpgradePrice).
        T::SetColour(TxtMoneyToUpPrice_,
                     UpIncomePrice_ < PlayerData::Money() ? T::Affordable() : T::TooDear());
    } else {
        T::Set(TxtNextPrice_, T::kOrange + current + T::kEndColor);
        T::SetActive(BtnUpPrice_, false);
    }
}

// Works as the income row does, but is priced in diamonds.
void BlenderPanelController::SetDurationRow() {
    const FunctionalAreaConfig& m = *MachineConfig_;
    const std::string current = T::Get(TxtCurProductionTime_);
    if (m.IsMaxDuration()) {
        T::Set(TxtNextProductionTime_, current);
        T::SetActive(BtnUpProductionTime_, false);
        return;
    }
    UpDurationPrice_ = m.CurrentDurationPrice();
    if (UpDurationPrice_ != -1) {
        T::Set(TxtNextProductionTime_,
               T::kClock + current + T::kArrow + T::Seconds(m.NextDuration()) + T::kEndColor);
        T::SetActive(BtnUpProductionTime_, true);
        T::Set(TxtMoneyToUpTime_, T::kDiamond + T::Gold(UpDurationPrice_));
        T::SetColour(TxtMoneyToUpTime_,
                     UpDurationPrice_ < PlayerData::Diamond() ? T::Affordable() : T::TooDear());
    } else {
        T::Set(TxtNextProductionTime_, T::kClock + current);
        T::SetActive(BtnUpProductionTime_, false);
    }
}

void BlenderPanelController::BtnUpgradePrice() {
    const FunctionalAreaConfig* m = MachineConfig_;
    if (!m || m->IsMaxIncome()) return;
    // A row priced -1 cannot be bought (its button is hidden); paying -1 would add money.
    if (UpIncomePrice_ < 0) return;
    // Money equal to the price passes: at a price of 100, a balance of 100 buys and 99 brings the
    // notice.
    if (UpIncomePrice_ > PlayerData::Money()) {
        Notice("Not Enough Money");
        return;
    }
    // MachineIndex() must be a valid index into the level record's list.
    PlayerData::CurrentLevelUpdateData().BlenderLevelIncome_[m->MachineIndex()] += 1;
    // Must come before SetData(), which can overwrite UpIncomePrice_ with the price of the
    // following level.
    PlayerData::SpendMoney(UpIncomePrice_, LedgerReason::Upgrade);
    SetData();
    GM::PlaySoundOneShot(GameEnum::UISoundType::UpgradeSound);
    PlayEffect(ProductZoneController::Ins() ? ProductZoneController::FxUpgradeMoney() : nullptr);
    CheckMission();
    UpdateInventory();
}

void BlenderPanelController::BtnUpgradeProductionTime() {
    const FunctionalAreaConfig* m = MachineConfig_;
    if (!m || m->IsMaxDuration()) return;
    if (UpDurationPrice_ < 0) return;  // as for income
    if (UpDurationPrice_ > PlayerData::Diamond()) {
        Notice("Not Enough Diamond");
        return;
    }
    PlayerData::CurrentLevelUpdateData().BlenderLevelDuration_[m->MachineIndex()] += 1;
    // Paid before SetData() for the same reason as income.
    PlayerData::SpendDiamond(UpDurationPrice_, LedgerReason::Upgrade);
    SetData();
    GM::PlaySoundOneShot(GameEnum::UISoundType::UpgradeSound);
    PlayEffect(ProductZoneController::Ins() ? ProductZoneController::FxUpgradeDiamond() : nullptr);
    // Cycle time is no star task: no mission check.
    UpdateInventory();
}

}  // namespace quill

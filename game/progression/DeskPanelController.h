#pragma once

#include "game/progression/UpgradePanelController.h"

namespace engine {
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

/// The cash-desk upgrade panel: the desk's level, its process time per guest (bought with money)
/// and its cashier count (bought with diamonds), each with the current value, the next one and the
/// price. Action 0 buys process time, action 1 a cashier.
class DeskPanelController : public UpgradePanelController {
  public:
    enum Action : int { kUpgradePaymentTime = 0, kUpgradeCashierAmount = 1 };

    // --- Scene (UI nodes of the panel's canvas; not owned; any may be missing) -----------------
    engine::UiLabel* TxtLevel_ = nullptr;
    engine::UiLabel* TxtCurPaymentTime_ = nullptr;
    engine::UiLabel* TxtCashierAmount_ = nullptr;
    engine::UiLabel* TxtNextPaymentTime_ = nullptr;
    engine::UiLabel* TxtNextCashierAmount_ = nullptr;
    engine::UiLabel* TxtMoneyToUpPaytime_ = nullptr;
    engine::UiLabel* TxtMoneyToUpCashierCount_ = nullptr;
    engine::UiRect* BtnUpPaymentTime_ = nullptr;
    engine::UiRect* BtnUpCashierAmount_ = nullptr;

    /// The prices last shown.
    double MoneyToUpPaytime_ = 0;
    int MoneyToCasherAmount_ = 0;

    void SetData() override;

    void BtnUpgradePaymentTime();
    void BtnUpgradeCashierAmount();

  protected:
    void OnCreate() override;

  private:
    void SetProcessRow();
    void SetCashierRow();
};

}  // namespace quill

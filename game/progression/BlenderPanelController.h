#pragma once

#include "game/progression/UpgradePanelController.h"

namespace engine {
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

class FunctionalAreaConfig;

/// The machine upgrade panel: the machine's names, level and icon, its income per product (bought
/// with money) and its cycle time (bought with diamonds), each with the current value, the next
/// one and the price. Action 0 buys income, action 1 cycle time.
class BlenderPanelController : public UpgradePanelController {
  public:
    enum Action : int { kUpgradePrice = 0, kUpgradeProductionTime = 1 };

    // --- Scene (UI nodes of the panel's canvas; not owned; any may be missing) -----------------
    engine::UiLabel* TxtLevel_ = nullptr;
    engine::UiLabel* TxtHeader1_ = nullptr;
    engine::UiLabel* TxtHeader2_ = nullptr;
    engine::UiImage* ImgBlenderIcon_ = nullptr;
    engine::UiLabel* TxtCurPrice_ = nullptr;
    engine::UiLabel* TxtNextPrice_ = nullptr;
    engine::UiLabel* TxtCurProductionTime_ = nullptr;
    engine::UiLabel* TxtNextProductionTime_ = nullptr;
    engine::UiLabel* TxtMoneyToUpPrice_ = nullptr;
    engine::UiLabel* TxtMoneyToUpTime_ = nullptr;
    engine::UiRect* BtnUpPrice_ = nullptr;
    engine::UiRect* BtnUpProductionTime_ = nullptr;

    /// The machine shown, set before the panel opens (owned by the level configuration).
    const FunctionalAreaConfig* MachineConfig_ = nullptr;
    /// The prices last shown.
    double UpDurationPrice_ = 0;
    double UpIncomePrice_ = 0;

    /// Shows `config` from now on (refreshing the texts if the panel is open).
    void SetData(const FunctionalAreaConfig& config);
    /// Opens the level's machine panel on `config` (when `panel` is a machine panel and `config`
    /// is given; any other panel just opens).
    static void Open(UpgradePanelController& panel, const FunctionalAreaConfig* config);
    void SetData() override;

    void BtnUpgradePrice();
    void BtnUpgradeProductionTime();

  protected:
    void OnCreate() override;

  private:
    void SetIncomeRow();
    void SetDurationRow();
};

}  // namespace quill

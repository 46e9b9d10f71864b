#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/progression/FactoryMissionDescribe.h"

namespace engine {
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

struct LevelUpgradeData;

/// The four star tasks of the level (cash-desk process time, income of lines 1, 2 and 3) and the
/// head-up display's hint bar. `CheckMission` raises each task's milestone count by at most one
/// when its upgrade level has reached the next milestone (sending "UPGRADE_STEP"), shows the hint
/// of a task whose next star is earned (or, failing that, of one still to do), and marks the
/// level complete once every task has given its five stars (sending "LEVEL_COMPLETE" once). All
/// task state lives in the level record; the controller keeps none between calls.
class FactoryMissionController : public engine::Component {
  public:
    // --- Scene (HUD nodes, not owned; any may be missing) -------------------------------------
    /// The hint bar's background; its node is the bar.
    engine::UiImage* ImgBgRewardBar_ = nullptr;
    engine::UiLabel* TxtTaskDecribe_ = nullptr;
    /// Shown while a star can be claimed.
    engine::UiRect* ObjNoti_ = nullptr;

    FactoryMissionDescribe PaymentMission_;
    FactoryMissionDescribe JellyMachineMission_;
    FactoryMissionDescribe CaramelMachineMission_;
    FactoryMissionDescribe IceCreamMission_;

    /// Sprite ids of the bar's background with a star to claim, and without.
    std::string SprOnReward_ = "White_Square";
    std::string SprOffReward_ = "White_Square";

    void CheckMission();

    void OnEnable() override;

  private:
    void ShowHint(const std::vector<std::string>& qualified, const std::vector<std::string>& unqualified);
    static void CheckLevelComplete(LevelUpgradeData& record);

    bool checkedOnce_ = false;
};

}  // namespace quill

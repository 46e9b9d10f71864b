/*
 * Compares the level record's upgrade levels with the milestones of four star tasks, then updates
 * the record and the hint bar. CheckMission gathers a row per task, lets each
 * FactoryMissionDescribe judge it through a callback, and sorts the hint lines into earned and not
 * yet earned. ShowHint then draws one of them, and CheckLevelComplete closes the level. Star
 * counts are only read here, while milestone counts are raised.
 */
#include "game/progression/FactoryMissionController.h"

#include <vector>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/AnalyticsParam.h"
#include "game/core/GM.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"

namespace quill {

namespace {

/// One task's row of the level record.
struct Task {
    const FactoryMissionDescribe& mission;
    // Level, count and stars are copies from when the table was built, so a raise made in the loop
    // does not alter them.
    int trackLevel;
    int taskCount;
    int taskStar;
    const char* param;
    int (LevelUpgradeData::*upTaskCount)();
};

int IncomeLevel(const LevelUpgradeData& r, size_t line) {
    return line < r.BlenderLevelIncome_.size() ? r.BlenderLevelIncome_[line] : 0;
}

// Indexes without a test, so the list must not be empty; ShowHint checks each list before calling.
std::string Pick(const std::vector<std::string>& texts) {
    return texts[static_cast<size_t>(StaticFunction::RandomInt(0, static_cast<int>(texts.size())))];
}

}  // namespace

void FactoryMissionController::OnEnable() {
    // Later enables do nothing, so a later upgrade needs a direct call to CheckMission.
    if (checkedOnce_) return;
    checkedOnce_ = true;
    CheckMission();
}

void FactoryMissionController::CheckMission() {
    LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    const Task tasks[] = {
        {PaymentMission_, r.PayOffDurationLevel_, r.PayOffTaskCount_, r.PayOffTaskStar_, "payment",
         &LevelUpgradeData::UpPayOffTaskCount},
        {JellyMachineMission_, IncomeLevel(r, 0), r.Blender1TaskCount_, r.Blender1TaskStar_,
         "machine_jellycake", &LevelUpgradeData::UpBlender1TaskCount},
        {CaramelMachineMission_, IncomeLevel(r, 1), r.Blender2TaskCount_, r.Blender2TaskStar_,
         "machine_caramelcake", &LevelUpgradeData::UpBlender2TaskCount},
        {IceCreamMission_, IncomeLevel(r, 2), r.Blender3TaskCount_, r.Blender3TaskStar_,
         "machine_icecreamcake", &LevelUpgradeData::UpBelnder3TaskCount},
    };
    std::vector<std::string> qualified;
    std::vector<std::string> unqualified;
    for (const Task& task : tasks) {
        task.mission.CheckMission(
            task.trackLevel, task.taskCount, task.taskStar, [&](bool isShowStar, bool isUpTask, int maxTask) {
                // Leaves out a task with every milestone reached, and one with no milestones,
                // which reports a maximum of 0.
                if (task.taskCount >= maxTask) return;
                (isShowStar ? qualified : unqualified).push_back(task.mission.GetDecription(task.taskStar));
                // With levels 1 to 5, a count of 0 and an upgrade level of 3, this call raises the
                // count to 1 and the next two calls raise it to 2 and 3.
                if (!isUpTask) return;
                (r.*task.upTaskCount)();
                GM::DoTracking("UPGRADE_STEP", {AnalyticsParam::Int(task.param, task.trackLevel)});
            });
    }
    ShowHint(qualified, unqualified);
    CheckLevelComplete(r);
}

void FactoryMissionController::ShowHint(const std::vector<std::string>& qualified,
                                        const std::vector<std::string>& unqualified) {
    engine::UiRect* bar = ImgBgRewardBar_ ? &ImgBgRewardBar_->Node() : nullptr;
    if (!qualified.empty()) {
        if (bar) bar->SetActive(true);
        if (TxtTaskDecribe_) TxtTaskDecribe_->SetText(Pick(qualified));
        if (ObjNoti_) ObjNoti_->SetActive(true);
        if (ImgBgRewardBar_) ImgBgRewardBar_->SetSprite(SprOnReward_);
        GM::PlaySoundOneShot(GameEnum::UISoundType::NotiSound);
        return;
    }
    if (ObjNoti_) ObjNoti_->SetActive(false);
    if (ImgBgRewardBar_) ImgBgRewardBar_->SetSprite(SprOffReward_);
    if (unqualified.empty()) {
        if (bar) bar->SetActive(false);
        return;
    }
    if (bar) bar->SetActive(true);
    if (TxtTaskDecribe_) TxtTaskDecribe_->SetText(Pick(unqualified));
}

void FactoryMissionController::CheckLevelComplete(LevelUpgradeData& r) {
    constexpr int kAll = LevelUpgradeData::kMaxTaskStars;
    if (r.IsEndGame_ != 0) return;
    if (r.PayOffTaskStar_ != kAll || r.Blender1TaskStar_ != kAll || r.Blender2TaskStar_ != kAll ||
        r.Blender3TaskStar_ != kAll)
        return;
    // Set and saved before the event is sent; the test above then stops later calls, so completion
    // is reported once.
    r.IsEndGame_ = 1;
    PlayerData::SavePlayerData();
    GM::DoTracking("LEVEL_COMPLETE");
}

}  // namespace quill

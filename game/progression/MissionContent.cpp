/*
 * Reads the star tasks from JSON and accepts them only if each milestone can be reached with the
 * given level's upgrade tables. Load parses into a local object, pairs each task with the highest
 * level its track can be bought to, and runs CheckTask on the pairs. The first failure ends the
 * load, and the caller's object is written last.
 */
#include "game/progression/MissionContent.h"

#include <string>

#include "game/core/ContentDir.h"
#include "game/core/LevelConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/progression/TaskItem.h"

namespace quill {

namespace {

struct TaskCheck {
    const char* field;
    // Refers into the object being loaded, which must not be moved from before the checks are
    // done.
    const FactoryMissionDescribe& mission;
    /// What the track is, for the error.
    const char* track;
    int highest;
};

engine::JsonResult Fail(const std::filesystem::path& file, const std::string& field,
                        const std::string& message) {
    return {false, file.string() + ": field " + field + ": " + message};
}

engine::JsonResult CheckTask(const std::filesystem::path& file, const TaskCheck& task) {
    const std::string at = task.field;
    const std::vector<int>& levels = task.mission.ListLevel_;
    if (task.mission.StrHead_.empty()) return Fail(file, at + "._StrHead", "missing");
    // TaskItem counts a fixed number of stars, so a list of another length would not match its
    // row.
    if (levels.size() != static_cast<size_t>(TaskItem::kStars)) {
        return Fail(file, at + "._ListLevel",
                    "needs " + std::to_string(TaskItem::kStars) + " milestone levels, has " +
                        std::to_string(levels.size()));
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string field = at + "._ListLevel[" + std::to_string(i) + "]";
        // Equal neighbours pass: 1, 2, 2, 3, 4 is accepted, while 1, 3, 2, 4, 5 fails at index 2.
        if (i > 0 && levels[i] < levels[i - 1])
            return Fail(file, field, std::to_string(levels[i]) + " is below the milestone before it");
        if (levels[i] > task.highest) {
            return Fail(file, field,
                        std::to_string(levels[i]) + " can never be reached: " + task.track +
                            " can be bought up to level " + std::to_string(task.highest));
        }
    }
    return {};
}

}  // namespace

std::filesystem::path MissionContent::DefaultFile() {
    return ContentDir() / "config" / "missions.json";
}

engine::JsonResult MissionContent::Load(const std::filesystem::path& file, const LevelConfig& level,
                                        MissionContent& out) {
    MissionContent data;
    if (engine::JsonResult r = engine::Json::ReadFile(file, data); !r) return r;
    // A line without a machine entry gives 0, so a milestone above 0 for it is refused.
    const auto income = [&level](int line) {
        const auto& machines = level.ListFunctionalAreaConfig();
        return static_cast<size_t>(line) < machines.size()
                   ? HighestReachable(machines[static_cast<size_t>(line)].ListIncomeUpgrade_)
                   : 0;
    };
    // HighestReachable stops before the first row priced -1 and does not look at the price of row
    // 0: prices 0, 10, 20, -1, 50 give 2.
    const TaskCheck tasks[] = {
        {"_PaymentMission", data.PaymentMission_, "the cash desk's process time",
         HighestReachable(level.PayOffConfig().ListProcessUpgrade_)},
        {"_JellyMachineMission", data.JellyMachineMission_, "the income of line 1", income(1)},
        {"_CaramelMachineMission", data.CaramelMachineMission_, "the income of line 2", income(2)},
        {"_IceCreamMission", data.IceCreamMission_, "the income of line 3", income(3)},
    };
    for (const TaskCheck& task : tasks) {
        if (engine::JsonResult r = CheckTask(file, task); !r) return r;
    }
    if (data.texts.taskRows.size() != static_cast<size_t>(LevelUpgradeData::kTasksPerLevel)) {
        return Fail(file, "texts.taskRows",
                    "needs one name per task (4), has " + std::to_string(data.texts.taskRows.size()));
    }
    out = std::move(data);
    return {};
}

}  // namespace quill

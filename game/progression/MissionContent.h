#pragma once

#include <filesystem>

#include "engine/storage/Json.h"
#include "game/progression/FactoryMissionDescribe.h"
#include "game/progression/ProgressionTexts.h"

namespace quill {

class LevelConfig;

/// The level's four star tasks and the panels' words, as content (content/config/missions.json):
///
///     { "_PaymentMission": { "_StrHead": "Cash desk speed level", "_ListLevel": [1, 2, 3, 4, 5] },
///       "_JellyMachineMission": { ... }, "_CaramelMachineMission": { ... }, "_IceCreamMission": { ... },
///       "texts": { "taskTitle": "Star Tasks", "taskRows": ["Cash Desk", ...], ... } }
///
/// Each task has a head and five milestone levels, never going down, each one a level its track
/// can be bought up to in the given level's tables (the cash desk's process time, the income of
/// lines 1, 2 and 3): a track is bought row by row, and a row priced -1 cannot be bought, so no
/// level from that row on can be reached.
struct MissionContent {
    FactoryMissionDescribe PaymentMission_;
    FactoryMissionDescribe JellyMachineMission_;
    FactoryMissionDescribe CaramelMachineMission_;
    FactoryMissionDescribe IceCreamMission_;
    ProgressionTexts texts;

    /// The shipped file: `ContentDir()` / config / missions.json.
    static std::filesystem::path DefaultFile();
    /// Reads and checks `file` against `level`'s upgrade tables into `out`. On failure `out` is
    /// unchanged and the error names the file and the field.
    static engine::JsonResult Load(const std::filesystem::path& file, const LevelConfig& level,
                                   MissionContent& out);
    /// The highest level a track of `rows` rows can be bought up to.
    template <class Row>
    static int HighestReachable(const std::vector<Row>& rows);

    template <class V>
    void Fields(V& v) {
        v("_PaymentMission", PaymentMission_);
        v("_JellyMachineMission", JellyMachineMission_);
        v("_CaramelMachineMission", CaramelMachineMission_);
        v("_IceCreamMission", IceCreamMission_);
        v("texts", texts);
    }
};

template <class Row>
int MissionContent::HighestReachable(const std::vector<Row>& rows) {
    int level = 0;
    while (level + 1 < static_cast<int>(rows.size()) && rows[static_cast<size_t>(level) + 1].Price_ != -1)
        ++level;
    return level;
}

}  // namespace quill

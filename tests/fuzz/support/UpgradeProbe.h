#pragma once

#include <climits>
#include <vector>

#include "game/core/FunctionalAreaConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PayOffConfig.h"

namespace quill::fuzz {

// Asks every upgrade property of a machine or a cash desk, as the upgrade panels and the
// machines do. A loaded configuration meets saved records whose levels were checked only for
// being 0 or more, so the properties must hold for any such level.

inline void ProbeMachine(const FunctionalAreaConfig& machine, const LevelUpgradeData& record) {
    (void)machine.CurrentLevel(record);
    (void)machine.UnlockPrice();
    (void)machine.CurrentIncome(record);
    (void)machine.NextIncome(record);
    (void)machine.CurrentIncomePrice(record);
    (void)machine.IsMaxIncome(record);
    (void)machine.CurrentDuration(record);
    (void)machine.NextDuration(record);
    (void)machine.CurrentDurationPrice(record);
    (void)machine.IsMaxDuration(record);
}

inline void ProbeDesk(const PayOffConfig& desk, const LevelUpgradeData& record) {
    (void)desk.CurrentLevel(record);
    (void)desk.CurrentProcessDuration(record);
    (void)desk.NextProcessDuration(record);
    (void)desk.UpProcessDurationPrice(record);
    (void)desk.IsMaxUpgradeDuration(record);
    (void)desk.CurrentStaffCount(record);
    (void)desk.NextStaffCount(record);
    (void)desk.UpStaffCountPrice(record);
    (void)desk.IsMaxUpgradeStaff(record);
}

/// Records with every upgrade level at 0, 1, `rows - 1`, `rows` and the largest int, for a
/// track of `rows` rows: the first rows, the last, just past it and a hostile save.
inline std::vector<LevelUpgradeData> ProbeRecords(int rows, int machines) {
    std::vector<LevelUpgradeData> records;
    for (int level : {0, 1, rows > 0 ? rows - 1 : 0, rows, INT_MAX}) {
        LevelUpgradeData record;
        record.BlenderLevelIncome_.assign(static_cast<size_t>(machines), level);
        record.BlenderLevelDuration_.assign(static_cast<size_t>(machines), level);
        record.PayOffDurationLevel_ = level;
        record.PayOffStaffLevel_ = level;
        records.push_back(record);
    }
    return records;
}

}  // namespace quill::fuzz

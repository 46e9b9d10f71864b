/*
 * Checks how upgrade tables are read through a player's saved levels. The tables hold one row per
 * level and the record holds only level numbers, so each lookup passes the record in and picks a
 * row by its level. Current values come from the row at that level, while upgrade prices come from
 * the row after it. A price of -1 means nothing more can be bought. Machines and the cash desk
 * follow the same scheme, and the last test covers the bonus text attached to income rows.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/core/FunctionalAreaConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PayOffConfig.h"

namespace quill {
namespace {

/// Machine "2" with an income track of 10 rows (prices rising, the last -1) and a cycle-time
/// track of 5 rows.
FunctionalAreaConfig TenRowMachine() {
    FunctionalAreaConfig m;
    m.ID_ = "2";
    m.IngredientsPerProduct_ = 3;
    for (int i = 0; i < 10; ++i)
        m.AddIncomeLevel(i, i == 9 ? -1 : 100 * (i + 1) * (i + 1), 10 + i, i == 3 ? "50_1" : "");
    for (int i = 0; i < 5; ++i) {
        FunctionalAreaDuration row;
        row.Level_ = i;
        row.Price_ = i == 4 ? -1 : 5 * i;
        // Steps of 0.5 are exact in binary, so the tests can compare durations with plain
        // equality: rows 0 to 4 give 3.0, 2.5, 2.0, 1.5 and 1.0.
        row.Duration_ = 3.0f - 0.5f * i;
        m.ListProductUpgrade_.push_back(row);
    }
    return m;
}

// Both levels go in entry 1, the one machine "2" reads. The other entries stay 0, so a lookup at
// the wrong index would show row 0's income of 10 instead of the expected one.
LevelUpgradeData RecordAt(int income, int duration) {
    LevelUpgradeData r;
    r.BlenderLevelIncome_ = {0, income, 0, 0};
    r.BlenderLevelDuration_ = {0, duration, 0, 0};
    return r;
}

TEST(EconomyTablesTest, MachineReadsItsOwnEntryOfTheRecord) {
    const FunctionalAreaConfig m = TenRowMachine();
    const LevelUpgradeData r = RecordAt(2, 1);
    EXPECT_EQ(m.MachineIndex(), 1);
    EXPECT_EQ(m.CurrentLevel(r), 2);
    EXPECT_EQ(m.CurrentIncome(r), 12);
    EXPECT_EQ(m.NextIncome(r), 13);
    // Level 2 pays the price of row 3: 100 * 4 * 4 = 1600. The cycle-time price below works alike:
    // level 1 pays row 2's 5 * 2 = 10.
    EXPECT_EQ(m.CurrentIncomePrice(r), 1600);
    EXPECT_EQ(m.CurrentDuration(r), 2.5f);
    EXPECT_EQ(m.NextDuration(r), 2.0f);
    EXPECT_EQ(m.CurrentDurationPrice(r), 10);
    // Row 0's price whatever the income level.
    EXPECT_EQ(m.UnlockPrice(), 100);
    EXPECT_EQ(m.UnlockPrice(), TenRowMachine().UnlockPrice());
}

TEST(EconomyTablesTest, IsMaxOnlyAtTheLastRow) {
    const FunctionalAreaConfig m = TenRowMachine();
    EXPECT_FALSE(m.IsMaxIncome(RecordAt(8, 0)));
    // Level 8 is not the maximum, yet its next row, 9, is priced -1, so a price of -1 alone does
    // not prove that the last row is reached.
    EXPECT_EQ(m.CurrentIncomePrice(RecordAt(8, 0)), -1);  // the panel shows the track finished
    EXPECT_TRUE(m.IsMaxIncome(RecordAt(9, 0)));
    EXPECT_FALSE(m.IsMaxDuration(RecordAt(0, 3)));
    EXPECT_TRUE(m.IsMaxDuration(RecordAt(0, 4)));

    // Past the last row there is no next row: the price reads "cannot be bought", values stay.
    const LevelUpgradeData last = RecordAt(9, 4);
    EXPECT_EQ(m.CurrentIncomePrice(last), -1);
    EXPECT_EQ(m.NextIncome(last), m.CurrentIncome(last));
    EXPECT_EQ(m.CurrentDurationPrice(last), -1);
    EXPECT_EQ(m.NextDuration(last), 1.0f);
    // A level beyond the track (a save from longer tables) reads the last row.
    EXPECT_EQ(m.CurrentIncome(RecordAt(40, 0)), 19);
    EXPECT_TRUE(m.IsMaxIncome(RecordAt(40, 0)));
}

TEST(EconomyTablesTest, CashDeskTracks) {
    PayOffConfig desk;
    for (int i = 0; i < 5; ++i) desk.AddProcessingLevel(i, i == 4 ? -1 : 100 * i, 1.0f - 0.1f * i, "");
    const double staffPrices[] = {0, 2.9, 7.5, -1};
    for (int i = 0; i < 4; ++i) {
        PayOffStaff row;
        row.Level_ = i;
        row.Price_ = staffPrices[i];
        row.StaffCount_ = i;
        desk.ListStaffUpgrade_.push_back(row);
    }
    LevelUpgradeData r;
    EXPECT_EQ(desk.CurrentLevel(r), 0);
    // Steps of 0.1f are inexact, hence the tolerant float comparison.
    EXPECT_FLOAT_EQ(desk.CurrentProcessDuration(r), 1.0f);
    EXPECT_FLOAT_EQ(desk.NextProcessDuration(r), 0.9f);
    EXPECT_EQ(desk.UpProcessDurationPrice(r), 100.0);
    EXPECT_EQ(desk.UpStaffCountPrice(r), 2);  // 2.9 diamonds, truncated
    EXPECT_EQ(desk.NextStaffCount(r), 1);
    r.PayOffStaffLevel_ = 1;
    // Level 1 pays row 2's 7.5, cut to 7 rather than rounded to 8.
    EXPECT_EQ(desk.UpStaffCountPrice(r), 7);
    EXPECT_FALSE(desk.IsMaxUpgradeStaff(r));
    r.PayOffStaffLevel_ = 3;
    EXPECT_TRUE(desk.IsMaxUpgradeStaff(r));
    EXPECT_EQ(desk.UpStaffCountPrice(r), -1);
    EXPECT_EQ(desk.CurrentStaffCount(r), 3);

    r.PayOffDurationLevel_ = 3;
    EXPECT_FALSE(desk.IsMaxUpgradeDuration(r));
    EXPECT_EQ(desk.UpProcessDurationPrice(r), -1.0);
    r.PayOffDurationLevel_ = 4;
    EXPECT_TRUE(desk.IsMaxUpgradeDuration(r));

    desk.Clear();
    EXPECT_TRUE(desk.ListProcessUpgrade_.empty());
    EXPECT_TRUE(desk.ListStaffUpgrade_.empty());
}

TEST(EconomyTablesTest, RowBonusText) {
    engine::CapturingLogSink log;
    const FunctionalAreaConfig m = TenRowMachine();
    EXPECT_TRUE(m.ListIncomeUpgrade_[0].ListReward().empty());
    ASSERT_EQ(m.ListIncomeUpgrade_[3].ListReward().size(), 1u);
    EXPECT_EQ(m.ListIncomeUpgrade_[3].ListReward()[0].Amount(), 50);
    EXPECT_EQ(m.ListIncomeUpgrade_[3].ListReward()[0].ResourceType(), GameEnum::ResourceType::Diamond);
    EXPECT_TRUE(RewardModel::FromBonus("fifty").empty());
    EXPECT_TRUE(RewardModel::FromBonus("50_x").empty());
    // Only the two malformed texts are logged; row 0's empty bonus yields no reward and no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bonus text"), 2);
}

}  // namespace
}  // namespace quill

/*
 * Checks how RunReport::Compare turns the difference between two player records into events. Each
 * case copies a fresh record, changes the copy, compares the two and reads the events back as one
 * line of text, so their kind, order and level are all checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/PlayerData.h"
#include "game/diagnostics/RunReport.h"

namespace quill {
namespace {

// A record with one level and nothing bought. The unlock fields hold what is still owed: lowering
// 3000 to 1000 is a part payment without an event, and reaching 0 is the unlock. The level lists
// need three entries, as the cases index up to 2.
PlayerData Fresh() {
    PlayerData record;
    record.LevelStar_ = 1;
    LevelUpgradeData level;
    level.BlenderLevelIncome_ = {0, 0, 0};
    level.BlenderLevelDuration_ = {0, 0, 0};
    level.Blender1UnlockMoney_ = level.Area1UnlockMoney_ = 150;
    level.Blender2UnlockMoney_ = level.Area2UnlockMoney_ = 3000;
    level.Blender3UnlockMoney_ = level.Area3UnlockMoney_ = 50000;
    record.ListLevelUpdateData_.push_back(level);
    return record;
}

// Returns a reference, so a case changes the record itself. The record must hold at least one
// level.
LevelUpgradeData& lv(PlayerData& record) {
    return record.ListLevelUpdateData_[0];
}

std::string Text(const std::vector<RunReport::Event>& events) {
    std::string out;
    // Events without a level show as 0, which is why unlocks end in "0".
    for (const RunReport::Event& e : events)
        out += e.kind + " " + e.what + " " + std::to_string(e.level) + "; ";
    return out;
}

TEST(RunReport, EachChangeOfTheRecordIsOneEvent) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(PlayerData&);
        std::string events;
    };
    // A jump over several levels is reported step by step: income going from 0 to 2 gives one
    // event for level 1 and one for level 2.
    const Case cases[] = {
        {"nothing", [](PlayerData& r) { r.Money_ += 10; }, ""},
        {"a part payment", [](PlayerData& r) { lv(r).Blender2UnlockMoney_ = 1000; }, ""},
        {"a machine paid off", [](PlayerData& r) { lv(r).Blender2UnlockMoney_ = 0; }, "unlock machine 2 0; "},
        {"a farm paid off", [](PlayerData& r) { lv(r).Area3UnlockMoney_ = 0; }, "unlock farm 3 0; "},
        {"two income levels in one look", [](PlayerData& r) { lv(r).BlenderLevelIncome_[0] = 2; },
         "upgrade machine 1 income 1; upgrade machine 1 income 2; "},
        {"cycle time", [](PlayerData& r) { lv(r).BlenderLevelDuration_[2] = 1; },
         "upgrade machine 3 cycle time 1; "},
        {"the desk", [](PlayerData& r) { lv(r).PayOffDurationLevel_ = 1; }, "upgrade desk serving time 1; "},
        {"a cashier", [](PlayerData& r) { lv(r).PayOffStaffLevel_ = 1; }, "upgrade desk cashiers 1; "},
        {"a waiter", [](PlayerData& r) { lv(r).Waiter2Hired_ = 1; }, "hire waiter 2 0; "},
        {"the automatic chef", [](PlayerData& r) { lv(r).AutoChefHired_ = 1; }, "hire automatic chef 0; "},
        {"a star and the star level it makes",
         [](PlayerData& r) {
             // Two fields change in one comparison, which also fixes the order: the task star
             // comes before the star level.
             lv(r).PayOffTaskStar_ = 1;
             r.LevelStar_ = 2;
         },
         "star desk task 1; starLevel star level 2; "},
        {"a task star of a line", [](PlayerData& r) { lv(r).Blender1TaskStar_ = 1; },
         "star machine 1 task 1; "},
    };
    for (const Case& c : cases) {
        const PlayerData before = Fresh();
        PlayerData after = before;
        c.change(after);
        std::vector<RunReport::Event> events;
        RunReport::Compare(before, after, 61, events);
        EXPECT_EQ(Text(events), c.events) << c.name;
        // The time passed to Compare is stamped on the events unchanged.
        for (const RunReport::Event& e : events) EXPECT_EQ(e.time, 61) << c.name;
    }
}

}  // namespace
}  // namespace quill

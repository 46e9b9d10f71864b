/*
 * Covers the player record from first start through saving, loading and the changes made in play.
 * Most tests put a record into the preferences or leave them empty, then call BuildHub(), which
 * loads it, and work on the live record through PlayerData and DataManager. Stored text is checked
 * both for the order of its keys and by reading it back. The rest covers the rules on top of the
 * record: money milestones, star levels, the base for bonus money and the upgrade counters.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/storage/Json.h"
#include "game/core/Constant.h"
#include "game/core/DataManager.h"
#include "game/core/PlayerData.h"
#include "tests/game/core/CoreFixture.h"

namespace quill {
namespace {

using test::CoreFixture;

/// JSON keys in the order they appear in `json`.
std::vector<std::string> KeysInOrder(const std::string& json) {
    std::vector<std::string> keys;
    // Matches a quoted name that starts with an underscore and is followed by a colon, so string
    // values are passed over. The group leaves out the quotes. A key with a second underscore
    // would not match.
    const std::regex key("\"(_[A-Za-z0-9]+)\":");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), key); it != std::sregex_iterator(); ++it) {
        keys.push_back((*it)[1]);
    }
    return keys;
}

// The keys of one level record in the order they are written. The comparison is exact, so a field
// added to the record or moved within it has to be added or moved here too.
const std::vector<std::string> kLevelKeys = {
    "_BlenderLevelIncome", "_BlenderLevelDuration", "_PayOffDurationLevel", "_PayOffStaffLevel",
    "_PayOffTaskCount",    "_PayOffTaskStar",       "_Area1UnlockMoney",    "_Blender1UnlockMoney",
    "_Blender1TaskCount",  "_Blender1TaskStar",     "_Area2UnlockMoney",    "_Blender2UnlockMoney",
    "_Blender2TaskCount",  "_Blender2TaskStar",     "_Area3UnlockMoney",    "_Blender3UnlockMoney",
    "_Blender3TaskCount",  "_Blender3TaskStar",     "_IsEndGame",           "_MaxMoneyEarn",
    "_Waiter1Hired",       "_Waiter2Hired",         "_Waiter3Hired",        "_AutoChefHired",
};

std::vector<std::string> RecordKeys(int levelRecords) {
    std::vector<std::string> keys = {"_ID",
                                     "_Name",
                                     "_Level",
                                     "_LevelStar",
                                     "_Money",
                                     "_Diamond",
                                     "_Gold",
                                     "_Card",
                                     "_Star",
                                     "_SkillPoint",
                                     "_Exp",
                                     "_OnTutorial",
                                     "_ListLevelUpdateData"};
    // The list of levels is the last key of the player, so the keys of its elements follow in the
    // text, one full set for each level: two levels give 13 + 2 * 24 = 61 keys.
    for (int i = 0; i < levelRecords; ++i) keys.insert(keys.end(), kLevelKeys.begin(), kLevelKeys.end());
    return keys;
}

/// A stored record of a player past the tutorial.
std::string StoredRecord(double money) {
    PlayerData record = PlayerData::CreateNew(DateTime{2024, 1, 2, 3, 4, 5, 0});
    // Past the tutorial, as a record still in it is not stored by the game.
    record.OnTutorial_ = 1;
    record.Money_ = money;
    LevelUpgradeData level;
    level.BlenderLevelIncome_ = {0, 2, 1, 0};
    level.BlenderLevelDuration_ = {0, 1, 0, 0};
    level.Blender1UnlockMoney_ = 0;
    record.ListLevelUpdateData_.push_back(level);
    return engine::Json::Write(record);
}

TEST_F(CoreFixture, FirstStartMakesANewPlayerAndStoresNothing) {
    BuildHub();
    const PlayerData& p = DataManager::Player();
    EXPECT_EQ(p.Money_, 400);
    EXPECT_EQ(p.LevelStar_, 1);
    EXPECT_EQ(p.Level_, 0);
    EXPECT_EQ(p.OnTutorial_, 0);
    EXPECT_TRUE(std::regex_match(p.ID_, std::regex("[0-9]{14}"))) << p.ID_;
    // A new player is named after the ID until a name is chosen.
    EXPECT_EQ(p.Name_, p.ID_);
    ASSERT_EQ(p.ListLevelUpdateData_.size(), 1u);
    const LevelUpgradeData& level = PlayerData::CurrentLevelUpdateData();
    EXPECT_EQ(level.BlenderLevelIncome_, std::vector<int>(4, 0));
    EXPECT_EQ(level.BlenderLevelDuration_, std::vector<int>(4, 0));
    EXPECT_EQ(level.MaxMoneyEarn_, 500);
    const LevelConfig& config = DataManager::CurrentLeveConfig();
    // Area and blender of a line each start with the full unlock price of the same machine still
    // to be paid.
    EXPECT_EQ(level.Area1UnlockMoney_, config.Machine(1).UnlockPrice());
    EXPECT_EQ(level.Blender1UnlockMoney_, config.Machine(1).UnlockPrice());
    EXPECT_EQ(level.Area2UnlockMoney_, config.Machine(2).UnlockPrice());
    EXPECT_EQ(level.Blender3UnlockMoney_, config.Machine(3).UnlockPrice());
    // No bundle version has been stored, which reads as -1.
    EXPECT_EQ(DataManager::CurrentAssetVersion(), -1);

    // During the tutorial a save is ignored. The five frames would bring out a write that was
    // merely delayed.
    PlayerData::SavePlayerData();
    world.Tick(5);
    EXPECT_FALSE(Prefs().Has(Constant::Pre_PlayerData));

    PlayerData::SetOnTutorial(1);  // the tutorial ends
    PlayerData::SavePlayerData();
    EXPECT_EQ(Prefs().GetString(Constant::Pre_PlayerData), PlayerData::SerializePlayerData());
}

TEST_F(CoreFixture, RecordIsWrittenWithItsKeysInOrderAndReadsBack) {
    BuildHub();
    PlayerData& p = DataManager::Player();
    p.Diamond_ = 2.5f;
    // 0.1 has no exact binary form, so it shows whether the text carries enough digits to give
    // back the same float. 2.5 is exact and would pass either way.
    p.Exp_ = 0.1f;
    // The standard lets push_back take an element of the same vector, even when the vector has to
    // grow. Any reference to an element taken before this may be invalid after it.
    p.ListLevelUpdateData_.push_back(p.ListLevelUpdateData_[0]);
    p.ListLevelUpdateData_[1].PayOffTaskStar_ = 4;
    const std::string json = PlayerData::SerializePlayerData();
    EXPECT_EQ(KeysInOrder(json), RecordKeys(2)) << json;
    EXPECT_EQ(json.front(), '{');
    EXPECT_NE(json.find("\"_BlenderLevelIncome\":[0,0,0,0]"), std::string::npos) << json;

    PlayerData back;
    ASSERT_TRUE(DataManager::DeserializePlayerData(json, back).ok);
    // Writing the copy again and comparing the text covers the fields that are not compared one by
    // one below.
    EXPECT_EQ(engine::Json::Write(back), json);
    EXPECT_EQ(back.Diamond_, 2.5f);
    EXPECT_EQ(back.Exp_, 0.1f);
    EXPECT_EQ(back.ListLevelUpdateData_[1].PayOffTaskStar_, 4);
}

TEST_F(CoreFixture, StoredRecordIsLoadedWithTheBundleVersion) {
    // The preferences have to be filled before BuildHub(), as the record is loaded while the hub
    // is built.
    Prefs().SetString(Constant::Pre_PlayerData, StoredRecord(1234.5));
    Prefs().SetInt(Constant::Pre_AssetBundleVersion, 7);
    BuildHub();
    EXPECT_EQ(PlayerData::Money(), 1234.5);
    EXPECT_EQ(PlayerData::ID(), "20240102030405");
    EXPECT_EQ(PlayerData::CurrentLevelUpdateData().BlenderLevelIncome_[1], 2);
    EXPECT_EQ(DataManager::CurrentAssetVersion(), 7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CoreFixture, StoredRecordWithoutBundleVersionReadsMinusOne) {
    Prefs().SetString(Constant::Pre_PlayerData, StoredRecord(10));
    BuildHub();
    EXPECT_EQ(PlayerData::Money(), 10);
    EXPECT_EQ(DataManager::CurrentAssetVersion(), -1);
}

TEST_F(CoreFixture, HiredStaffIsStored) {
    BuildHub();
    // Refers into the live record, so the hires below appear in the serialized text with no
    // further step.
    LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    r.HireWaiter(2);
    r.HireAutoChef();
    r.HireWaiter(7);  // no such line: nothing
    PlayerData back;
    ASSERT_TRUE(DataManager::DeserializePlayerData(PlayerData::SerializePlayerData(), back).ok);
    const LevelUpgradeData& stored = back.ListLevelUpdateData_[0];
    EXPECT_FALSE(stored.WaiterHired(1));
    EXPECT_TRUE(stored.WaiterHired(2));
    EXPECT_FALSE(stored.WaiterHired(3));
    EXPECT_FALSE(stored.WaiterHired(7));
    EXPECT_TRUE(stored.AutoChefHired());
}

TEST_F(CoreFixture, AnOlderRecordWithoutStaffLoadsWithNone) {
    // A record written before staff could be hired has none of the staff keys.
    std::string older = StoredRecord(10);
    // Each staff key is removed with the comma before it. The keys stand at the end of the level
    // record, after _MaxMoneyEarn, so the text stays valid JSON.
    older = std::regex_replace(older, std::regex(",\"_(Waiter[123]|AutoChef)Hired\":[0-9]+"), "");
    // Guards the test itself: if the values were written in a form the pattern misses, the record
    // would still have its staff keys and the test would prove nothing.
    ASSERT_EQ(older.find("Hired"), std::string::npos) << older;
    Prefs().SetString(Constant::Pre_PlayerData, older);
    BuildHub();
    EXPECT_EQ(PlayerData::Money(), 10);
    for (int line = 1; line <= 3; ++line)
        EXPECT_FALSE(PlayerData::CurrentLevelUpdateData().WaiterHired(line));
    EXPECT_FALSE(PlayerData::CurrentLevelUpdateData().AutoChefHired());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CoreFixture, MoneyMilestonesOnePerAssignment) {
    BuildHub();
    PlayerData::SetMoney(0);
    EXPECT_EQ(analytics->Count("MONEY_EARN_MILESTONE"), 0);

    // 3000 is past both 500 and 2500, but one assignment reports one milestone: the event carries
    // 500 and the next threshold becomes five times that, 2500.
    PlayerData::SetMoney(3000);
    auto events = analytics->Named("MONEY_EARN_MILESTONE");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(*events[0].Find("level"), AnalyticsParam::Int("level", 0));
    EXPECT_EQ(*events[0].Find("money"), AnalyticsParam::Float("money", 500));
    EXPECT_EQ(PlayerData::CurrentLevelUpdateData().MaxMoneyEarn_, 2500);

    // Setting the same amount again is enough to report the next milestone, 2500, and raise the
    // threshold to 12500. The third assignment is below that and reports nothing.
    PlayerData::SetMoney(3000);
    events = analytics->Named("MONEY_EARN_MILESTONE");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(*events[1].Find("money"), AnalyticsParam::Float("money", 2500));
    EXPECT_EQ(PlayerData::CurrentLevelUpdateData().MaxMoneyEarn_, 12500);

    PlayerData::SetMoney(3000);
    EXPECT_EQ(analytics->Count("MONEY_EARN_MILESTONE"), 2);
    EXPECT_EQ(PlayerData::Money(), 3000);
}

TEST_F(CoreFixture, FourStarsMakeOneStarLevel) {
    BuildHub();
    for (int i = 1; i <= 3; ++i) {
        PlayerData::CollectStar();
        EXPECT_EQ(PlayerData::Star(), i);
    }
    EXPECT_EQ(PlayerData::LevelStar(), 1);
    // The fourth star is turned into a level: the count goes back to 0 instead of showing 4, and
    // the star level rises from 1 to 2.
    PlayerData::CollectStar();
    EXPECT_EQ(PlayerData::LevelStar(), 2);
    EXPECT_EQ(PlayerData::Star(), 0);
}

TEST_F(CoreFixture, BonusMoneyBase) {
    BuildHub();
    const LevelConfig& config = DataManager::CurrentLeveConfig();
    const double unlock1 = config.Machine(1).UnlockPrice();
    const double unlock2 = config.Machine(2).UnlockPrice();
    const double unlock3 = config.Machine(3).UnlockPrice();
    LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    // The fourth part of the average is the desk's next process-time price, beside one price for
    // each of the three lines.
    const double desk = config.PayOffConfig().UpProcessDurationPrice(r);
    // In a new record no line has an upgrade, so each one counts with its unlock price.
    EXPECT_EQ(DataManager::GetAverageMoneyUpgrade(), (unlock1 + unlock2 + unlock3 + desk) * 0.25);

    // A cycle-time upgrade switches the line to its next income price (not its cycle-time price).
    r.BlenderLevelDuration_[0] = 1;
    // Set to a level other than 0 so that the price looked up belongs to the current income level
    // and not to the first row.
    r.BlenderLevelIncome_[0] = 2;
    const double next1 = config.Machine(1).CurrentIncomePrice(r);
    EXPECT_GT(next1, 0);
    EXPECT_EQ(DataManager::GetAverageMoneyUpgrade(), (next1 + unlock2 + unlock3 + desk) * 0.25);

    // Finished tracks stand in with fixed values; the desk's -1 is added as it is.
    const int lastIncomeRow = static_cast<int>(config.Machine(1).ListIncomeUpgrade_.size()) - 1;
    // Entries are line id - 1: lines 1..3 are entries 0..2.
    r.BlenderLevelIncome_ = {lastIncomeRow - 1, lastIncomeRow - 1, lastIncomeRow - 1, 0};
    r.BlenderLevelDuration_ = {1, 1, 1, 0};
    // One below the last row index, like the income levels above: at that level the price lookup
    // already answers -1, meaning there is nothing more to buy.
    r.PayOffDurationLevel_ = static_cast<int>(config.PayOffConfig().ListProcessUpgrade_.size()) - 2;
    ASSERT_EQ(config.Machine(3).CurrentIncomePrice(r), -1);
    ASSERT_EQ(config.PayOffConfig().UpProcessDurationPrice(r), -1);
    // The three lines count with 34041, 391888 and 71850000. With the desk's -1 the sum is
    // 72275928, and a quarter of it is 18068982.
    EXPECT_EQ(DataManager::GetAverageMoneyUpgrade(), (34041 + 391888 + 71850000 - 1) * 0.25);
}

TEST_F(CoreFixture, LevelRecordOperations) {
    BuildHub();
    LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    r.PayOffTaskCount_ = 2;
    // The counter is returned as it was before the step: 2 comes back while the field goes to 3.
    EXPECT_EQ(r.UpPayOffTaskCount(), 2);
    EXPECT_EQ(r.PayOffTaskCount_, 3);
    EXPECT_EQ(r.UpBelnder3TaskCount(), 0);
    EXPECT_EQ(r.Blender3TaskCount_, 1);
    // Afterwards the field holds the argument itself: it is the amount still to pay, not the
    // amount to take off.
    r.ReduceZone2UnlockMoney(12.5);
    r.ReduceBlender1UnlockMoney(0);
    EXPECT_EQ(r.Area2UnlockMoney_, 12.5);
    EXPECT_EQ(r.Blender1UnlockMoney_, 0);

    DataManager::LevelUpCurrentBlenderIncome(1);
    DataManager::LevelUpCurrentBlenderDuration(2);
    DataManager::LevelUpCurrentPayOffStaff(0);
    EXPECT_EQ(r.BlenderLevelIncome_, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(r.BlenderLevelDuration_, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(r.PayOffStaffLevel_, 1);
    // The live machine configuration reads the live record.
    EXPECT_EQ(DataManager::CurrentLeveConfig().Machine(2).CurrentLevel(), 1);

    // An empty name falls back to the ID, so the player is never left without one.
    PlayerData::ChangeName("");
    EXPECT_EQ(PlayerData::Name(), PlayerData::ID());
    PlayerData::ChangeName("Chef");
    EXPECT_EQ(PlayerData::Name(), "Chef");
}

}  // namespace
}  // namespace quill

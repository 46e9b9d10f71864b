/*
 * Loads player stats from the shipped JSON file and from broken ones written to the temp
 * directory. The broken ones check the contract of a failed `Load`: the error names the file and
 * the field, and the stats object passed in keeps its values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/combat/PlayerStatDatabase.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

TEST(PlayerStatDatabaseTest, ShippedStatsLoad) {
    PlayerStatDatabase stats;
    const engine::JsonResult result = PlayerStatDatabase::Load(PlayerStatDatabase::DefaultFile(), stats);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FLOAT_EQ(stats.bagCapacity, 20);
    EXPECT_GT(stats.moveSpeed, 0);
}

TEST(PlayerStatDatabaseTest, BadFilesNameTheFileAndTheFieldAndChangeNothing) {
    const fs::path file =
        fs::temp_directory_path() /
        ("quill_player_stats_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    struct Case {
        const char* text;
        const char* field;
    };
    // The rows cover a missing field, a wrong type and values outside their range. The bounds
    // differ by field: `bagCapacity` must be above 0, so 0 itself fails, while `critRate` accepts
    // both 0 and 100 and fails at 101.
    const Case cases[] = {
        {R"({"hp":1,"atk":1,"critRate":1,"critDmg":1,"bagCapacity":20})", "moveSpeed"},
        {R"({"hp":1,"atk":"x","critRate":1,"critDmg":1,"bagCapacity":20,"moveSpeed":3})", "atk"},
        {R"({"hp":-1,"atk":1,"critRate":1,"critDmg":1,"bagCapacity":20,"moveSpeed":3})", "hp"},
        {R"({"hp":1,"atk":1,"critRate":1,"critDmg":1,"bagCapacity":0,"moveSpeed":3})", "bagCapacity"},
        {R"({"hp":1,"atk":1,"critRate":1,"critDmg":1,"bagCapacity":100000000,"moveSpeed":3})",
         "field bagCapacity: 100000000 is out of range (above 0, at most 1000)"},
        {R"({"hp":1,"atk":1,"critRate":1,"critDmg":1,"bagCapacity":20,"moveSpeed":1e30})",
         "field moveSpeed: 1e+30 is out of range"},
        {R"({"hp":1e30,"atk":1,"critRate":1,"critDmg":1,"bagCapacity":20,"moveSpeed":3})", "field hp: 1e+30"},
        {R"({"hp":1,"atk":1,"critRate":101,"critDmg":1,"bagCapacity":20,"moveSpeed":3})",
         "field critRate: 101 is out of range (0 to 100)"},
    };
    for (const Case& c : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // `Load` reads it. Opening it again in the next round drops the former text.
        std::ofstream(file) << c.text;
        PlayerStatDatabase stats;
        // No row holds a speed of 7, so a loader that wrote fields before checking them all would
        // show up here, for instance with the 3 from the row with a bad `atk`.
        stats.moveSpeed = 7;
        const engine::JsonResult result = PlayerStatDatabase::Load(file, stats);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_NE(result.error.find(file.string()), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.field), std::string::npos) << result.error;
        EXPECT_FLOAT_EQ(stats.moveSpeed, 7);
    }
    fs::remove(file);
}

}  // namespace
}  // namespace quill

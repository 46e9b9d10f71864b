/*
 * Loads the missions file against a level's configuration and checks that good content is accepted
 * and bad content refused with a useful error. Bad files are assembled from JSON snippets in which
 * one task is wrong and the others keep a valid list, so the reported field can only come from
 * that task. The core content has to load first, because whether a milestone can be reached
 * depends on the level's upgrade rows.
 */
#include "game/progression/MissionContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"

#include "tests/support/TempPath.h"

namespace quill::test {
namespace {

class MissionContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        ASSERT_TRUE(loaded.ok) << loaded.error;
    }
    // The stream is a temporary that closes at the end of its statement, so the text is fully on
    // disk before the path is handed to Load.
    std::filesystem::path Write(const std::string& text) {
        const auto file = UniqueTempPath("quill_missions_test");
        std::ofstream(file) << text;
        return file;
    }
    // The list is pasted in as raw text, so a case can also pass a wrong length or a negative
    // level.
    static std::string Task(const std::string& levels) {
        return R"({"_StrHead": "Up to", "_ListLevel": )" + levels + "}";
    }
    static std::string File(const std::string& payment, const std::string& jelly = Task("[1, 2, 4, 6, 8]")) {
        return R"({"_PaymentMission": )" + payment + R"(, "_JellyMachineMission": )" + jelly +
               R"(, "_CaramelMachineMission": )" + Task("[1, 2, 4, 6, 8]") + R"(, "_IceCreamMission": )" +
               Task("[1, 2, 4, 6, 8]") + "}";
    }
    const LevelConfig& Level() const { return content.levels.front(); }

    CoreContent content;
};

TEST_F(MissionContentTest, TheShippedTasksLoadAndEachCanBeCompleted) {
    MissionContent missions;
    const engine::JsonResult loaded = MissionContent::Load(MissionContent::DefaultFile(), Level(), missions);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(missions.JellyMachineMission_.ListLevel_, (std::vector<int>{1, 2, 4, 6, 8}));
    EXPECT_EQ(missions.texts.taskRows.size(), 4u);
}

// A milestone may repeat the one before it, as in [1, 2, 3, 4, 4], but may not be lower. The desk
// list and the jelly list have different limits: 6 is out of reach for the desk, while jelly
// accepts 8 and refuses 9.
TEST_F(MissionContentTest, AMilestoneNoPurchaseReachesIsRefusedNamingTheField) {
    // The shipped desk's row 6 is priced -1: its process time is bought up to level 5 only.
    struct Case {
        // The JSON text itself, not a path; Write turns it into a file.
        std::string file;
        // A part of the expected error, with the index counted from zero: in [1, 2, 3, 4, 6] the
        // refused 6 is _ListLevel[4].
        std::string field;
    } cases[] = {
        {File(Task("[1, 2, 3, 4, 6]")), "field _PaymentMission._ListLevel[4]: 6 can never be reached"},
        {File(Task("[1, 2, 3, 4]")), "field _PaymentMission._ListLevel: needs 5 milestone levels, has 4"},
        {File(Task("[1, 3, 2, 4, 4]")), "field _PaymentMission._ListLevel[2]: 2 is below"},
        {File(Task("[1, 2, 3, 4, 4]"), Task("[1, 2, 4, 6, 9]")), "field _JellyMachineMission._ListLevel[4]"},
        {File(R"({"_ListLevel": [1, 2, 3, 4, 4]})"), "field _PaymentMission._StrHead: missing"},
        {File(Task("[1, 2, -3, 4, 4]")), "_PaymentMission._ListLevel"},
    };
    for (const Case& c : cases) {
        MissionContent missions;
        // A marker value: a failed load must leave the caller's missions as they were, not half
        // filled.
        missions.PaymentMission_.StrHead_ = "kept";
        const auto file = Write(c.file);
        const engine::JsonResult loaded = MissionContent::Load(file, Level(), missions);
        EXPECT_FALSE(loaded.ok) << c.file;
        EXPECT_NE(loaded.error.find(file.string()), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.field), std::string::npos) << loaded.error;
        EXPECT_EQ(missions.PaymentMission_.StrHead_, "kept");
    }
}

}  // namespace
}  // namespace quill::test

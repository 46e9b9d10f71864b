/*
 * Takes the shipped gameplay layout, spoils one value at a time and checks that the layout is
 * refused with an error that names the field. The fixture reads the shipped JSON afresh for each
 * test, and an edit is a text replacement written to a temporary file and loaded from there. One
 * test skips the text and runs the range check on a layout changed in memory. The cases depend on
 * their search texts standing in the shipped file exactly as written, so reformatting or retuning
 * that file can fail a test at the edit itself.
 */
#include "game/scenes/GameplayLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quill {
namespace {

namespace fs = std::filesystem;

/// The shipped layout's text, edited and written to a file of its own.
class LayoutFile : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test and has already set current_test_info() by
    // then, so the test's name can go into the path. Tests of this fixture running side by side
    // therefore write to different files.
    LayoutFile() {
        std::ifstream in(GameplayLayout::DefaultFile());
        std::stringstream text;
        text << in.rdbuf();
        shipped_ = text.str();
        file_ = fs::temp_directory_path() /
                ("quill_gameplay_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    }
    ~LayoutFile() override {
        // With an error_code, remove() reports a failure there instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove(file_, ignored);
    }

    /// Loads the shipped text with the first `from` replaced by `to`.
    engine::JsonResult LoadEdited(const std::string& from, const std::string& to, GameplayLayout& out) {
        // The edit works on a copy, so shipped_ stays as read and the next case in a table starts
        // from the shipped values again.
        std::string text = shipped_;
        const size_t at = text.find(from);
        // A search text that is not found fails the test without stopping it. The replacement is
        // then skipped, because replace() at npos throws std::out_of_range.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(file_, std::ios::trunc) << text;
        return GameplayLayout::Load(file_, out);
    }

    std::string shipped_;
    fs::path file_;
};

// Only the first match is replaced, so each search text carries its value as well as its key.
// "_Position" alone would reach one field, while [-5, 3.0], [-1.45, -1.35] and [-3.75, 8.55] pick
// the machine, its ingredient pad and an obstacle.
TEST_F(LayoutFile, OutOfRangeNumbersThatOnceBroughtTheGameDownAreErrorsNamingTheFileAndTheField) {
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    // The values push past both ends: the largest and smallest 32-bit int, 1e30, which a float
    // holds but an int cannot, and 0.0001 for a tile that is too small rather than too big.
    const Case cases[] = {
        {R"("_Count": 36)", R"("_Count": 100000000)", "_Lines[0]._Machine._Stack._Count"},
        {R"("_Columns": 6)", R"("_Columns": 2147483647)", "_Lines[0]._Machine._Stack._Columns"},
        {R"("_StartOrder": 1000)", R"("_StartOrder": 2147483647)", "_Lines[0]._Machine._Stack._StartOrder"},
        {R"("_StartOrder": 1000)", R"("_StartOrder": -2147483648)", "_Lines[0]._Machine._Stack._StartOrder"},
        {R"("_Step": [0.2, 0.16])", R"("_Step": [0.2, 2147483647])", "_Lines[0]._Machine._Stack._Step[1]"},
        {R"("_Position": [-5, 3.0])", R"("_Position": [2147483647, 3.0])", "_Lines[0]._Machine._Position[0]"},
        {R"("_Position": [-5, 3.0])", R"("_Position": [-5, -2147483648])", "_Lines[0]._Machine._Position[1]"},
        {R"("_Size": [1.8, 1.1])", R"("_Size": [1.8, 2147483647])", "_Lines[0]._Machine._Size[1]"},
        {R"("_Size": [1.8, 1.1])", R"("_Size": [-2147483648, 1.1])", "_Lines[0]._Machine._Size[0]"},
        {R"("_Input": [0, 1.8])", R"("_Input": [0, 1e30])", "_Lines[0]._Machine._Input[1]"},
        {R"("_Position": [-1.45, -1.35])", R"("_Position": [-2147483648, -1.35])",
         "_Lines[0]._Machine._IngredientPad._Position[0]"},
        {R"("_ChefStart": [0, -6.4])", R"("_ChefStart": [0, -2147483648])", "_ChefStart[1]"},
        {R"("_WorldSize": [16, 28])", R"("_WorldSize": [2147483647, 28])", "_WorldSize[0]"},
        {R"("_Tills": [[-0.7, 0.88])", R"("_Tills": [[-0.7, 2147483647])", "_CashDesk._Tills[0][1]"},
        {R"("_Size": [30, 24])", R"("_Size": [2147483647, 24])", "_Floors[0]._Size[0]"},
        {R"("_Tile": 2)", R"("_Tile": 0.0001)", "_Floors[0]._Tile"},
        {R"("_Trees": [[-1.7, 1.9])", R"("_Trees": [[-1.7, 1e30])", "_Lines[0]._Trees[0][1]"},
        {R"("_Position": [-3.75, 8.55])", R"("_Position": [-3.75, 1e30])", "_Obstacles[0]._Position[1]"},
        {R"("_Size": [0.8, 0.45])", R"("_Size": [0.8, -1e30])", "_Obstacles[0]._Size[1]"},
        {R"("_Scale": 1.0)", R"("_Scale": 1e30)", "_Obstacles[0]._Scale"},
        {R"("_OrthographicSize": 14)", R"("_OrthographicSize": 1e30)", "_Camera._OrthographicSize"},
        {R"("_SpawnTime": 2)", R"("_SpawnTime": 1e30)", "_SpawnTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        GameplayLayout layout;
        // The shipped file says 2 here, so 7 can only survive if the failed load left the caller's
        // layout alone.
        layout.SpawnTime_ = 7;
        const engine::JsonResult result = LoadEdited(c.from, c.to, layout);
        EXPECT_FALSE(result.ok);
        const std::string start = file_.string() + ": field " + c.field + ": ";
        // rfind() with position 0 can match only at the very start, which makes this a prefix
        // test: the path comes first, then the field.
        EXPECT_EQ(result.error.rfind(start, 0), 0u) << result.error;
        EXPECT_NE(result.error.find(" is out of range ("), std::string::npos) << result.error;
        EXPECT_FLOAT_EQ(layout.SpawnTime_, 7) << "nothing is kept on error";
    }
}

// The floor is 30 by 24, so a tile of 0.1 gives 30 / 0.1 = 300 by 24 / 0.1 = 240, or 72000 tiles.
// The message reports that count, unlike the plain range error that 0.0001 gets in the table
// above.
TEST_F(LayoutFile, AFloorOfTooManyTilesIsAnError) {
    GameplayLayout layout;
    const engine::JsonResult result = LoadEdited(R"("_Tile": 2)", R"("_Tile": 0.1)", layout);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind(file_.string() + ": field _Floors[0]._Tile: 300 x 240 tiles", 0), 0u)
        << result.error;
}

TEST(GameplayLayoutTest, TheRangesHoldForALayoutMadeInCodeAndTheShippedOneMeetsThem) {
    GameplayLayout layout;
    const engine::JsonResult loaded = GameplayLayout::Load(GameplayLayout::DefaultFile(), layout);
    // The shipped layout has to load first, or the failed check below could not be put down to the
    // one value changed in between.
    ASSERT_TRUE(loaded.ok) << loaded.error;
    layout.Lines_[2].Shelf_.Slots_.StartOrder_ = 2147483647;
    // Check takes the layout as it stands in memory; its first argument serves as the name at the
    // head of the error.
    const engine::JsonResult checked = GameplayLayout::Check("gameplay.json", layout);
    EXPECT_FALSE(checked.ok);
    EXPECT_EQ(
        checked.error.rfind("gameplay.json: field _Lines[2]._Shelf._Slots._StartOrder: 2147483647 is out", 0),
        0u)
        << checked.error;
}

}  // namespace
}  // namespace quill

namespace quill {
namespace {

// Errors are searched for anywhere in the message, so the file's path in front does not matter.
// The price case looks for the field's name alone, the others for the reason too.
TEST_F(LayoutFile, TheStaffSectionIsCheckedFieldByField) {
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    const Case cases[] = {
        {R"("_Currency": "Diamond")", R"("_Currency": "Gold")",
         R"(field _Staff._AutoChefPrice._Currency: must be "Money" or "Diamond", got "Gold")"},
        {R"("_BeginNode": "StaffMid")", R"("_BeginNode": "")",
         "field _Staff._BeginNode: must name a node of the walk graph"},
        {R"("_FarmNode": "StaffFarm1")", R"("_FarmNode": "")",
         "field _Staff._Lines[0]._FarmNode: must name a node of the walk graph"},
        {R"("_WaiterShelf": [-4.05, -0.95])", R"("_WaiterShelf": [-40, -0.95])",
         "field _Staff._Lines[0]._WaiterShelf: (-40, -0.95) lies outside the world"},
        {R"("_Price": 300)", R"("_Price": -5)", "_Staff._WaiterPrice._Price"},
    };
    for (const Case& c : cases) {
        GameplayLayout layout;
        const engine::JsonResult result = LoadEdited(c.from, c.to, layout);
        EXPECT_FALSE(result.ok) << c.to;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST_F(LayoutFile, ALayoutWithoutStaffHasNone) {
    GameplayLayout layout;
    // The search text starts with the comma before the key and spans the line break, so the cut
    // leaves no trailing comma. Closing with a single brace gives whole JSON because "_Staff" is a
    // key of the outermost object.
    const size_t at = shipped_.find(R"(,
  "_Staff")");
    // This must stop the test: substr(0, npos) would return the entire text, and the added brace
    // would break it for a different reason.
    ASSERT_NE(at, std::string::npos);
    const std::string text = shipped_.substr(0, at) + "\n}\n";
    std::ofstream(file_, std::ios::trunc) << text;
    const engine::JsonResult result = GameplayLayout::Load(file_, layout);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(layout.Staff_.Lines_.empty());
}

}  // namespace
}  // namespace quill

/*
 * Checks that the shipped configuration loads and meets the rules the first level depends on, and
 * that a damaged copy is refused with an error a content editor can act on. The first test reads
 * the real files. The others use a temporary copy, change or remove one thing in it, load it and
 * compare the error text. Where a loop runs many cases, the copy is restored before each one.
 */
#include "game/core/CoreContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Random.h"
#include "game/core/ContentDir.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

TEST(CoreContentTest, ShippedLevelFitsTheFirstLoop) {
    CoreContent content;
    const engine::JsonResult result = CoreContent::Load(ContentDir(), content);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(content.levels.size(), 1u);
    const LevelConfig& level = content.levels[0];
    ASSERT_EQ(level.ListFunctionalAreaConfig().size(), 4u);
    // The shipped level has -1 as its next level, which comes out as a null pointer.
    EXPECT_EQ(level.NextLevel(content.levels), nullptr);

    for (int line = 1; line <= 3; ++line) {
        SCOPED_TRACE(line);
        const FunctionalAreaConfig& m = level.Machine(line);
        EXPECT_EQ(m.ID(), std::to_string(line));
        EXPECT_GE(m.ListIncomeUpgrade_.size(), 8u);
        EXPECT_GE(m.ListProductUpgrade_.size(), 4u);
        // A price of -1 marks the last row: there is nothing further to buy from it.
        EXPECT_EQ(m.ListIncomeUpgrade_.back().Price_, -1);
        EXPECT_EQ(m.ListProductUpgrade_.back().Price_, -1);
        // Starts at 2 because row 0 holds the unlock price, which does not follow the growth rule:
        // for the jelly blender it is 150, and row 1 costs 60. The closing -1 row is left out too.
        // Writing i + 1 < size avoids a subtraction that would wrap round on an empty list.
        for (size_t i = 2; i + 1 < m.ListIncomeUpgrade_.size(); ++i) {
            EXPECT_GT(m.ListIncomeUpgrade_[i].Price_, 1.5 * m.ListIncomeUpgrade_[i - 1].Price_)
                << "row " << i;
        }
    }
    // The tutorial pays the first machine and the first farm zone (both priced by machine 1)
    // out of the starting money.
    EXPECT_LE(2 * level.Machine(1).UnlockPrice(), 400);
    // With the first machine at 150, the two tutorial purchases above take 300 of the 400. Later
    // machines must cost more, so that they open in order.
    EXPECT_LT(level.Machine(1).UnlockPrice(), level.Machine(2).UnlockPrice());
    EXPECT_LT(level.Machine(2).UnlockPrice(), level.Machine(3).UnlockPrice());
    EXPECT_EQ(level.PayOffConfig().ListProcessUpgrade_.back().Price_, -1);

    EXPECT_FLOAT_EQ(content.gameConfig.TimeLoadingMin_, 3.0f);
    EXPECT_EQ(content.spriteConfig.ProductSprite(2), "Product_2");
    EXPECT_EQ(content.spriteConfig.ProductSprite(4), "");  // the list's length: nothing
    EXPECT_EQ(content.spriteConfig.IngredientSprite(-1), "");
    // Stops the test on a null pointer, because the next lines dereference it.
    ASSERT_NE(content.spriteConfig.TreeSprite(1), nullptr);
    EXPECT_EQ(content.spriteConfig.TreeSprite(1)->GetSprite(7), "Tree_2");  // 3 pictures, 7 hit points
    // The lowest picture belongs to 0, while values above the last picture stay on the last one.
    EXPECT_EQ(content.spriteConfig.TreeSprite(1)->GetSprite(0), "Tree_0");
    // An unknown tree gives a null pointer, whereas an unknown product or ingredient gives an
    // empty name.
    EXPECT_EQ(content.spriteConfig.TreeSprite(9), nullptr);
}

/// A copy of the shipped content in a fresh temporary folder, with one file's text edited.
class BrokenContent : public ::testing::Test {
  protected:
    BrokenContent() {
        // The random part of the name keeps runs apart, and working on a copy keeps the edits out
        // of the shipped files.
        dir_ = fs::temp_directory_path() /
               ("quill_core_content_" + std::to_string(engine::Random(std::random_device{}()).NextU32()));
        fs::create_directories(dir_);
        fs::copy(ContentDir() / "config", dir_ / "config", fs::copy_options::recursive);
    }
    ~BrokenContent() override {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not end the program from inside a destructor.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    /// Replaces the first `from` in config/`file` by `to`.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = dir_ / "config" / file;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const size_t at = s.find(from);
        // Fails when the shipped text no longer contains `from`; otherwise the file would stay
        // intact and the case would test nothing. The assertion leaves Edit but not the test that
        // called it.
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        s.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the new text is on disk
        // before the load.
        std::ofstream(path, std::ios::trunc) << s;
    }

    std::string LoadError() {
        CoreContent content;
        const engine::JsonResult result = CoreContent::Load(dir_, content);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_FALSE(result.ok);
        // A failed load must hand nothing back, not even the levels it had read before the error.
        EXPECT_TRUE(content.levels.empty());
        return result.error;
    }

    fs::path dir_;
};

// One edit to a shipped file and what the error must say about it. The first table looks for
// `field` anywhere in the error, the second expects it directly after the file's path.
struct Breakage {
    const char* file;
    const char* from;
    const char* to;
    const char* field;
    const char* named = nullptr;  ///< The file the error names, when not the edited one.
};

TEST_F(BrokenContent, ErrorNamesFileAndField) {
    // Some fields appear twice because they have two rules. An _ID of "1a" is not a number, while
    // "2" is one but does not belong to the first machine. A version address with an unsupported
    // scheme is an error in itself, while a valid one without a base address is reported on the
    // base address.
    const Breakage cases[] = {
        {"levels/level_0.json", ", \"machines/icecream_blender.json\"", "", "_ListFunctionalAreaConfig"},
        {"levels/level_0.json", "\"machines/caramel_blender.json\"", "\"\"", "_ListFunctionalAreaConfig[2]"},
        {"levels/level_0.json", "machines/caramel_blender.json", "machines/missing.json",
         "_ListFunctionalAreaConfig[2]", "missing.json"},
        {"levels/level_0.json", "\"_NextLevel\": -1", "\"_NextLevel\": 3", "_NextLevel"},
        {"levels/level_0.json", "\"_PayOffConfig\": \"paydesks/cash_desk.json\"", "\"_PayOffConfig\": \"\"",
         "_PayOffConfig"},
        {"machines/jelly_blender.json", "\"_ID\": \"1\"", "\"_ID\": \"1a\"", "_ID"},
        {"machines/jelly_blender.json", "\"_ID\": \"1\"", "\"_ID\": \"2\"", "_ID"},
        {"machines/jelly_blender.json", "\"_IngredientsPerProduct\": 3", "\"_IngredientPerProduct\": 3",
         "_IngredientsPerProduct"},
        {"machines/caramel_blender.json", "\"_ListIncomeUpgrade\"", "\"_ListIncomeUpgradeOld\"",
         "_ListIncomeUpgrade"},
        {"machines/icecream_blender.json", "\"_Duration\": 2.8", "\"_Duration\": 0",
         "_ListProductUpgrade[2]._Duration"},
        {"machines/icecream_blender.json", "\"_Income\": 160", "\"_Income\": \"160\"",
         "_ListIncomeUpgrade[0]._Income"},
        {"paydesks/cash_desk.json", "\"_ListStaffUpgrade\"", "\"_Staff\"", "_ListStaffUpgrade"},
        {"game.json", "\"#FDAF2F\"", "\"#FDAF2\"", "_ClrTabOn"},
        {"game.json", "\"_ProductionMotionTime\": 0.5", "\"_ProductionMotionTime\": 0",
         "_ProductionMotionTime"},
        {"sprites.json", ", \"Product_3\"", "", "_ListProductSprite"},
        {"sprites.json", "\"_SprPlay\": \"Icon_Play\"", "\"_SprPlay\": \"\"", "_SprPlay"},
        {"sprites.json", "\"Tree_1\"", "\"Tree_01\"", "_ListTreeSprite[1]._ListTreeSprite[1]"},
        {"machines/jelly_blender.json", "\"Blender_1\"", "\"Blender_One\"", "_ImgMachineIcon"},
        {"levels.json", "\"levels/level_0.json\"", "", "_ListLevelConfigData"},
        {"tracking.json", "\"6\"", "\"six\"", "_LocationKeys"},
        {"bundles.json", "\"_AssetBundleVerURL\": \"\"", "\"_AssetBundleVerURL\": \"ftp://x/v\"",
         "_AssetBundleVerURL"},
        {"bundles.json", "\"_AssetBundleVerURL\": \"\"", "\"_AssetBundleVerURL\": \"http://x/v\"",
         "_BaseAssetBundleURL"},
        {"bundles.json", "\"AssetBundles\"", "\"../elsewhere\"", "_FolderName"},
        {"bundles.json", "\"AssetBundles\"", "\"\"", "_FolderName"},
    };
    for (const Breakage& b : cases) {
        SCOPED_TRACE(std::string(b.file) + ": " + b.to);
        // The configuration is copied afresh, so an edit from the previous case cannot cause this
        // one's error.
        fs::remove_all(dir_ / "config");
        fs::copy(ContentDir() / "config", dir_ / "config", fs::copy_options::recursive);
        Edit(b.file, b.from, b.to);
        const std::string error = LoadError();
        // For the reference to missing.json the error must name that file, not the level file in
        // which the reference was changed.
        const std::string file = fs::path(b.named ? b.named : b.file).filename().string();
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(b.field), std::string::npos) << error;
    }
}

TEST_F(BrokenContent, ANumberOutOfItsRangeIsAnErrorNamingTheFileAndTheField) {
    // Edit changes the first match, and this fixes the row in the expected field: the jelly
    // blender's price 150 is in row 0 and 60 in row 1. Limits can be open or closed: a duration of
    // 0 is refused because the range is above 0. For prices, -1 is allowed as the end mark, but
    // -0.5 is not.
    const Breakage cases[] = {
        // Held the loading screen for ever.
        {"game.json", "\"_TimeLoadingMin\": 3", "\"_TimeLoadingMin\": 1e30",
         "field _TimeLoadingMin: 1e+30 is out"},
        {"game.json", "\"_TimeLoadingMin\": 3", "\"_TimeLoadingMin\": -1",
         "field _TimeLoadingMin: -1 is out"},
        {"game.json", "\"_ServiceTime\": 0.2", "\"_ServiceTime\": 0", "field _ServiceTime: 0 is out"},
        {"game.json", "\"_PanelMoveTime\": 0.15", "\"_PanelMoveTime\": 1e300",
         "field _PanelMoveTime: 1e+300"},
        {"game.json", "\"_TotalLevel\": 1", "\"_TotalLevel\": 0", "field _TotalLevel: 0 is out"},
        {"game.json", "\"_ObjMoneyScale\": 0.3696", "\"_ObjMoneyScale\": -1", "field _ObjMoneyScale: -1"},
        {"levels/level_0.json", "\"_Level\": 0", "\"_Level\": -2147483648",
         "field _Level: -2147483648 is out"},
        {"machines/jelly_blender.json", "\"_IngredientsPerProduct\": 3",
         "\"_IngredientsPerProduct\": 100000000", "field _IngredientsPerProduct: 100000000 is out"},
        {"machines/jelly_blender.json", "\"_Income\": 5", "\"_Income\": 1e300",
         "field _ListIncomeUpgrade[0]._Income: 1e+300 is out"},
        {"machines/jelly_blender.json", "\"_Price\": 60", "\"_Price\": -0.5",
         "field _ListIncomeUpgrade[1]._Price: -0.5 is neither -1"},
        {"machines/jelly_blender.json", "\"_Price\": 150", "\"_Price\": -2147483648",
         "field _ListIncomeUpgrade[0]._Price: -2147483648 is out"},
        {"machines/jelly_blender.json", "\"_ResourceType\": 1", "\"_ResourceType\": 9",
         "field _ListIncomeUpgrade[3]._ListReward[0]._ResourceType: 9 is out of range (0 to 5)"},
        {"machines/jelly_blender.json", "\"_Duration\": 3.0", "\"_Duration\": 1e30",
         "field _ListProductUpgrade[0]._Duration: 1e+30 is out"},
        {"machines/jelly_blender.json", "\"_RequiredLevel\": 0", "\"_RequiredLevel\": 2147483647",
         "field _ListProductUpgrade[0]._Require._RequiredLevel: 2147483647 is out"},
        {"paydesks/cash_desk.json", "\"_StaffCount\": 2", "\"_StaffCount\": 2147483647",
         "field _ListStaffUpgrade[2]._StaffCount: 2147483647 is out"},
        // Read as a 32-bit integer by the staff panel.
        {"paydesks/cash_desk.json", "\"_Price\": 25", "\"_Price\": 1e12",
         "field _ListStaffUpgrade[2]._Price: 1000000000000 is out"},
        {"paydesks/cash_desk.json", "\"_Duration\": 1.2", "\"_Duration\": 0",
         "field _ListProcessUpgrade[0]._Duration: 0 is out of range (above 0, at most 3600)"},
    };
    for (const Breakage& b : cases) {
        SCOPED_TRACE(std::string(b.file) + ": " + b.to);
        fs::remove_all(dir_ / "config");
        fs::copy(ContentDir() / "config", dir_ / "config", fs::copy_options::recursive);
        Edit(b.file, b.from, b.to);
        const std::string error = LoadError();
        // Stricter than the test before: the full path, a colon and the field must open the
        // message.
        const std::string start = (dir_ / "config" / b.file).string() + ": " + b.field;
        // With a start position of 0, rfind tries index 0 alone, so this is a test for a prefix.
        EXPECT_EQ(error.rfind(start, 0), 0u) << error;
    }
}

TEST_F(BrokenContent, AMissingFileIsNamedAndSaidToBeMissing) {
    fs::remove(dir_ / "config" / "machines" / "caramel_blender.json");
    const std::string error = LoadError();
    EXPECT_NE(error.find("caramel_blender.json: cannot open: no such file"), std::string::npos) << error;
    // The error also has to say which file refers to the missing one, because that is where a
    // wrong name would be corrected.
    EXPECT_NE(error.find("(named by "), std::string::npos) << error;
}

TEST_F(BrokenContent, TextThatIsNotJsonNamesTheFile) {
    // Takes out the first opening brace, so the text no longer starts with an object and fails in
    // the parser, before any field is looked at.
    Edit("paydesks/cash_desk.json", "{", "");
    const std::string error = LoadError();
    EXPECT_NE(error.find("cash_desk.json"), std::string::npos) << error;
    // A syntax error has no field to name, so the message has to give a line instead.
    EXPECT_NE(error.find("line"), std::string::npos) << error;
}

}  // namespace
}  // namespace quill

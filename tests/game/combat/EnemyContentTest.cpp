/*
 * Checks how enemy kinds are read from zone files and held to their ranges, and how the two drop
 * texts inside them are parsed. The shipped zone files must load whole; the error tests take the
 * first of them, spoil one piece of text and expect a message naming the file and the field. Kinds
 * built in code go through the same range checks with CheckKind. DropStrings is also tested alone,
 * since its rules decide what dropAmount and specialDrop may contain.
 */
#include "game/combat/EnemyContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/combat/DropStrings.h"
#include "game/core/ContentDir.h"

namespace quill {
namespace {

// A file that cannot be opened gives an empty string here; the Replace that follows then fails
// because it finds nothing to replace.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// `text` with the first occurrence of `from` replaced by `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // Without this check, a shipped value that had changed would leave the text unspoiled, and the
    // test would fail later with a misleading message.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(EnemyContent, TheShippedZonesLoadWithDistinctPicturesAndTheirLinesIngredients) {
    std::set<std::string> sprites;
    for (int zone = 1; zone <= 3; ++zone) {
        EnemyKinds kinds;
        const engine::JsonResult loaded = EnemyContent::LoadZone(EnemyContent::DefaultZoneFile(zone), kinds);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        for (const auto* kind : {kinds.normal.get(), kinds.golden.get(), kinds.merchant.get()}) {
            ASSERT_NE(kind, nullptr);
            // Zone number and ingredient id go together: the three kinds of zone 2 all drop
            // ingredient 2.
            EXPECT_EQ(kind->IngredientID(), zone);
            sprites.insert(kind->sprite);
        }
    }
    // Three zones with three kinds each make nine names; a picture used twice would shrink the set
    // below 9.
    EXPECT_EQ(sprites.size(), 9u);
    // A zone number without a file gives an empty path.
    EXPECT_TRUE(EnemyContent::DefaultZoneFile(4).empty());
}

struct BadField {
    const char* from;
    const char* to;
    const char* error;  ///< What the message must contain after the file's name.
};

class EnemyContentErrors : public ::testing::TestWithParam<BadField> {};

TEST_P(EnemyContentErrors, NameTheFileAndTheField) {
    const BadField& c = GetParam();
    const std::string shipped = ReadText(EnemyContent::DefaultZoneFile(1));
    EnemyKinds kinds;
    const engine::JsonResult result =
        EnemyContent::ParseZone(Replace(shipped, c.from, c.to), "jelly.json", kinds);
    ASSERT_FALSE(result.ok);
    // Searching backward from position 0 can match only at the very start, so this is a test that
    // the message begins with the file's name.
    EXPECT_EQ(result.error.rfind("jelly.json: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    // The output must stay empty even when the error lies in the golden or merchant kind, after
    // the normal one has been read.
    EXPECT_EQ(kinds.normal, nullptr) << "nothing comes out of a bad file";
}

// Each row spoils only the first match in the file, which is why a text such as "2-4" is reported
// under normal. List entries are numbered from 0, so the trailing comma in "Diamond_1_2," makes an
// empty entry reported as specialDrop[1]. Rates are checked one by one and as a sum: raising
// BuffAtk from 15 to 85 adds 70 and brings the total to 110.
INSTANTIATE_TEST_SUITE_P(
    Fields, EnemyContentErrors,
    ::testing::Values(
        BadField{"\"hp\": 300", "\"hp\": 0", "field normal.hp: 0 is out of range (above 0"},
        BadField{"\"hp\": 300", "\"hp\": \"lots\"", "field normal.hp: expected number"},
        BadField{"\"hp\": 900", "\"hp\": 1e300", "field golden.hp: 1e+300 is out of range"},
        BadField{"\"atk\": 5,", "\"atk\": -1,", "field normal.atk: -1 is out of range (0 to"},
        BadField{"\"duration\": 2.5", "\"duration\": 0", "field normal.duration: 0 is out of range"},
        BadField{"\"idleTime\": 1.2", "\"idleTime\": 99999",
                 "field normal.idleTime: 99999 is out of range (above 0, at most 3600)"},
        BadField{"\"msNormal\": 1.1", "\"msNormal\": -2", "field normal.msNormal: -2 is out of range"},
        BadField{"\"msNormal\": 1.1, ", "", "field normal.msNormal: missing"},
        BadField{"\"atkStageDuration\": 0.5", "\"atkStageDuration\": 0", "field normal.atkStageDuration"},
        BadField{"\"Neutral\"", "\"Angry\"", "field normal.enemyBehaviorType: \"Angry\" is not"},
        BadField{"\"2-4\"", "\"4-2\"", "field normal.dropAmount: min 4 is above max 2"},
        BadField{"\"2-4\"", "\"2-\"", "field normal.dropAmount: max is missing"},
        BadField{"\"2-4\"", "\"2-500\"", "field normal.dropAmount: max 500 is above 100"},
        BadField{"\"2-4\"", "\"24\"", "field normal.dropAmount: \"24\" is not two numbers"},
        BadField{"\"Diamond_1_2\"", "\"Diamond_1\"",
                 "field normal.specialDrop[0]: \"Diamond_1\" is not kind_amount_rate"},
        BadField{"\"Diamond_1_2\"", "\"Diamond_1_2,\"", "field normal.specialDrop[1]"},
        BadField{"\"Diamond_1_2\"", "\"Gems_1_2\"", "field normal.specialDrop[0]: kind \"Gems\""},
        BadField{"\"Diamond_1_2\"", "\"Diamond_1_101\"",
                 "field normal.specialDrop[0]: rate 101 is above 100"},
        BadField{"BuffAtk_20_15,", "BuffAtk_20_85,", "field golden.specialDrop: the rates add up to 110"},
        BadField{"\"_IngredientID\": 1", "\"_IngredientID\": 4",
                 "field normal._IngredientID: 4 is out of range (1 to 3)"},
        BadField{"\"Monster_Jelly\"", "\"Monster_Nope\"",
                 "field normal.sprite: \"Monster_Nope\" is not a sprite"},
        BadField{"\"merchant\"", "\"trader\"", "field merchant: missing"},
        BadField{"{", "{{", "jelly.json: line 1"}));

TEST(EnemyContent, AKindMadeInCodeIsHeldToTheSameRanges) {
    EnemyDatabase kind;
    // A default-made kind already passes, so each error below comes only from the field that was
    // changed.
    EXPECT_TRUE(EnemyContent::CheckKind("code", "normal", kind).ok);
    kind.msStress = 0;
    EXPECT_EQ(EnemyContent::CheckKind("code", "normal", kind).error,
              "code: field normal.msStress: 0 is out of range (above 0, at most 100)");
    // Puts msStress back in range first, so that the next error can only be about the behaviour
    // type.
    kind.msStress = 4;
    // The cast makes a value that names no behaviour; a file cannot hold it, since there the type
    // is read as a word.
    kind.enemyBehaviorType = static_cast<EnemyBehaviorType>(7);
    EXPECT_NE(EnemyContent::CheckKind("code", "golden", kind).error.find("field golden.enemyBehaviorType"),
              std::string::npos);
}

TEST(EnemyContent, AMissingFileIsNamed) {
    EnemyKinds kinds;
    const engine::JsonResult result =
        EnemyContent::LoadZone(ContentDir() / "enemies" / "nowhere.json", kinds);
    ASSERT_FALSE(result.ok);
    EXPECT_NE(result.error.find("nowhere.json"), std::string::npos) << result.error;
}

TEST(DropStrings, ParseTheTwoDropTexts) {
    // Starts from -1, which the text cannot give, so the values checked below must have been
    // written by the parser.
    int min = -1;
    int max = -1;
    std::string error;
    EXPECT_TRUE(DropStrings::ParseDropAmount("3-6", min, max, error));
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max, 6);
    // The form is strict: just two unsigned numbers with one dash and no spaces. 3-99999999999 is
    // refused because the number does not fit an int.
    for (const char* bad : {"", "-", "3", "3-6-7", " 3-6", "+3-6", "3-99999999999", "a-b"}) {
        EXPECT_FALSE(DropStrings::ParseDropAmount(bad, min, max, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(min, 3) << "untouched on failure";

    SpecialDrop drop;
    EXPECT_TRUE(DropStrings::ParseSpecialDrop("Money_250_40", drop, error));
    EXPECT_EQ(drop.kind, "Money");
    EXPECT_EQ(drop.amount, 250);
    EXPECT_EQ(drop.rate, 40);
    // Exactly three parts are needed, the kind may not be empty, and the amount and rate must be
    // plain numbers without a sign.
    for (const char* bad : {"", "Money", "Money_1", "_1_2", "Money_1_2_3", "Money_-1_2", "Money_1_x"}) {
        EXPECT_FALSE(DropStrings::ParseSpecialDrop(bad, drop, error)) << bad;
    }
    EXPECT_TRUE(DropStrings::SplitEntries("").empty());
    // Empty pieces between commas are kept, so a,,b gives three entries and a stray comma can be
    // reported; a wholly empty text gives none.
    EXPECT_EQ(DropStrings::SplitEntries("a,,b").size(), 3u);
}

}  // namespace
}  // namespace quill

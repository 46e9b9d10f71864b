/*
 * Tests the mapping between C++ records and JSON text. A record lists its keys and members once in
 * a Fields template, and Json hands that template a visitor to write, read or check ranges. Two
 * sample records drive the tests: LevelData covers the supported value types, Ranged the limits on
 * numbers. Reads are checked both for the values they store and for the error they report, which
 * gives a line and column for bad syntax and a field path for a bad value; a failed read must
 * leave the record as it was.
 */
#include "engine/storage/Json.h"

#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Json;
using engine::JsonResult;

// Stored in JSON as its number, Fruit 0 to Fish 2, so reordering the names would change what
// existing text means.
enum class Kind { Fruit, Meat, Fish };

struct Upgrade {
    int Level_ = 0;
    float Cost_ = 0.0f;
    std::string Name_;

    // One template serves each visitor, so a key and its member are paired in a single place. The
    // order of the calls is the order of the keys in the output.
    template <class V>
    void Fields(V& v) {
        v("_Level", Level_);
        v("_Cost", Cost_);
        v("_Name", Name_);
    }
    bool operator==(const Upgrade&) const = default;
};

// Declared out of alphabetical order on purpose: output must follow the declaration.
struct LevelData {
    int Money_ = 5;
    bool Unlocked_ = false;
    std::int64_t Total_ = 0;
    double Ratio_ = 0.5;
    std::string Title_ = "start";
    Kind Kind_ = Kind::Fruit;
    unsigned Visits_ = 0;
    Upgrade Best_;
    std::vector<Upgrade> List_;
    std::vector<float> Speeds_;
    std::vector<bool> Flags_;
    std::vector<std::vector<int>> Grid_;
    std::map<std::string, int> Stock_;

    template <class V>
    void Fields(V& v) {
        v("_Money", Money_);
        v("_Unlocked", Unlocked_);
        v("_Total", Total_);
        v("_Ratio", Ratio_);
        v("_Title", Title_);
        v("_Kind", Kind_);
        v("_Visits", Visits_);
        v("_Best", Best_);
        v("_List", List_);
        v("_Speeds", Speeds_);
        v("_Flags", Flags_);
        v("_Grid", Grid_);
        v("_Stock", Stock_);
    }
    bool operator==(const LevelData&) const = default;
};

/// Fields with ranges, nested and in lists, as content files declare them.
struct Ranged {
    struct Inner {
        int Count_ = 1;
        template <class V>
        void Fields(V& v) {
            // Between includes both ends: 1 and 1000 are accepted, 0 is refused.
            v("_Count", Count_, engine::JsonRange::Between(1, 1000));
        }
    };
    int Count_ = 1;
    float Time_ = 1;
    std::vector<float> Point_{0, 0};
    std::vector<std::vector<float>> Points_;
    Kind Kind_ = Kind::Fruit;
    Inner Inner_;
    std::vector<Inner> Inners_;

    template <class V>
    void Fields(V& v) {
        v("_Count", Count_, engine::JsonRange::Between(1, 1000));
        // Above leaves out the lower end but keeps the upper one: 0 is refused, 60 is accepted.
        v("_Time", Time_, engine::JsonRange::Above(0, 60));
        v("_Point", Point_, engine::JsonRange::Between(-1000, 1000));
        // A range on a list applies to the numbers inside it, however deep. In [[0, 0], [0, -2]]
        // the -2 is refused and reported as _Points[1][1].
        v("_Points", Points_, engine::JsonRange::Between(-1, 1));
        v("_Kind", Kind_, engine::JsonRange::Between(0, 2));
        v("_Inner", Inner_);
        v("_Inners", Inners_);
    }
};

// Gives each member a value other than its default, so that one forgotten in LevelData::Fields
// makes the round trip fail. NaN would not do here, since it is unequal to itself and the records
// are compared with ==.
LevelData Filled() {
    LevelData d;
    d.Money_ = -42;
    d.Unlocked_ = true;
    // This needs 63 bits, more than a double holds exactly, so a path through double would change
    // it.
    d.Total_ = std::numeric_limits<std::int64_t>::max();
    d.Ratio_ = 1.0 / 3.0;
    d.Title_ = "Caf\xC3\xA9 \"quoted\"\n\ttab \\ slash";
    d.Kind_ = Kind::Fish;
    // Above the largest int, 2147483647, but within unsigned: reading through int would fail.
    d.Visits_ = 4000000000u;
    d.Best_ = {3, 12.5f, "best"};
    d.List_ = {{1, 0.1f, "a"}, {2, 1e-30f, "b"}};
    // Values at the edges of float: the largest, the smallest normal and the smallest denormal.
    // 16777217 is 2^24 + 1, which a float already rounds to 16777216, so that is what must come
    // back.
    d.Speeds_ = {0.1f,  1.0f / 3.0f, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                 -0.0f, 16777217.0f};
    d.Flags_ = {true, false, true};
    d.Grid_ = {{1, 2}, {}, {3}};
    d.Stock_ = {{"zeta", 1}, {"alpha", 2}};
    return d;
}

TEST(JsonTest, WritesCompactTextInDeclarationOrder) {
    LevelData d;
    d.List_ = {{1, 0.1f, "a"}};
    d.Speeds_ = {0.1f, 2.0f};
    // Floats get their shortest exact form and keep a fraction: 0.1f is written 0.1, not the
    // longer digits of its double value, and 2.0f is written 2.0, not 2.
    EXPECT_EQ(
        Json::Write(d),
        R"({"_Money":5,"_Unlocked":false,"_Total":0,"_Ratio":0.5,"_Title":"start","_Kind":0,"_Visits":0,)"
        R"("_Best":{"_Level":0,"_Cost":0.0,"_Name":""},"_List":[{"_Level":1,"_Cost":0.1,"_Name":"a"}],)"
        R"("_Speeds":[0.1,2.0],"_Flags":[],"_Grid":[],"_Stock":{}})");
}

TEST(JsonTest, RoundTripKeepsEveryValueExactly) {
    const LevelData original = Filled();
    for (int indent : {-1, 2}) {
        LevelData read;
        JsonResult result = Json::Read(Json::Write(original, indent), read);
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(read, original);
    }
}

TEST(JsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    LevelData d;
    d.List_ = {{9, 9.0f, "default list"}};
    ASSERT_TRUE(Json::Read(R"({"_Best":{"_Name":"only name"},"_Unknown":[1,2],"_Total":3.0})", d));
    EXPECT_EQ(d.Money_, 5);
    EXPECT_EQ(d.Title_, "start");
    EXPECT_EQ(d.Total_, 3);  // a whole number written as 3.0 is still an integer
    EXPECT_EQ(d.Best_, (Upgrade{0, 0.0f, "only name"}));
    EXPECT_EQ(d.List_.size(), 1u);

    ASSERT_TRUE(Json::Read(R"({"_List":[{"_Level":2}]})", d));  // a list that is present replaces the field
    // The new element starts from a default Upgrade, not from the old element at its index: cost 9
    // and "default list" are gone although the text gives just a level.
    EXPECT_EQ(d.List_, (std::vector<Upgrade>{{2, 0.0f, ""}}));
}

TEST(JsonTest, BadTextAndWrongTypesAreReportedAndLeaveTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Columns count from 1 and mark where parsing stopped, not where the bad part began. In the
    // trailing-text case the word starts at column 14, but "tr" could still be the start of true,
    // so the error falls on the "a" at column 16. For 1e400 it falls on the number's last digit.
    const Case cases[] = {
        {"", "line 1, column 1: "},
        {R"({"_Money": })", "line 1, column 12: syntax error"},
        {"{\n\"_Money\": 1,\n\"_Title\": \"x\" \"y\"\n}", "line 3, column"},
        {R"({"_Money":1} trailing)", "line 1, column 16: "},
        {R"([1,2])", "top level: expected object, got array"},
        {R"({"_Money":"abc"})", "field _Money: expected integer, got string"},
        {R"({"_Money":3.5})", "field _Money: expected integer, got number"},
        {R"({"_Money":3000000000})", "field _Money: integer out of range"},
        {R"({"_Visits":-1})", "field _Visits: expected integer of 0 or more, got number"},
        {R"({"_Unlocked":1})", "field _Unlocked: expected true or false, got number"},
        {R"({"_Ratio":null})", "field _Ratio: expected number, got null"},
        {R"({"_Speeds":[1,1e300]})", "field _Speeds[1]: number out of range"},
        {R"({"_Title":7})", "field _Title: expected string, got number"},
        {R"({"_Money":1,"_List":[{"_Level":1},{"_Level":"x"}]})", "field _List[1]._Level: expected integer"},
        {R"({"_List":{}})", "field _List: expected array, got object"},
        {R"({"_Best":[]})", "field _Best: expected object, got array"},
        {R"({"_Stock":{"a":1,"b":true}})", "field _Stock.b: expected integer, got boolean"},
        {R"({"_Grid":[[1],[2,"3"]]})", "field _Grid[1][1]: expected integer"},
        {"{\"_Title\":\"\xFF\"}", "line 1"},
        {R"({"_Ratio": 1e400})", "line 1, column 16: number overflow parsing '1e400'"},
    };
    const LevelData original = Filled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from a filled record to catch partial reads. In the case with "_Money":1 and a
        // bad _List[1], the money is valid and comes first, yet it must still be -42 afterwards.
        LevelData d = original;
        JsonResult result = Json::Read(c.text, d);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find("exception"), std::string::npos)
            << "the library's wording: " << result.error;
        EXPECT_EQ(d, original);
    }
}

TEST(JsonTest, ANumberOutsideItsFieldsRangeFailsTheReadNamingTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The type is checked before the range, so "many" and 2.5 report the type. A whole number too
    // big for int, such as 1e30, reports the field's range instead of the plain "integer out of
    // range" of a field without one. A float cannot hold 2147483647 exactly, yet the message has
    // to show it unrounded.
    const Case cases[] = {
        {R"({"_Count":100000000})", "field _Count: 100000000 is out of range (1 to 1000)"},
        {R"({"_Count":0})", "field _Count: 0 is out of range (1 to 1000)"},
        {R"({"_Count":1e30})", "field _Count: 1e+30 is out of range (1 to 1000)"},
        {R"({"_Count":"many"})", "field _Count: expected integer, got string"},
        {R"({"_Count":2.5})", "field _Count: expected integer, got number"},
        {R"({"_Time":0})", "field _Time: 0 is out of range (above 0, at most 60)"},
        {R"({"_Time":1e30})", "field _Time: 1e+30 is out of range (above 0, at most 60)"},
        {R"({"_Time":1e-50})", "field _Time: 0 is out of range"},  // a float holds it as 0
        {R"({"_Point":[0, 2147483647]})", "field _Point[1]: 2147483647 is out of range (-1000 to 1000)"},
        {R"({"_Point":[-2147483648, 0]})", "field _Point[0]: -2147483648 is out of range"},
        {R"({"_Points":[[0, 0], [0, -2]]})", "field _Points[1][1]: -2 is out of range (-1 to 1)"},
        {R"({"_Kind":7})", "field _Kind: 7 is out of range (0 to 2)"},
        {R"({"_Inner":{"_Count":-2147483648}})", "field _Inner._Count: -2147483648 is out of range"},
        {R"({"_Inners":[{"_Count":3}, {"_Count":2147483647}]})",
         "field _Inners[1]._Count: 2147483647 is out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ranged r;
        // Neither the default nor a value in the texts, so a failed read that reset or stored the
        // count would show.
        r.Count_ = 5;
        const JsonResult result = Json::Read(c.text, r);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(r.Count_, 5);
    }

    // Values that sit exactly on their limits must pass.
    Ranged ends;
    const JsonResult read = Json::Read(
        R"({"_Count":1000,"_Time":60,"_Point":[-1000,1000],"_Points":[[-1,1]],"_Kind":2,"_Inner":{"_Count":1}})",
        ends);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(ends.Count_, 1000);
    EXPECT_FLOAT_EQ(ends.Time_, 60);
    EXPECT_EQ(ends.Kind_, Kind::Fish);
}

TEST(JsonTest, RangesAreCheckedInMemoryOnRequestAndNotWhenWriting) {
    Ranged r;
    EXPECT_TRUE(Json::CheckRanges(r).ok);
    // The first element is fine and the second is below 1; indexes count from 0, so the error
    // names _Inners[1].
    r.Inners_ = {{3}, {0}};
    const JsonResult nested = Json::CheckRanges(r);
    EXPECT_FALSE(nested.ok);
    EXPECT_EQ(nested.error, "field _Inners[1]._Count: 0 is out of range (1 to 1000)");

    Ranged notFinite;
    // NaN compares false with both limits, so a check that asks just "below the minimum or above
    // the maximum" would let it through.
    notFinite.Time_ = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NE(Json::CheckRanges(notFinite).error.find("field _Time: nan is out of range"), std::string::npos);

    Ranged far;
    // Writing does not check: 5000 is far over the limit of 1000 and still goes out unchanged.
    far.Count_ = 5000;
    EXPECT_NE(Json::Write(far).find(R"("_Count":5000)"), std::string::npos);
}

TEST(JsonTest, NonRecordValuesMapToo) {
    std::vector<Upgrade> list = {{1, 2.0f, "x"}};
    std::vector<Upgrade> back;
    ASSERT_TRUE(Json::Read(Json::Write(list), back));
    EXPECT_EQ(back, list);
    EXPECT_EQ(Json::Write(std::string("\xFF")), "\"\xEF\xBF\xBD\"");  // stray bytes become U+FFFD
}

TEST(JsonTest, ReadFileNamesTheFileInErrors) {
    storage_test::TempDir dir;
    storage_test::WriteAll(dir / "level.json", R"({"_Money":"lots"})");
    LevelData d;
    JsonResult bad = Json::ReadFile(dir / "level.json", d);
    EXPECT_NE(bad.error.find("level.json: field _Money"), std::string::npos) << bad.error;
    JsonResult missing = Json::ReadFile(dir / "none.json", d);
    EXPECT_NE(missing.error.find("none.json: cannot open: no such file"), std::string::npos) << missing.error;

    storage_test::WriteAll(dir / "level.json", R"({"_Money":8})");
    ASSERT_TRUE(Json::ReadFile(dir / "level.json", d));
    EXPECT_EQ(d.Money_, 8);
}

}  // namespace

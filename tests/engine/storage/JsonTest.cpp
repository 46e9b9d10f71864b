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

enum class Kind { Fruit, Meat, Fish };

struct Upgrade {
    int Level_ = 0;
    float Cost_ = 0.0f;
    std::string Name_;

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

LevelData Filled() {
    LevelData d;
    d.Money_ = -42;
    d.Unlocked_ = true;
    d.Total_ = std::numeric_limits<std::int64_t>::max();
    d.Ratio_ = 1.0 / 3.0;
    d.Title_ = "Caf\xC3\xA9 \"quoted\"\n\ttab \\ slash";
    d.Kind_ = Kind::Fish;
    d.Visits_ = 4000000000u;
    d.Best_ = {3, 12.5f, "best"};
    d.List_ = {{1, 0.1f, "a"}, {2, 1e-30f, "b"}};
    d.Speeds_ = {0.1f, 1.0f / 3.0f, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), -0.0f, 16777217.0f};
    d.Flags_ = {true, false, true};
    d.Grid_ = {{1, 2}, {}, {3}};
    d.Stock_ = {{"zeta", 1}, {"alpha", 2}};
    return d;
}

TEST(JsonTest, WritesCompactTextInDeclarationOrder) {
    LevelData d;
    d.List_ = {{1, 0.1f, "a"}};
    d.Speeds_ = {0.1f, 2.0f};
    EXPECT_EQ(Json::Write(d),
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
    EXPECT_EQ(d.List_, (std::vector<Upgrade>{{2, 0.0f, ""}}));
}

TEST(JsonTest, BadTextAndWrongTypesAreReportedAndLeaveTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* error;
    };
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
    };
    const LevelData original = Filled();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelData d = original;
        JsonResult result = Json::Read(c.text, d);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(d, original);
    }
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
    EXPECT_NE(missing.error.find("none.json: cannot open"), std::string::npos) << missing.error;

    storage_test::WriteAll(dir / "level.json", R"({"_Money":8})");
    ASSERT_TRUE(Json::ReadFile(dir / "level.json", d));
    EXPECT_EQ(d.Money_, 8);
}

}  // namespace

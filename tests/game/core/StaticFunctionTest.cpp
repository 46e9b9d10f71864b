/*
 * Pins down the exact output of the StaticFunction helpers and of the parabola class: gold
 * amounts, durations, dates, string and colour helpers, and random draws. Formatting is checked
 * through tables of inputs and expected texts, while random helpers are checked by range, by
 * sorted content or by rough frequency. The fixture resets the run state and seeds the shared
 * generator before each test, because the helpers draw from state that outlives a single test.
 */
#include "game/core/StaticFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/RunState.h"

namespace quill {
namespace {

class StaticFunctionTest : public ::testing::Test {
  protected:
    // RandomBetween2Point keeps its turn in the run state, so a leftover turn would shift the
    // quarters a test expects. The fixed seed makes the random tests draw the same values on every
    // run.
    StaticFunctionTest() {
        game::ResetRunState();
        engine::Random::Shared().Seed(99);
    }
    engine::CapturingLogSink log;
};

// `free` replaces the number when the amount rounds to zero or is negative. An empty `free` turns
// this off, so -5 gives "-5" instead of "Free".
struct GoldCase {
    double num;
    const char* free;
    const char* text;
};

TEST_F(StaticFunctionTest, ConvertGoldTable) {
    // The suffix is picked from the unrounded amount, then one decimal is kept and a trailing ".0"
    // dropped. So 1500 gives 1.5 and "1.5a", while 999960 is still below a million, scales to
    // 999.96 and prints as "1000a".
    const GoldCase cases[] = {
        {0, "Free", "Free"},
        {0, "", "0"},
        {0.04, "Free", "Free"},  // rounds to 0
        {-5, "Free", "Free"},
        {-5, "", "-5"},
        {950, "Free", "950"},
        {999.94, "", "999.9"},
        {1000, "Free", "1a"},
        {1500, "", "1.5a"},
        {1050, "", "1a"},       // 10.5 once scaled: halves to even
        {1250, "", "1.2a"},     // halves to even
        {1350, "", "1.4a"},     // halves to even, upward
        {999960, "", "1000a"},  // rounds up past 1000 without taking the next suffix
        {1250000, "", "1.2b"},
        {2000000, "Free", "2b"},
        {12.25, "", "12.2"},
        {1e27, "", "1i"},
        {1e30, "", "1k"},  // no "j"
        {2e33, "", "2l"},
        {1.5e36, "", "1.5m"},
        {3e39, "", "3n"},
        {1e42, "", "1000n"},  // past the table: the last suffix, the number keeps growing
        {2.5e45, "", "2500000n"},
    };
    for (const GoldCase& c : cases) {
        EXPECT_EQ(StaticFunction::ConvertGold(c.num, c.free), c.text)
            << "num " << c.num << " free '" << c.free << "'";
    }
    // Without a second argument the number is printed as it is.
    EXPECT_EQ(StaticFunction::ConvertGold(400), "400");
}

struct DurationCase {
    double seconds;
    const char* hourDetail;
    const char* hourPlain;
    const char* date;
    const char* dateShort;
    const char* shortest;
};

TEST_F(StaticFunctionTest, DurationTexts) {
    // Fractions of a second are cut, not rounded: 5.9 shows as 5. The hour texts never carry into
    // days: 90061 is 86400 + 3600 + 60 + 1, so it reads "25h 01m 01s" as hours but "01d 01h 01m
    // 01s" as a date. The detailed hour text leaves out units that are zero and keeps the space
    // after the last unit, as in "01m " for 60.
    const DurationCase cases[] = {
        {0, "", "00s", "00d 00h 00m 00s", "00s", "0s"},
        {5.9, "05s", "05s", "00d 00h 00m 05s", "05s", "5s"},
        {59, "59s", "59s", "00d 00h 00m 59s", "59s", "59s"},
        {60, "01m ", "1:00", "00d 00h 01m 00s", "01m 00s", "1m "},
        {61, "01m 01s", "1:01", "00d 00h 01m 01s", "01m 01s", "1m "},
        {3600, "01h ", "1:00:00", "00d 01h 00m 00s", "01h 00m", "1h "},
        {3605, "01h 05s", "1:00:05", "00d 01h 00m 05s", "01h 00m", "1h "},
        {86399, "23h 59m 59s", "23:59:59", "00d 23h 59m 59s", "23h 59m", "23h "},
        {90061, "25h 01m 01s", "25:01:01", "01d 01h 01m 01s", "01d 01h", "1d "},
    };
    for (const DurationCase& c : cases) {
        // Names the input in a failure message, since five checks share one row.
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(StaticFunction::SecondToHour(c.seconds, true), c.hourDetail);
        EXPECT_EQ(StaticFunction::SecondToHour(c.seconds, false), c.hourPlain);
        EXPECT_EQ(StaticFunction::SecondToDate(c.seconds, false), c.date);
        EXPECT_EQ(StaticFunction::SecondToDate(c.seconds, true), c.dateShort);
        EXPECT_EQ(StaticFunction::SecondToShortestDate(c.seconds), c.shortest);
    }
}

TEST_F(StaticFunctionTest, DateTextsAndParsing) {
    // The last field is milliseconds: the two texts to the second drop it, and the third pads it
    // to three digits, 045.
    const DateTime t{2024, 3, 7, 9, 5, 2, 45};
    EXPECT_EQ(StaticFunction::ConvertDateTimeToSecond(t), "20240307090502");
    EXPECT_EQ(StaticFunction::DateTimeToString(t), "20240307090502");
    EXPECT_EQ(StaticFunction::ConvertDateTimeToMillisecond(t), "20240307090502045");

    // Differs from the dates parsed below, so getting it back proves that the fallback was used.
    const DateTime fallBack{2000, 1, 1, 0, 0, 0, 0};
    int calls = 0;
    bool outcome = false;
    // The count shows that the callback runs once for each parse, and the flag which outcome it
    // was told.
    auto record = [&](bool ok) {
        ++calls;
        outcome = ok;
    };
    EXPECT_EQ(StaticFunction::StringToDateTime("20240307090502", fallBack, record),
              (DateTime{2024, 3, 7, 9, 5, 2, 0}));
    EXPECT_TRUE(outcome);
    EXPECT_EQ(StaticFunction::StringToBeginOfDay("20240307090502", fallBack, record),
              (DateTime{2024, 3, 7, 0, 0, 0, 0}));
    EXPECT_TRUE(outcome);
    EXPECT_EQ(calls, 2);

    // Not exactly 14 digits of a real date: the fallback, and the callback told so.
    for (const char* bad : {"", "2024030709050", "202403070905021", "2024030709050x", "20230229120000",
                            "20241301000000", "20240307250000"}) {
        EXPECT_EQ(StaticFunction::StringToDateTime(bad, fallBack, record), fallBack) << bad;
        EXPECT_FALSE(outcome) << bad;
    }
    // The callback may be left out. 2024 is a leap year, so 29 February is accepted here, while
    // the same day of 2023 is refused above.
    EXPECT_EQ(StaticFunction::StringToDateTime("20240229235959", fallBack),
              (DateTime{2024, 2, 29, 23, 59, 59, 0}));
}

TEST_F(StaticFunctionTest, RandomStringArrayKeepsEveryPart) {
    bool sawOtherOrder = false;
    // With six possible orders, fifty shuffles that all leave 1, 2, 3 in place would mean that
    // nothing is shuffled. Sorting before the comparison then shows that no part was lost or
    // doubled.
    for (int i = 0; i < 50; ++i) {
        std::vector<std::string> parts = StaticFunction::RandomStringArray("1_2_3", '_');
        if (parts != std::vector<std::string>{"1", "2", "3"}) sawOtherOrder = true;
        std::sort(parts.begin(), parts.end());
        ASSERT_EQ(parts, (std::vector<std::string>{"1", "2", "3"}));
    }
    EXPECT_TRUE(sawOtherOrder);
    // A text without the separator is valid and comes back as one part; the warning is kept for
    // empty input.
    EXPECT_EQ(StaticFunction::RandomStringArray("solo", '_'), std::vector<std::string>{"solo"});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Input is Invalid"), 0);
    EXPECT_TRUE(StaticFunction::RandomStringArray("", '_').empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Input is Invalid"), 1);
}

TEST_F(StaticFunctionTest, TextHelpers) {
    // Two separators in a row yield an empty part, so the later parts keep their positions.
    EXPECT_EQ(StaticFunction::ConvertLevelOrder("1_2__3"), (std::vector<std::string>{"1", "2", "", "3"}));
    // Negative amounts are raised to zero here, but the variant with the "m" suffix two lines
    // below prints them with their sign.
    EXPECT_EQ(StaticFunction::AmountToString(-4), "0");
    EXPECT_EQ(StaticFunction::AmountToStringX(12), "x12");
    EXPECT_EQ(StaticFunction::AmountToStringM(-4), "-4m");
    EXPECT_EQ(StaticFunction::SaveCharString("abc", 1, 'x'), "axc");
    // Valid positions for "abc" run from 0 to 2; outside them the text comes back unchanged.
    EXPECT_EQ(StaticFunction::SaveCharString("abc", 3, 'x'), "abc");
    EXPECT_EQ(StaticFunction::SaveCharString("abc", -1, 'x'), "abc");

    std::string mixed = StaticFunction::MixString("abcdef");
    // Sorting compares the letters alone, so the test does not demand that the order changed.
    std::sort(mixed.begin(), mixed.end());
    EXPECT_EQ(mixed, "abcdef");
    EXPECT_EQ(StaticFunction::MixString("a"), "a");
    EXPECT_EQ(StaticFunction::MixString(""), "");

    EXPECT_EQ(StaticFunction::HexToColor("#FDAF2F"), engine::Color::FromBytes(0xFD, 0xAF, 0x2F));
    // Each digit of the short form is doubled: F becomes FF, 8 becomes 88 and 0 becomes 00. In the
    // eight-digit form on the next line the last pair is the alpha.
    EXPECT_EQ(StaticFunction::HexToColor("#F80"), engine::Color::FromBytes(0xFF, 0x88, 0x00));
    EXPECT_EQ(StaticFunction::HexToColor("#00000080"), engine::Color::FromBytes(0, 0, 0, 0x80));
    EXPECT_EQ(StaticFunction::HexToColor("red"), engine::Color(1, 0, 0, 1));
    // A missing #, digits that are not hexadecimal, a wrong length or an unknown name all give
    // opaque mid-grey.
    for (const char* bad : {"", "FDAF2F", "#GGHHII", "#12345", "not a colour"}) {
        EXPECT_EQ(StaticFunction::HexToColor(bad), engine::Color(0.5f, 0.5f, 0.5f, 1)) << bad;
    }
}

TEST_F(StaticFunctionTest, RandomBetween2PointVisitsTheQuartersInTurn) {
    const engine::Vec2 p0{0, 0};
    const engine::Vec2 p1{8, 0};
    // The segment from 0 to 8 is cut into quarters of length 2, and successive calls take the next
    // one. Call 5 is in quarter 5 % 4 = 1, so x lies between 2 and 4, and the stored turn then
    // reads 2. Eight calls cover the wrap back to the first quarter twice.
    for (int call = 0; call < 8; ++call) {
        const float quarter = static_cast<float>(call % 4);
        const engine::Vec2 p = StaticFunction::RandomBetween2Point(p0, p1);
        EXPECT_GE(p.x, quarter * 2 - 1e-4f) << call;
        EXPECT_LE(p.x, quarter * 2 + 2 + 1e-4f) << call;
        EXPECT_EQ(StaticFunction::RanVecVal(), static_cast<float>((call + 1) % 4));
    }
    game::ResetRunState();
    EXPECT_EQ(StaticFunction::RanVecVal(), 0.0f);
}

TEST_F(StaticFunctionTest, RandomRangesAndSigns) {
    int plus = 0;
    for (int i = 0; i < 200; ++i) {
        const int n = StaticFunction::RandomInt(2, 5);
        // The upper bound is excluded for integers, but the float check below accepts both ends.
        // Equal integer bounds return that value, as the last line of this test shows.
        EXPECT_TRUE(n >= 2 && n < 5);
        const float f = StaticFunction::RandomFloat(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
        const float g = StaticFunction::Gaussian();
        // exp(-9) is about 0.00012, so the result is positive and at most 1, not spread around
        // zero.
        EXPECT_TRUE(g >= std::exp(-9.0f) - 1e-6f && g <= 1.0f);
        const int sign = StaticFunction::GetRandomYinYang();
        EXPECT_TRUE(sign == 1 || sign == -1);
        plus += sign == 1;
        const float distance = engine::Vec2::Distance(StaticFunction::RandomOnCircle({1, 1}, 2.0f), {1, 1});
        // For a radius of 2 distances up to 5 are accepted: the radius is the inner edge of a
        // ring, not the exact distance.
        EXPECT_TRUE(distance >= 2.0f - 1e-4f && distance <= 5.0f + 1e-4f);
    }
    // 200 fair draws give about 100 pluses with a standard deviation near 7, so these limits catch
    // a heavily biased sign without being sensitive to the seed.
    EXPECT_GT(plus, 50);
    EXPECT_LT(plus, 150);
    EXPECT_EQ(StaticFunction::RandomInt(3, 3), 3);
}

TEST_F(StaticFunctionTest, ParabolaThroughTwoPoints) {
    // The curve also passes through the origin, which gives 0.012x² - 0.02x: 0.3 - 0.1 = 0.2 at 5
    // and 1.2 - 0.2 = 1 at 10. At 1 it is -0.008, the negative chance used below.
    const NumbericParabolEquation curve = StaticFunction::BuffEquation(5, 0.2f, 10, 1.0f);
    EXPECT_NEAR(curve.GetValue(0), 0.0f, 1e-6f);
    EXPECT_NEAR(curve.GetValue(5), 0.2f, 1e-5f);
    EXPECT_NEAR(curve.GetValue(10), 1.0f, 1e-5f);
    EXPECT_TRUE(curve.CheckEquality(10));  // a chance of 1
    EXPECT_FALSE(curve.CheckEquality(1));  // GetValue(1) is below 0: never

    // x values below 1 are raised to 1 first.
    const NumbericParabolEquation raised(0, 0.5f, 2, 1.0f);
    EXPECT_NEAR(raised.GetValue(1), 0.5f, 1e-5f);
    EXPECT_NEAR(raised.GetValue(2), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace quill

/*
 * Checks level filtering and capture in the log, and repeatability and bounds in the random
 * generator. The random tests use fixed seeds, so a failure repeats on each run.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Log, CapturesAndFiltersByLevel) {
    CapturingLogSink capture;
    Log::Info("Loading complete!");
    Log::Error("Download failed");
    Log::SetMinLevel(LogLevel::Warning);
    Log::Info("dropped");
    // The third message is below the Warning level set just before it, so it never reaches the
    // sink.
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Download"), 1);
    EXPECT_FALSE(capture.Contains("dropped"));
}

TEST(Log, CaptureRestoresPreviousLevel) {
    const LogLevel before = Log::MinLevel();
    {
        CapturingLogSink capture;
        Log::SetMinLevel(LogLevel::Error);
    }
    // The sink's destructor puts the level back, so a test may change it freely while capturing.
    EXPECT_EQ(Log::MinLevel(), before);
}

TEST(Random, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, RangesStayInBounds) {
    Random r(1);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves its upper end out, so 6 is the largest result; the float range
        // below may reach its upper end.
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 6;
        const float f = r.Range(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 5.0f);
        ASSERT_LE(r.InsideUnitCircle().SqrLength(), 1.0f);
        ASSERT_NEAR(r.OnUnitCircle().Length(), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
    // An empty or reversed range gives the first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random r(3);
    // Starting at the opposite ends lets the first draw replace both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = r.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1 - 1e-3f);
}

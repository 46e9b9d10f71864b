/*
 * Times frames with chosen time points and checks the records, the half-second readout and the
 * report made from them. Frame feeds one synthetic frame into FrameStats, so those results do not
 * depend on how fast the test machine runs. A second test lets a ticking TestWorld fill the stats
 * instead. The FrameReport tests skip FrameStats and build their FrameTimes by hand, so sums and
 * percentiles can be worked out on paper.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/FrameReport.h"
#include "engine/core/FrameStats.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

using Clock = FrameStats::Clock;
using std::chrono::microseconds;

// Counts from the clock's epoch instead of reading the clock; At(20000) is 20 ms after At(0).
Clock::time_point At(int us) {
    return Clock::time_point{} + microseconds(us);
}

/// One frame beginning at `startUs` with the given stage costs in microseconds.
void Frame(FrameStats& stats, int startUs, int logicUs, int physicsUs, int renderUs, int steps = 1) {
    // Beginning a frame is also what completes the one before it, since the interval runs from
    // begin to begin.
    stats.BeginFrame(At(startUs));
    stats.AddLogic(microseconds(logicUs));
    stats.AddPhysics(microseconds(physicsUs), steps);
    stats.AddRender(microseconds(renderUs));
    stats.EndFrame(startUs / 1e6, 1.0 / 70);
}

TEST(FrameStats, AFrameIsCompleteWhenTheNextBeginsAndTheReadoutAveragesHalfSeconds) {
    FrameStats stats;
    stats.SetRecording(true);
    // Zero fixed steps here, one in the later frames, so the first record can be told apart below.
    Frame(stats, 0, 1000, 300, 2000, 0);
    EXPECT_TRUE(stats.Recorded().empty());  // its interval is not known yet
    // 20 ms frames: the readout renews once half a second of them is complete.
    for (int i = 1; i <= 25; ++i) Frame(stats, i * 20000, 1000, 300, 2000, 1);
    // 26 frames have begun and the last is still open, which leaves 25 records. Their intervals
    // add up to 25 * 0.02 = 0.5 s, just enough for one readout of 25 / 0.5 = 50 fps.
    ASSERT_EQ(stats.Recorded().size(), 25u);
    EXPECT_DOUBLE_EQ(stats.Recorded()[0].interval, 0.02);
    EXPECT_EQ(stats.Recorded()[0].fixedSteps, 0);
    EXPECT_DOUBLE_EQ(stats.Last().logic, 0.001);
    EXPECT_EQ(stats.ReadoutSerial(), 1u);
    EXPECT_NEAR(stats.Readout().fps, 50, 1e-9);
    EXPECT_NEAR(stats.Readout().render, 0.002, 1e-12);
    EXPECT_NEAR(stats.Readout().worst, 0.02, 1e-12);

    stats.SetRecording(false);
    // Completes the open frame after recording was switched off, so the list must stay at 25.
    Frame(stats, 26 * 20000, 1000, 300, 2000);
    EXPECT_EQ(stats.Recorded().size(), 25u);
}

TEST(FrameStats, TheWorldFillsItEveryTick) {
    quill::test::TestWorld world;
    world->GetFrameStats().SetRecording(true);
    world.Tick(8);
    const std::vector<FrameTimes>& frames = world->GetFrameStats().Recorded();
    // Eight ticks begin eight frames, and the eighth has no successor to complete it.
    ASSERT_EQ(frames.size(), 7u);
    int steps = 0;
    for (const FrameTimes& f : frames) {
        steps += f.fixedSteps;
        EXPECT_GE(f.interval, f.logic + f.physics + f.render);
        EXPECT_NEAR(f.gameStep, 1.0 / 70, 1e-6);
    }
    // Seven frames of 1/70 s hold five whole steps of 0.02 s.
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(frames.back().gameTime, 7.0 / 70, 1e-6);
}

TEST(FrameReport, SpreadsSecondsAndTheSlowestFrames) {
    // 100 frames: 98 of 9.9 ms, one of 30 ms and one of 50 ms (frames 40 and 70).
    std::vector<FrameTimes> frames(100);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].interval = i == 40 ? 0.03 : i == 70 ? 0.05 : 0.0099;
        frames[i].logic = frames[i].interval / 2;
        frames[i].gameStep = 0.02;
        frames[i].gameTime = 0.02 * static_cast<double>(i + 1);
    }
    const FrameReport report(frames);
    // 98 * 9.9 ms + 30 ms + 50 ms = 1050.2 ms.
    EXPECT_NEAR(report.WallSeconds(), 1.0502, 1e-9);
    EXPECT_NEAR(report.GameSeconds(), 2.0, 1e-9);
    EXPECT_NEAR(report.Interval().mean, 0.010502, 1e-12);
    EXPECT_DOUBLE_EQ(report.Interval().p50, 0.0099);
    // Rank 99 of 100 sorted values is the 30 ms frame; the 50 ms one at rank 100 shows up only in
    // max.
    EXPECT_DOUBLE_EQ(report.Interval().p99, 0.03);
    EXPECT_DOUBLE_EQ(report.Interval().max, 0.05);
    EXPECT_DOUBLE_EQ(report.Logic().max, 0.025);
    // Frames 0 to 94 begin in the first wall second; the part second after it is left out.
    EXPECT_EQ(report.FramesBySecond(), std::vector<int>{95});
    // 98 frames tie for third place, and the lowest index wins.
    EXPECT_EQ(report.Slowest(3), (std::vector<int>{70, 40, 0}));

    const std::string text = report.Text();
    EXPECT_NE(text.find("frames: 100 in 2.00 game s and 1.05 wall s"), std::string::npos) << text;
    EXPECT_NE(text.find("frames in each wall second: 95"), std::string::npos) << text;
    EXPECT_NE(text.find("slow frame 70 at 1.42 game s: 50.00 ms"), std::string::npos) << text;
}

TEST(FrameReport, PercentilesByNearestRankAndNothingForNoFrames) {
    struct Case {
        std::vector<double> values;
        double fraction;
        double expected;
    };
    const Case cases[] = {
        {{}, 0.5, 0}, {{4}, 0.99, 4}, {{3, 1, 2}, 0.5, 2}, {{1, 2, 3, 4}, 0.5, 2}, {{1, 2, 3, 4}, 0.99, 4},
    };
    // The result is one of the given values, not a blend: half of four values is rank 2, so 2 and
    // not 2.5. Input may be unsorted, and an empty list gives 0.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FrameReport::Percentile(c.values, c.fraction), c.expected);
    const FrameReport empty({});
    EXPECT_EQ(empty.Frames(), 0);
    EXPECT_NE(empty.Text().find("frames: 0"), std::string::npos);
}

}  // namespace
}  // namespace engine

/*
 * Renders the full set of synthesized clips once and measures them: loudness, length, fades, loop
 * seams and tune lengths. The fixture's tests share that set and must only read it. Clips fall
 * into loops and one-shots, told apart by name, and the two kinds have different rules for how
 * they end. Separate tests cover another sample rate and an unknown name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// rfind with position 0 can match only at the start, so this tests for the prefix "music_". A new
// loop named otherwise would be held to the one-shot rules.
bool IsLoop(const std::string& name) { return name == "hum" || name.rfind("music_", 0) == 0; }

/// Largest step between neighbouring samples, the wrap from last to first excluded.
float LargestStep(const std::vector<float>& s) {
    // Stays 0 for a clip with fewer than two samples.
    float largest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    return largest;
}

class ClipSynthTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, and the matching teardown frees the vector
    // after the last.
    static void SetUpTestSuite() { clips_ = new std::vector<AudioClip>(ClipSynth().All()); }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    static std::vector<AudioClip>* clips_;
};
std::vector<AudioClip>* ClipSynthTest::clips_ = nullptr;

TEST_F(ClipSynthTest, EveryClipIsAudibleAndKeepsHeadroom) {
    // Fatal on a mismatch, because the loop uses one index for both lists; All() must keep the
    // order of Names().
    ASSERT_EQ(clips_->size(), ClipSynth::Names().size());
    for (size_t i = 0; i < clips_->size(); ++i) {
        const AudioClip& clip = (*clips_)[i];
        SCOPED_TRACE(clip.Name());
        EXPECT_EQ(clip.Name(), ClipSynth::Names()[i]);
        EXPECT_EQ(clip.Channels(), 1);
        EXPECT_EQ(clip.SampleRate(), 44100);
        EXPECT_LT(clip.Peak(), 0.9f);
        EXPECT_GT(clip.Peak(), 0.3f);
        EXPECT_GT(clip.Rms(), 0.01f);
        if (IsLoop(clip.Name())) {
            EXPECT_GE(clip.Duration(), 1.0);
        } else {
            EXPECT_LT(clip.Duration(), 1.5);
            // One-shots fade out instead of stopping on a click.
            EXPECT_LT(std::fabs(clip.Samples().back()), 0.01f);
            EXPECT_LT(std::fabs(clip.Samples().front()), 0.05f);
        }
    }
}

TEST_F(ClipSynthTest, LoopsWrapWithoutAJump) {
    for (const AudioClip& clip : *clips_) {
        if (!IsLoop(clip.Name())) continue;
        SCOPED_TRACE(clip.Name());
        const std::vector<float>& s = clip.Samples();
        // The seam is measured against the clip itself: going from the last sample back to the
        // first may not jump further than the waveform already does somewhere inside.
        EXPECT_LE(std::fabs(s.front() - s.back()), LargestStep(s));
    }
}

TEST_F(ClipSynthTest, TunesLastWholeBars) {
    // Picked by position, so inserting or reordering names before these two makes the test measure
    // other clips.
    const AudioClip menu = clips_->at(14);
    const AudioClip game = clips_->at(15);
    // One beat at 105 per minute is 44100 * 60 / 105 = 25200 frames, and at 126 it is 21000. Eight
    // bars of four beats must match to the frame.
    EXPECT_EQ(menu.FrameCount(), 8u * 4u * 25200u);  // 105 beats per minute
    EXPECT_EQ(game.FrameCount(), 8u * 4u * 21000u);  // 126 beats per minute
}

TEST_F(ClipSynthTest, SynthesisIsDeterministic) {
    const ClipSynth synth;
    for (const AudioClip& clip : *clips_) {
        SCOPED_TRACE(clip.Name());
        // Compares every sample exactly, so any unseeded randomness or state carried from one clip
        // to the next would show.
        EXPECT_EQ(synth.Make(clip.Name()).Samples(), clip.Samples());
    }
}

TEST(ClipSynthRateTest, OtherRatesKeepTheLength) {
    const ClipSynth synth(48000);
    const AudioClip coin = synth.Coin();
    EXPECT_EQ(coin.SampleRate(), 48000);
    // Allows 1 ms, which is 48 frames at this rate, for rounding the length to whole frames.
    EXPECT_NEAR(coin.Duration(), ClipSynth().Coin().Duration(), 0.001);
    EXPECT_LT(coin.Peak(), 0.9f);
}

TEST(ClipSynthNameTest, UnknownNameIsAnErrorAndAnEmptyClip) {
    CapturingLogSink log;
    const AudioClip clip = ClipSynth().Make("trumpet");
    EXPECT_TRUE(clip.IsEmpty());
    // The empty clip still carries the name that was asked for.
    EXPECT_EQ(clip.Name(), "trumpet");
    EXPECT_EQ(log.Count(LogLevel::Error, "trumpet"), 1);
}

}  // namespace
}  // namespace engine

/*
 * Checks the audio system as the place where clip names, the output device and haptics meet. Names
 * resolve to clips that were added or synthesized, and playing by name passes the clip on to the
 * device, whose record the tests inspect. Further tests swap in a device that fails to open and a
 * new haptics object, to see what the system puts in place and what it carries over.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystem& Audio() { return world_->Service<AudioSystem>(); }
    // Looked up afresh on each call, because SetDevice can replace the device and leave a kept
    // reference dangling.
    SilentAudioDevice& Device() { return *Audio().Silent(); }

    quill::test::TestWorld world_;
};

TEST_F(AudioSystemTest, StartsSilentAndKnowsTheSynthesizedClipsByName) {
    ASSERT_NE(Audio().Silent(), nullptr);
    EXPECT_TRUE(Audio().Device().IsOpen());
    EXPECT_TRUE(Audio().HasClip("coin"));
    const AudioClip& coin = Audio().Clip("coin");
    EXPECT_EQ(coin.Name(), "coin");
    EXPECT_EQ(coin.Samples(), ClipSynth().Coin().Samples());
    EXPECT_EQ(&Audio().Clip("coin"), &coin);  // made once
}

TEST_F(AudioSystemTest, AddedClipsWinAndUnknownNamesWarnOnce) {
    // Two frames are enough to tell this clip from the synthesized one of the same name.
    Audio().AddClip(AudioClip("coin", 1000, 1, {0.5f, 0.5f}));
    EXPECT_EQ(Audio().Clip("coin").FrameCount(), 2u);

    CapturingLogSink log;
    EXPECT_FALSE(Audio().HasClip("kazoo"));
    EXPECT_TRUE(Audio().Clip("kazoo").IsEmpty());
    EXPECT_FALSE(Audio().PlayOneShot("kazoo"));
    // Three calls asked for the unknown name, yet one warning is logged, and no request reached
    // the device.
    EXPECT_EQ(log.Count(LogLevel::Warning, "kazoo"), 1);
    EXPECT_TRUE(Device().Played().empty());
}

TEST_F(AudioSystemTest, ClipsMadeInTheBackgroundAreTheSameAndAddedOnesStillWin) {
    Audio().SynthesizeAll();
    // Added while the batch may still be running: the batch's own coin must not overwrite it when
    // the results come in.
    Audio().AddClip(AudioClip("coin", 1000, 1, {0.5f, 0.5f}));
    // Asked for before the batch has surely ended: the call waits for it.
    const AudioClip& tune = Audio().Clip(ClipSynth::Names().back());
    EXPECT_EQ(tune.Samples(), ClipSynth().Make(ClipSynth::Names().back()).Samples());
    world_.Tick();
    EXPECT_EQ(Audio().Clip("coin").FrameCount(), 2u);
    // The reference taken before the tick must still name the same object, so callers may hold on
    // to a clip while the rest of the batch arrives.
    EXPECT_EQ(&Audio().Clip(ClipSynth::Names().back()), &tune);
    for (const std::string& name : ClipSynth::Names()) {
        // This name now gives the two-frame clip added above, not the synthesized one.
        if (name == "coin") continue;
        EXPECT_EQ(Audio().Clip(name).Samples(), ClipSynth().Make(name).Samples()) << name;
    }
}

TEST_F(AudioSystemTest, ABrokenFileLeavesTheLibraryAlone) {
    CapturingLogSink log;
    EXPECT_FALSE(Audio().LoadClip("click", "no-such-folder/click.wav"));
    EXPECT_EQ(log.Count(LogLevel::Error, "click.wav"), 1);
    // The failed load must not leave an empty clip under the name; it still gives the synthesized
    // sound.
    EXPECT_EQ(Audio().Clip("click").Samples(), ClipSynth().Click().Samples());
}

TEST_F(AudioSystemTest, PlaysByNameAndFinishesSoundsOnRealTime) {
    world_->GetTime().SetTimeScale(0.0f);  // a paused game still plays its sounds out
    const AudioVoice pop = Audio().PlayOneShot("pop", 0.5f);
    Audio().PlayMusic("hum", 0.3f);
    // With the second argument true, only requests that were heard are counted.
    EXPECT_EQ(Device().CountPlayed("pop", true), 1);
    EXPECT_EQ(Device().MusicClip(), "hum");
    EXPECT_TRUE(Device().IsPlaying(pop));
    // The extra 0.02 s carries the clock safely past the clip's end.
    world_.TickSeconds(Audio().Clip("pop").Duration() + 0.02);
    EXPECT_FALSE(Device().IsPlaying(pop));
    EXPECT_TRUE(Device().IsMusicPlaying());
    Audio().StopMusic();
    EXPECT_FALSE(Device().IsMusicPlaying());
}

/// A device that never opens, like a sound card that refuses.
class BrokenDevice : public SilentAudioDevice {
public:
    bool Open() override { return false; }
};

TEST_F(AudioSystemTest, ADeviceThatWillNotOpenIsReplacedBySilence) {
    CapturingLogSink log;
    Audio().SetDevice(std::make_unique<BrokenDevice>());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    ASSERT_NE(Audio().Silent(), nullptr);
    // BrokenDevice is itself a SilentAudioDevice, so a non-null Silent() alone would not prove the
    // replacement; that the device is open does.
    EXPECT_TRUE(Audio().Device().IsOpen());
    EXPECT_TRUE(Audio().PlayOneShot("click"));
}

TEST_F(AudioSystemTest, NewHapticsKeepTheSwitch) {
    Audio().GetHaptics().SetEnabled(false);
    Audio().SetHaptics(std::make_unique<Haptics>());
    // The new object takes over the old one's switch. Its history starts empty, so the single
    // entry below is the pulse made after the swap, recorded as disabled.
    EXPECT_FALSE(Audio().GetHaptics().IsEnabled());
    Audio().GetHaptics().Pulse(20, 1.0f);
    ASSERT_EQ(Audio().GetHaptics().History().size(), 1u);
    EXPECT_FALSE(Audio().GetHaptics().History()[0].enabled);
}

}  // namespace
}  // namespace engine

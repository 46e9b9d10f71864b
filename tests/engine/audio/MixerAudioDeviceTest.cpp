#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Long enough that no sound ends on its own while a test runs, however slow the machine.
AudioClip Long(const std::string& name) {
    std::vector<float> samples(44100 * 30);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
    return AudioClip(name, 44100, 1, std::move(samples));
}

// The tests run with SDL_AUDIODRIVER=dummy: the real mixer, on an output that plays into nothing.
class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.Open()); }

    MixerAudioDevice device_{2};
    ClipSynth synth_;
    AudioClip long_ = Long("long");
};

TEST_F(MixerAudioDeviceTest, OpensOnTheDummyDriverAndPlays) {
    EXPECT_EQ(device_.DriverName(), "dummy");
    EXPECT_GT(device_.SampleRate(), 0);
    CapturingLogSink log;
    const AudioVoice voice = device_.PlayOneShot(long_, 0.8f, 0.5f);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(device_.IsPlaying(voice));
    device_.Pause(voice);
    EXPECT_TRUE(device_.IsPaused(voice));
    device_.Resume(voice);
    EXPECT_FALSE(device_.IsPaused(voice));
    device_.SetVolume(voice, 0.2f);
    device_.Stop(voice);
    EXPECT_FALSE(device_.IsPlaying(voice));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MixerAudioDeviceTest, HandlesOfEndedSoundsStayEndedWhenTheChannelIsReused) {
    const AudioVoice first = device_.PlayOneShot(long_);
    const AudioVoice second = device_.PlayOneShot(long_);
    EXPECT_FALSE(device_.PlayOneShot(long_));  // both voice channels busy
    device_.Stop(first);
    const AudioVoice third = device_.PlayOneShot(long_);
    ASSERT_TRUE(third);
    EXPECT_FALSE(device_.IsPlaying(first));
    EXPECT_TRUE(device_.IsPlaying(second));
    EXPECT_TRUE(device_.IsPlaying(third));
    device_.Stop(first);  // stale: must not stop the third
    EXPECT_TRUE(device_.IsPlaying(third));
}

TEST_F(MixerAudioDeviceTest, MusicLoopsOnItsOwnChannelThroughPauseAndMute) {
    device_.PlayMusic(synth_.MachineHum(), 0.5f);
    EXPECT_TRUE(device_.IsMusicPlaying());
    EXPECT_TRUE(device_.PlayOneShot(long_));
    EXPECT_TRUE(device_.PlayOneShot(long_));  // the music does not take a voice channel
    device_.SetMusicMuted(true);
    device_.PauseAll();
    EXPECT_TRUE(device_.IsMusicPlaying());
    EXPECT_FALSE(device_.PlayOneShot(synth_.Pop()));  // held voices keep their channels
    device_.ResumeAll();
    device_.SetMusicMuted(false);
    device_.SetMasterVolume(0.3f);
    device_.StopMusic();
    EXPECT_FALSE(device_.IsMusicPlaying());
    device_.StopAll();
}

TEST_F(MixerAudioDeviceTest, AClipMayDieWhileItsSoundPlays) {
    const AudioVoice voice = device_.PlayOneShot(Long("temporary"));
    device_.PlayOneShot(ClipSynth().Coin());  // makes the device sweep its cache
    EXPECT_TRUE(device_.IsPlaying(voice));
    device_.Close();
    EXPECT_FALSE(device_.IsPlaying(voice));
    EXPECT_FALSE(device_.PlayOneShot(synth_.Coin()));
}

TEST(MixerAudioDeviceFallbackTest, AnUnusableDriverFallsBackToDummy) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CapturingLogSink log;
    MixerAudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_EQ(device.DriverName(), "dummy");
    EXPECT_TRUE(log.Contains("dummy"));
    EXPECT_TRUE(device.PlayOneShot(ClipSynth().Click()));
}

}  // namespace
}  // namespace engine

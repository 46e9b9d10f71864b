/*
 * Checks the device that makes no sound but keeps the books of one that does. Each test opens it,
 * sends requests, and reads back the list of played sounds or the state of a voice. Sounds move
 * forward only through Update, so lengths can be tested without waiting. Muting, holding and
 * master volume change what is heard, while the voices themselves live on.
 */
#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"

namespace engine {
namespace {

// A constant signal at 1000 samples per second, so 0.5 s is 500 samples.
AudioClip Tone(const std::string& name, double seconds) {
    return AudioClip(name, 1000, 1, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f));
}

class SilentAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.Open()); }

    // Room for four voices at once, the number the busy-channel test fills up.
    SilentAudioDevice device_{4};
    AudioClip coin_ = Tone("coin", 0.5);
    AudioClip tune_ = Tone("tune", 2.0);
};

TEST_F(SilentAudioDeviceTest, RecordsWhatPlayedAndWhetherItWasHeard) {
    device_.PlayOneShot(coin_, 0.5f, -1.0f);
    device_.SetEffectsMuted(true);
    device_.PlayOneShot(coin_);
    device_.PlayMusic(tune_, 0.7f);
    // Whether a sound was heard is settled when it is requested: unmuting here does not turn the
    // earlier muted entry into a heard one.
    device_.SetEffectsMuted(false);
    device_.PauseAll();
    device_.PlayOneShot(coin_);
    device_.ResumeAll();
    device_.SetMasterVolume(0.0f);
    device_.PlayOneShot(coin_);

    const std::vector<PlayedSound>& played = device_.Played();
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0].clip, "coin");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(played[0].pan, -1.0f);
    EXPECT_TRUE(played[0].heard);
    EXPECT_FALSE(played[1].heard);  // effects muted
    EXPECT_TRUE(played[2].music);
    EXPECT_TRUE(played[2].loop);
    EXPECT_EQ(played[2].bus, AudioBus::Music);
    EXPECT_TRUE(played[2].heard);  // muting effects leaves music alone
    EXPECT_FALSE(played[3].heard);  // paused
    EXPECT_FALSE(played[4].heard);  // master volume 0
    EXPECT_EQ(device_.CountPlayed("coin"), 4);
    // Of the four coins only the first was heard; the others met muted effects, a held device and
    // a master volume of 0.
    EXPECT_EQ(device_.CountPlayed("coin", true), 1);
}

TEST_F(SilentAudioDeviceTest, MutingMusicSilencesItAtOnceAndUnmutingResumes) {
    device_.PlayMusic(tune_, 0.8f);
    EXPECT_FLOAT_EQ(device_.MusicHeardVolume(), 0.8f);
    device_.SetMusicMuted(true);
    EXPECT_TRUE(device_.IsMusicPlaying());
    EXPECT_FLOAT_EQ(device_.MusicHeardVolume(), 0.0f);
    device_.SetMusicMuted(false);
    device_.SetMasterVolume(0.5f);
    // The music's own volume times the master volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(device_.MusicHeardVolume(), 0.4f);
    EXPECT_EQ(device_.MusicClip(), "tune");
    device_.StopMusic();
    EXPECT_FALSE(device_.IsMusicPlaying());
    EXPECT_EQ(device_.MusicClip(), "");
}

TEST_F(SilentAudioDeviceTest, OneShotsEndInSimulatedTimeUnlessHeldOrLooping) {
    const AudioVoice shot = device_.PlayOneShot(coin_);
    const AudioVoice held = device_.PlayOneShot(coin_);
    PlayOptions looping;
    looping.loop = true;
    const AudioVoice loop = device_.Play(coin_, looping);
    // Paused before any time has passed, so this voice still has its whole 0.5 s to play when it
    // is resumed.
    device_.Pause(held);
    EXPECT_TRUE(device_.IsPaused(held));
    EXPECT_FLOAT_EQ(device_.CurrentHeardVolume(held), 0.0f);

    device_.Update(0.3);
    device_.PauseAll();
    device_.Update(5.0);  // nothing advances while everything is held
    device_.ResumeAll();
    EXPECT_TRUE(device_.IsPlaying(shot));
    // The first shot has now played 0.3 + 0.3 = 0.6 s and is over; had the 5 s under PauseAll
    // counted, it would have ended before the check above.
    device_.Update(0.3);
    EXPECT_FALSE(device_.IsPlaying(shot));
    EXPECT_TRUE(device_.IsPlaying(held));
    EXPECT_TRUE(device_.IsPlaying(loop));

    device_.Resume(held);
    // Long enough for the resumed voice to finish, while the looping one goes on until it is
    // stopped.
    device_.Update(0.6);
    EXPECT_FALSE(device_.IsPlaying(held));
    EXPECT_TRUE(device_.IsPlaying(loop));
    device_.Stop(loop);
    EXPECT_FALSE(device_.IsPlaying(loop));
    EXPECT_EQ(device_.ActiveVoiceCount(), 0);
}

TEST_F(SilentAudioDeviceTest, DropsSoundsWhenEveryChannelIsBusy) {
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(device_.PlayOneShot(coin_));
    EXPECT_FALSE(device_.PlayOneShot(coin_));
    // A sound dropped for lack of a channel is still recorded, as not heard.
    EXPECT_FALSE(device_.Played().back().heard);
    device_.PlayMusic(tune_);  // the music has a channel of its own
    EXPECT_TRUE(device_.IsMusicPlaying());
    device_.StopAll();
    EXPECT_EQ(device_.ActiveVoiceCount(), 0);
    EXPECT_FALSE(device_.IsMusicPlaying());
}

TEST_F(SilentAudioDeviceTest, ClosedDeviceAndEmptyClipsPlayNothing) {
    EXPECT_FALSE(device_.PlayOneShot(AudioClip()));
    device_.Close();
    EXPECT_FALSE(device_.PlayOneShot(coin_));
    device_.PlayMusic(tune_);
    EXPECT_FALSE(device_.IsMusicPlaying());
    // Requests with an empty clip or on a closed device leave no record at all, unlike those
    // dropped because the channels were busy.
    EXPECT_TRUE(device_.Played().empty());
    EXPECT_EQ(device_.DriverName(), "");
}

}  // namespace
}  // namespace engine

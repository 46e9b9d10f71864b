/*
 * Drives the audio manager on a headless world and judges it by what the silent device was asked
 * to play and by what the preference store holds. Expected clip names come from the shipped
 * content, except where a test changes the groups before installing. A switch is stored as 1 for
 * muted and 0 for not muted, and a restart is played out by handing one world's store to a second
 * world. The last test also builds the hub, because the GM calls need one that holds the manager.
 */
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/Entity.h"
#include "game/core/Constant.h"
#include "game/core/GM.h"
#include "tests/game/audio/AudioFixture.h"

namespace quill {
namespace {

using GameEnum::SoundBackgroundType;
using GameEnum::UISoundType;
using test::AudioFixture;
using test::LoadShippedAudio;
using test::TestWorld;

// Turns a plain number into a sound type, for groups past the last named type, which have no
// enumerator of their own.
UISoundType SoundType(int value) {
    return static_cast<UISoundType>(value);
}

using AudioManagerTest = AudioFixture;

TEST_F(AudioManagerTest, EachSoundTypePlaysItsGroupAndATypeBeyondTheListTheLastGroup) {
    AudioConfig config = LoadShippedAudio();
    // Two groups after the last sound type: the first is reached by its number, the last by any
    // number beyond the list.
    config.SoundOneShotList_.push_back(GroupAudioClip{{"pop"}});
    // The shipped list fills indexes 0 to 14, so the two added groups become 15 and 16. Type 40 is
    // beyond the list and falls back to the last group, 16.
    config.SoundOneShotList_.push_back(GroupAudioClip{{"crack"}});
    AudioManager& audio = Install(std::move(config));

    const std::pair<UISoundType, const char*> cases[] = {
        {UISoundType::BasicButton, "click"},
        {UISoundType::CollectSound, "blip"},
        {UISoundType::ChefJump, "boing"},
        {UISoundType::MoneyMachineWorkingSound, "coin"},
        {SoundType(15), "pop"},
        {SoundType(16), "crack"},
        {SoundType(40), "crack"},
    };
    for (const auto& [type, clip] : cases) {
        // An index of -1 asks for a random clip of the group, so the expected name is certain only
        // while each group listed above holds a single clip.
        audio.PlaySoundOneShot(type, -1);
        EXPECT_EQ(LastPlayed(), clip) << "sound type " << static_cast<int>(type);
        EXPECT_EQ(Device().Played().back().bus, engine::AudioBus::Effects);
    }

    // "None" has an empty group: nothing is asked of the device.
    const size_t before = Device().Played().size();
    // The number of requests is compared, not the last clip, since LastPlayed() would still return
    // the clip of the previous request.
    audio.PlaySoundOneShot(UISoundType::None, -1);
    EXPECT_EQ(Device().Played().size(), before);
}

TEST_F(AudioManagerTest, IndexPicksAClampedVariantAndMinusOneAUniformlyRandomOne) {
    AudioConfig config = LoadShippedAudio();
    // Index 1 is BasicButton. The group gets three clips so that a clamped index and a random pick
    // can be told apart.
    config.SoundOneShotList_[1] = GroupAudioClip{{"blip", "pop", "coin"}};
    AudioManager& audio = Install(std::move(config));

    // Indexes outside 0 to 2 go to the nearest end: 7 becomes 2 and plays "coin", -4 becomes 0 and
    // plays "blip". Only -1 is kept out of the clamping, as the request for a random clip.
    const std::pair<int, const char*> picks[] = {
        {0, "blip"}, {1, "pop"}, {2, "coin"}, {7, "coin"}, {-4, "blip"}};
    for (const auto& [index, clip] : picks) {
        audio.PlaySoundOneShot(UISoundType::BasicButton, index);
        EXPECT_EQ(LastPlayed(), clip) << "index " << index;
    }

    Device().ClearPlayed();
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) {
        audio.PlaySoundOneShot(UISoundType::BasicButton, -1);
        ++counts[LastPlayed()];
        world.Tick(5);  // let voices end, so no request is dropped for want of a channel
    }
    ASSERT_EQ(counts.size(), 3u);
    // With 300 even draws over three clips, each is expected 100 times with a standard deviation
    // of about 8, so the limits lie almost five deviations away and catch a skewed choice without
    // failing on ordinary spread.
    for (const auto& [clip, count] : counts) {
        EXPECT_GT(count, 60) << clip;
        EXPECT_LT(count, 140) << clip;
    }
}

TEST_F(AudioManagerTest, MutingEffectsLetsAPlayingSoundFinishButStartsNoOther) {
    AudioManager& audio = Install();
    audio.PlaySoundOneShot(UISoundType::RewardSound, -1);
    const engine::AudioVoice reward = Device().Played().back().voice;
    ASSERT_TRUE(reward);

    audio.MuteOneShotOnly();
    EXPECT_TRUE(Device().IsPlaying(reward));
    // The volume is checked as well as the playing state, because a sound turned down to zero
    // would still count as playing.
    EXPECT_GT(Device().CurrentHeardVolume(reward), 0.0f);
    const size_t before = Device().Played().size();
    audio.PlaySoundOneShot(UISoundType::PopSound, -1);
    EXPECT_EQ(Device().Played().size(), before);

    audio.UnMuteOneShotOnly();
    audio.PlaySoundOneShot(UISoundType::PopSound, -1);
    EXPECT_EQ(LastPlayed(), "pop");
}

TEST_F(AudioManagerTest, MutingMusicSilencesTheCurrentMusicAtOnceAndUnmutingResumesIt) {
    AudioManager& audio = Install();
    audio.PlaySoundBackground(SoundBackgroundType::MainGamePlay);
    // Kept by value, so the details of this first music stay at hand after later requests are
    // added to the device's list.
    const engine::PlayedSound game = Device().Played().back();
    EXPECT_EQ(game.clip, "music_game");
    EXPECT_TRUE(game.loop);
    EXPECT_EQ(game.bus, engine::AudioBus::Music);
    EXPECT_TRUE(game.heard);

    audio.MuteBackgroundOnly();
    // Muting takes the volume to zero but leaves the voice running, which is why the same voice
    // can be heard again after unmuting, with no new request.
    EXPECT_TRUE(Device().IsPlaying(game.voice));
    EXPECT_EQ(Device().CurrentHeardVolume(game.voice), 0.0f);
    audio.UnMuteBackgroundOnly();
    EXPECT_GT(Device().CurrentHeardVolume(game.voice), 0.0f);

    // Music asked for while muted replaces the old one and starts silent.
    audio.MuteBackgroundOnly();
    audio.PlaySoundBackground(SoundBackgroundType::MainMenu);
    EXPECT_EQ(LastPlayed(), "music_menu");
    EXPECT_FALSE(Device().Played().back().heard);
    // The old voice must be stopped, not just silent, or unmuting would bring back two pieces of
    // music at once.
    EXPECT_FALSE(Device().IsPlaying(game.voice));
}

TEST_F(AudioManagerTest, WithNoStoredPreferencesEverySwitchStartsOff) {
    AudioManager& audio = Install();
    EXPECT_FALSE(audio.IsOneShotMute());
    EXPECT_FALSE(audio.IsBackGroundMute());
    EXPECT_FALSE(audio.IsVibrationMute());
    // Haptics carry the opposite sense of the switch: not muted means enabled.
    EXPECT_TRUE(Audio().GetHaptics().IsEnabled());
    // Reading the switches stores nothing.
    EXPECT_FALSE(Prefs().Has(Constant::Pre_SoundOneShotMute));
    EXPECT_FALSE(Prefs().Has(Constant::Pre_SoundBackgroundMute));
    EXPECT_FALSE(Prefs().Has(Constant::Pre_VibrationMute));
}

TEST_F(AudioManagerTest, EachSwitchIsStoredAndReadBackAtTheNextStart) {
    // Ties each key to its three methods, so one loop body covers every switch and a key paired
    // with the wrong method shows up as a failure.
    struct Switch {
        const char* key;
        void (AudioManager::*mute)();
        void (AudioManager::*unMute)();
        bool (AudioManager::*isMute)() const;
    };
    const Switch switches[] = {
        {Constant::Pre_SoundOneShotMute, &AudioManager::MuteOneShotOnly, &AudioManager::UnMuteOneShotOnly,
         &AudioManager::IsOneShotMute},
        {Constant::Pre_SoundBackgroundMute, &AudioManager::MuteBackgroundOnly,
         &AudioManager::UnMuteBackgroundOnly, &AudioManager::IsBackGroundMute},
        {Constant::Pre_VibrationMute, &AudioManager::MuteVibrationOnly, &AudioManager::UnMuteVibrationOnly,
         &AudioManager::IsVibrationMute},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.key);
        // Starts empty and outlives the first world, so that it can carry the stored values over
        // to the second.
        engine::Preferences prefs = engine::Preferences::InMemory();
        {
            TestWorld first;
            AudioManager& audio = AudioManager::Install(first.Get(), LoadShippedAudio());
            (audio.*s.mute)();
            EXPECT_TRUE((audio.*s.isMute)());
            // The default of -1 tells a key that was never written from a stored 0 or 1.
            EXPECT_EQ(PreferenceService::Of(first.Get()).GetInt(s.key, -1), 1);
            // Takes the filled store out before the first world is destroyed at the closing brace,
            // leaving the empty one in its place.
            std::swap(prefs, first->Service<PreferenceService>().Prefs());
        }
        // The next run starts with the stored switch on, the other two off.
        TestWorld next;
        // Must come before the manager is installed, so that it starts with the stored values
        // already in place.
        next->Service<PreferenceService>().Install(std::move(prefs));
        AudioManager& audio = AudioManager::Install(next.Get(), LoadShippedAudio());
        // Comparing addresses gives true only for the switch under test, so this also proves that
        // muting one leaves the other two off. The loop variables must stay references for it to
        // work.
        for (const Switch& other : switches) EXPECT_EQ((audio.*other.isMute)(), &other == &s) << other.key;
        (audio.*s.unMute)();
        EXPECT_FALSE((audio.*s.isMute)());
        EXPECT_EQ(PreferenceService::Of(next.Get()).GetInt(s.key, -1), 0);
    }
}

TEST_F(AudioManagerTest, TheVibrationSwitchTurnsTheDeviceHapticsOnAndOff) {
    // Stored before Install, as the manager has to pass the saved switch on to the haptics when it
    // starts.
    Prefs().SetInt(Constant::Pre_VibrationMute, 1);
    AudioManager& audio = Install();
    EXPECT_FALSE(Audio().GetHaptics().IsEnabled());
    audio.UnMuteVibrationOnly();
    EXPECT_TRUE(Audio().GetHaptics().IsEnabled());
}

TEST_F(AudioManagerTest, MuteMusicHoldsTheMusicAndStoresBothSoundSwitchesAsMuted) {
    AudioManager& audio = Install();
    audio.PlaySoundBackground(SoundBackgroundType::MainMenu);
    const engine::AudioVoice music = Device().Played().back().voice;

    audio.MuteMusic();
    // The music is paused here, unlike with MuteBackgroundOnly, where the voice plays on at zero
    // volume.
    EXPECT_TRUE(Device().IsPaused(music));
    EXPECT_EQ(Prefs().GetInt(Constant::Pre_SoundOneShotMute), 1);
    EXPECT_EQ(Prefs().GetInt(Constant::Pre_SoundBackgroundMute), 1);
    // MuteMusic writes 1 under both keys but leaves the live switches alone, so the store and the
    // getters differ at this point. Getters that read the store directly would fail here.
    EXPECT_FALSE(audio.IsOneShotMute());
    EXPECT_FALSE(audio.IsBackGroundMute());
}

TEST_F(AudioManagerTest, InstalledInTheHubItServesTheHubAndSurvivesSceneChanges) {
    AudioManager& audio = Install();
    BuildHub(audio);
    EXPECT_EQ(&GM::AudioManager(), &audio);
    // The second Install loads a configuration of its own, yet must return the same object, since
    // the hub and other callers hold on to the first.
    EXPECT_EQ(&Install(), &audio) << "a second install finds the live manager";

    GM::PlaySoundOneShot(UISoundType::CollectSound);
    EXPECT_EQ(LastPlayed(), "blip");
    AudioManager::PlayOneShot(UISoundType::NotiSound);
    EXPECT_EQ(LastPlayed(), "ding");
    GM::PlaySoundBackground(SoundBackgroundType::MainMenu);
    EXPECT_EQ(LastPlayed(), "music_menu");
    const engine::AudioVoice music = Device().Played().back().voice;
    GM::MuteSFX();
    EXPECT_TRUE(GM::IsOneShotMute());
    EXPECT_EQ(Prefs().GetInt(Constant::Pre_SoundOneShotMute), 1);
    // Effects have to be on again, or the footstep at the end of the test would not be requested.
    GM::UnMuteSFX();

    world->RegisterScene("Other", [](engine::World&, engine::Scene&) {});
    world->LoadScene("Other");
    world.Tick(2);
    // Comparing the address shows that the same manager was carried over, not that a new one was
    // made for the new scene.
    ASSERT_EQ(world->FindFirst<AudioManager>(), &audio);
    EXPECT_TRUE(Device().IsPlaying(music)) << "the music plays on";
    GM::PlaySoundOneShot(UISoundType::ChefWalk);
    EXPECT_EQ(LastPlayed(), "footstep");
}

}  // namespace
}  // namespace quill

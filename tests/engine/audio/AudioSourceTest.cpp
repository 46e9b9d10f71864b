/*
 * Drives an AudioSource on an entity in a test world and reads the outcome from the world's silent
 * device, which records requests and tracks running voices. Time passes when a test ticks the
 * world, so the clips' exact lengths decide what should still be playing. The tests cover the
 * source's own clip, overlapping one-shots, volume and mute, and what happens when the entity or
 * component is switched off or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// A constant-level mono clip at 1000 samples per second, so its length is easy to reckon: 0.5 s is
// 500 samples.
AudioClip Tone(const std::string& name, double seconds) {
    return AudioClip(name, 1000, 1, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.25f));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        entity_ = &world_->CreateEntity("speaker");
        source_ = &entity_->AddComponent<AudioSource>();
        source_->SetClip(Tone("tune", 0.5));
    }
    // Silent() gives a pointer that is followed unchecked, so these tests depend on the world's
    // audio system running on the silent device.
    SilentAudioDevice& Device() { return *world_->Service<AudioSystem>().Silent(); }
    /// The voice the device gave the source's latest request.
    AudioVoice LastVoice() { return Device().Played().back().voice; }

    quill::test::TestWorld world_;
    // Both pointers refer to objects made through world_ and own nothing; SetUp fills them for
    // each test.
    Entity* entity_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipUntilItEndsLoopsOrIsStopped) {
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
    // Just past the clip's 0.5 s, while the 2 s further down would be four full passes of the
    // loop.
    world_.TickSeconds(0.52);
    EXPECT_FALSE(source_->IsPlaying());

    source_->SetLoop(true);
    source_->Play();
    world_.TickSeconds(2.0);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_TRUE(Device().Played().back().loop);
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsInsteadOfStacking) {
    source_->Play();
    source_->Play();
    // Both requests are on record, but the second took the place of the first, so a single voice
    // remains.
    EXPECT_EQ(Device().CountPlayed("tune"), 2);
    EXPECT_EQ(Device().ActiveVoiceCount(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
    source_->Play();
    world_.TickSeconds(0.3);
    source_->Pause();
    EXPECT_FALSE(source_->IsPlaying());
    // Paused time must not count. The clip has played 0.3 s, reaches 0.45 s after the next tick
    // and is still running, then passes its end at 0.55 s.
    world_.TickSeconds(1.0);
    source_->UnPause();
    EXPECT_TRUE(source_->IsPlaying());
    world_.TickSeconds(0.15);
    EXPECT_TRUE(source_->IsPlaying());
    world_.TickSeconds(0.1);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, MuteAndVolumeApplyToWhatIsPlaying) {
    source_->SetVolume(0.5f);
    source_->Play();
    const AudioVoice voice = LastVoice();
    source_->PlayOneShot(Tone("shot", 0.5), 0.5f);
    const AudioVoice shot = LastVoice();
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(voice), 0.5f);
    // A one-shot's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(shot), 0.25f);

    source_->SetMute(true);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(voice), 0.0f);
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(shot), 0.0f);
    // Playing while muted still starts a voice, only an unheard one. It replaces the voice held
    // above, which is why the check after unmuting asks for LastVoice() again.
    source_->Play();
    EXPECT_FALSE(Device().Played().back().heard);

    source_->SetMute(false);
    source_->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(LastVoice()), 1.0f);
    // The running one-shot follows the source's new volume and keeps its own factor: 1.0 * 0.5.
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(shot), 0.5f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    const AudioClip click = Tone("click", 0.5);
    source_->PlayOneShot(click);
    source_->PlayOneShot(click);
    source_->Play();
    EXPECT_EQ(Device().ActiveVoiceCount(), 3);
    source_->Pause();  // one-shots run on
    world_.TickSeconds(0.6);
    // Both 0.5 s one-shots have run out. The voice left is the paused clip, which still counts as
    // active.
    EXPECT_EQ(Device().ActiveVoiceCount(), 1);
    source_->Stop();
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnEnableStartsAgain) {
    source_->SetLoop(true);
    source_->SetPlayOnEnable(true);
    source_->PlayOneShot(Tone("click", 0.5));
    source_->Play();
    // Deactivating ends the looping clip and the one-shot alike; neither would have ended by
    // itself here, since no time passes.
    entity_->SetActive(false);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
    source_->Play();  // an inactive source stays quiet
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);

    entity_->SetActive(true);
    EXPECT_TRUE(source_->IsPlaying());
    source_->SetEnabled(false);
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
    source_->SetEnabled(true);
    // Play-on-enable is still set when the source is enabled again. The voice count is read after
    // a tick that follows Destroy.
    entity_->Destroy();
    world_.Tick();
    EXPECT_EQ(Device().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, AMusicSourceFollowsTheMusicSwitch) {
    source_->SetBus(AudioBus::Music);
    source_->SetLoop(true);
    source_->Play();
    const AudioVoice voice = LastVoice();
    Device().SetEffectsMuted(true);
    // The source is on the music bus, so muting effects leaves it at full volume; the music switch
    // silences it without stopping it.
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(voice), 1.0f);
    Device().SetMusicMuted(true);
    EXPECT_FLOAT_EQ(Device().CurrentHeardVolume(voice), 0.0f);
    EXPECT_TRUE(source_->IsPlaying());
}

TEST(AudioSourceWorldTest, ASourceThatNeverPlayedNeedsNoAudioSystem) {
    quill::test::TestWorld world;
    Entity& entity = world->CreateEntity("quiet");
    entity.AddComponent<AudioSource>();
    // Deactivation runs the source's stopping path, which must not bring an audio system into
    // being just to stop nothing.
    entity.SetActive(false);
    EXPECT_EQ(world->FindService<AudioSystem>(), nullptr);
}

}  // namespace
}  // namespace engine

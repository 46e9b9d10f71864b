#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/GroupAudioClip.h"
#include "game/core/AudioService.h"

namespace engine {
class Random;
class World;
}  // namespace engine

namespace quill {

/// The hub's audio service: sound effects by `UISoundType` on one audio source, background music
/// by `SoundBackgroundType` on another (looping, on the music bus), and the three switches —
/// sound effects, music, vibration — kept in the preference store under "SoundOneShotMute",
/// "SoundBackgroundMute" and "VibrationMute" (1 = muted, 0 or absent = on).
///
/// The clips are names of the engine's audio library (`engine::AudioSystem::Clip`), grouped as
/// `AudioConfig` reads them from content. The vibration switch also drives the device haptics'
/// on/off switch, so a muted player feels no pulse from anything in the game.
///
/// Lives on a persistent entity (see `Install`); the sources are wired before it is enabled.
class AudioManager : public engine::Component, public AudioService {
  public:
    /// The live audio manager of `world` if there is one, else a new one on a new persistent
    /// entity "AudioManager" with children "SoundOneShot" and "SoundBackground" carrying the two
    /// sources, and a `VibrationManager` with the config's haptic patterns. The entity (hence the
    /// manager) is owned by the world and survives scene changes; hand it to the hub with
    /// `HubBuilder::Options::audio`.
    static AudioManager& Install(engine::World& world, AudioConfig config);

    // --- Wiring, before the manager is first enabled -----------------------------------------
    void SetAudioSourceOneShot(engine::AudioSource* source) { AudioSourceOneShot_ = source; }
    void SetAudioSourceBackground(engine::AudioSource* source) { AudioSourceBackground_ = source; }
    void SetSoundOneShotList(std::vector<GroupAudioClip> groups) { SoundOneShotList_ = std::move(groups); }
    void SetSoundBackgroundList(std::vector<std::string> music) { SoundBackgroundList_ = std::move(music); }
    /// The random source of the variant choice; the shared one unless set (not owned).
    void SetRandom(engine::Random* random) { random_ = random; }

    const std::vector<GroupAudioClip>& SoundOneShotList() const { return SoundOneShotList_; }
    const std::vector<std::string>& SoundBackgroundList() const { return SoundBackgroundList_; }

    // --- Class-wide: on the hub's audio service ----------------------------------------------
    /// A random variant of `soundType` on the hub's audio service. For a chosen variant call
    /// `GM::AudioManager().PlayOneShot(type, index)`.
    static void PlayOneShot(GameEnum::UISoundType soundType);

    // --- Playing -------------------------------------------------------------------------------
    /// Nothing while sound effects are muted. Otherwise the group of `type` (the last group for a
    /// type beyond the list) gives a random clip when `index` is -1, else clip `index` clamped to
    /// the group; it plays once on the effects source, mixing with whatever plays there.
    void PlaySoundOneShot(GameEnum::UISoundType type, int index);
    /// Starts the music of `type` from its beginning on the background source, muted when music
    /// is switched off (so that switching it on later is heard at once).
    void PlaySoundBackground(GameEnum::SoundBackgroundType type);
    /// Holds both sources where they are and stores both sound switches as muted; the switches
    /// themselves are left as they are until the next start.
    void MuteMusic();
    void PlayVibration() {}

    // --- AudioService --------------------------------------------------------------------------
    void PlayBackground(GameEnum::SoundBackgroundType type) override { PlaySoundBackground(type); }
    /// `channel` is the variant index: -1 for a random one.
    void PlayOneShot(GameEnum::UISoundType type, int channel) override { PlaySoundOneShot(type, channel); }

    bool IsVibrationMute() const override { return IsVibrationMute_; }
    bool IsOneShotMute() const override { return IsOneShotMute_; }
    bool IsBackGroundMute() const override { return IsBackGroundMute_; }

    /// Silences the current music at once; it runs on silently.
    void MuteBackgroundOnly() override { SetBackgroundMute(true); }
    void UnMuteBackgroundOnly() override { SetBackgroundMute(false); }
    /// Sounds already playing finish; no new ones start.
    void MuteOneShotOnly() override { SetOneShotMute(true); }
    void UnMuteOneShotOnly() override { SetOneShotMute(false); }
    void MuteVibrationOnly() override { SetVibrationMute(true); }
    void UnMuteVibrationOnly() override { SetVibrationMute(false); }

    /// The first time: reads the three switches from the preference store.
    void OnEnable() override;

  private:
    void SetBackgroundMute(bool mute);
    void SetOneShotMute(bool mute);
    void SetVibrationMute(bool mute);
    void Store(const char* key, bool mute);
    void ApplyVibrationSwitch();

    engine::WeakRef<engine::AudioSource> AudioSourceOneShot_;
    engine::WeakRef<engine::AudioSource> AudioSourceBackground_;
    std::vector<GroupAudioClip> SoundOneShotList_;
    std::vector<std::string> SoundBackgroundList_;
    bool IsVibrationMute_ = false;
    bool IsOneShotMute_ = false;
    bool IsBackGroundMute_ = false;
    engine::Random* random_ = nullptr;
    bool switchesRead_ = false;
};

}  // namespace quill

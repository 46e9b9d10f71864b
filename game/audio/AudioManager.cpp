/*
 * Plays sound effects and music through two audio sources, and keeps the effects, music and
 * vibration switches in step with the preference store. `Install` wires everything on an inactive
 * entity; activating it leads to `OnEnable`, which loads the switches. The switches act in
 * different places: effects are stopped before a clip is chosen, music keeps running on a muted
 * source, and vibration is switched off at the audio system's haptics. The setters change the live
 * state first and then store it.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/VibrationManager.h"
#include "game/core/Constant.h"
#include "game/core/GM.h"
#include "game/core/PreferenceService.h"

namespace quill {

AudioManager& AudioManager::Install(engine::World& world, AudioConfig config) {
    // With a manager already live, `config` is ignored and the existing lists stay in use.
    if (AudioManager* live = world.FindFirst<AudioManager>()) return *live;
    engine::Entity& entity = world.CreateEntity("AudioManager");
    world.DontDestroyOnLoad(entity);
    // Inactive while it is put together, so that the manager is first enabled fully wired.
    entity.SetActive(false);
    auto& oneShot = entity.CreateChild("SoundOneShot").AddComponent<engine::AudioSource>();
    auto& background = entity.CreateChild("SoundBackground").AddComponent<engine::AudioSource>();
    background.SetLoop(true);
    background.SetBus(engine::AudioBus::Music);

    auto& manager = entity.AddComponent<AudioManager>();
    manager.SetAudioSourceOneShot(&oneShot);
    manager.SetAudioSourceBackground(&background);
    manager.SetSoundOneShotList(std::move(config.SoundOneShotList_));
    manager.SetSoundBackgroundList(std::move(config.SoundBackgroundList_));
    entity.AddComponent<VibrationManager>().SetPatterns(std::move(config.HapticPatterns_));
    entity.SetActive(true);
    return manager;
}

void AudioManager::PlayOneShot(GameEnum::UISoundType soundType) {
    // The -1 asks for a random variant. The call goes through the hub, so it reaches whichever
    // service is registered there.
    GM::AudioManager().PlayOneShot(soundType, -1);
}

void AudioManager::PlaySoundOneShot(GameEnum::UISoundType type, int index) {
    engine::AudioSource* source = AudioSourceOneShot_.Get();
    if (IsOneShotMute_ || !source || SoundOneShotList_.empty()) return;
    // A type past the end falls back to the last group: with 15 groups, type 20 becomes min(20,
    // 14) = 14. A negative value turns into a huge one in the cast and lands there too. The
    // empty-list test above keeps `size() - 1` from wrapping.
    const size_t group = std::min(static_cast<size_t>(type), SoundOneShotList_.size() - 1);
    engine::Random& random = random_ ? *random_ : engine::Random::Shared();
    const std::string& clip = SoundOneShotList_[group].Pick(index, random);
    // `Pick` gives empty text for a group without clips, which is how a deliberately silent sound
    // ends here.
    if (clip.empty()) return;
    source->PlayOneShot(GetWorld().Service<engine::AudioSystem>().Clip(clip));
}

void AudioManager::PlaySoundBackground(GameEnum::SoundBackgroundType type) {
    const auto entry = static_cast<size_t>(type);
    assert(entry < SoundBackgroundList_.size() && "a music for every SoundBackgroundType");
    engine::AudioSource* source = AudioSourceBackground_.Get();
    // Repeats the range test for builds where the assertion is compiled out, so a bad type plays
    // nothing instead of reading past the list.
    if (!source || entry >= SoundBackgroundList_.size()) return;
    source->SetMute(IsBackGroundMute_);
    source->SetClip(GetWorld().Service<engine::AudioSystem>().Clip(SoundBackgroundList_[entry]));
    source->Play();
}

void AudioManager::MuteMusic() {
    if (engine::AudioSource* source = AudioSourceOneShot_.Get()) source->Pause();
    if (engine::AudioSource* source = AudioSourceBackground_.Get()) source->Pause();
    Store(Constant::Pre_SoundOneShotMute, true);
    Store(Constant::Pre_SoundBackgroundMute, true);
}

void AudioManager::OnEnable() {
    // Preferences are read once only. Enabling the manager again must not reload them, because
    // `MuteMusic` stores values that differ from the live switches until the next start.
    if (switchesRead_) return;
    switchesRead_ = true;
    const engine::Preferences& prefs = PreferenceService::Of(GetWorld());
    IsVibrationMute_ = prefs.GetInt(Constant::Pre_VibrationMute, 0) == 1;
    IsOneShotMute_ = prefs.GetInt(Constant::Pre_SoundOneShotMute, 0) == 1;
    IsBackGroundMute_ = prefs.GetInt(Constant::Pre_SoundBackgroundMute, 0) == 1;
    // The haptics hold their own on/off state, so the loaded value has to be pushed to them;
    // reading the member alone would not silence them.
    ApplyVibrationSwitch();
}

void AudioManager::SetBackgroundMute(bool mute) {
    IsBackGroundMute_ = mute;
    if (engine::AudioSource* source = AudioSourceBackground_.Get()) source->SetMute(mute);
    Store(Constant::Pre_SoundBackgroundMute, mute);
}

void AudioManager::SetOneShotMute(bool mute) {
    // No source is touched: `PlaySoundOneShot` reads this flag on its next call, and clips already
    // started play out.
    IsOneShotMute_ = mute;
    Store(Constant::Pre_SoundOneShotMute, mute);
}

void AudioManager::SetVibrationMute(bool mute) {
    IsVibrationMute_ = mute;
    ApplyVibrationSwitch();
    Store(Constant::Pre_VibrationMute, mute);
}

void AudioManager::Store(const char* key, bool mute) {
    PreferenceService::Of(GetWorld()).SetInt(key, mute ? 1 : 0);
}

void AudioManager::ApplyVibrationSwitch() {
    GetWorld().Service<engine::AudioSystem>().GetHaptics().SetEnabled(!IsVibrationMute_);
}

}  // namespace quill

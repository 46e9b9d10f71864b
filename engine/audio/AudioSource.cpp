/*
 * Turns the calls on a source into voices of the world's audio device and remembers their handles.
 * Play keeps one handle in voice_, PlayOneShot appends to shots_, and Stop ends and forgets both.
 * Volume and mute changes are pushed to the remembered voices. Pause concerns voice_ alone, with
 * paused_ recording that this source holds it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem* AudioSource::System() const { return GetWorld().FindService<AudioSystem>(); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
    AudioSystem* system = System();
    if (!system) return;
    AudioDevice& device = system->Device();
    if (voice_) device.SetVolume(voice_, Effective(1.0f));
    // A shot keeps its own factor so it can be rescaled later: one started at 0.5 on a source at
    // 0.8 is set to 0.4.
    for (const Shot& shot : shots_) device.SetVolume(shot.voice, Effective(shot.volume));
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    AudioDevice& device = GetWorld().Service<AudioSystem>().Device();
    // The old voice is stopped before its handle is overwritten; a looping one could no longer be
    // stopped through this source afterwards.
    device.Stop(voice_);
    PlayOptions options;
    options.volume = Effective(1.0f);
    options.pan = pan_;
    options.loop = loop_;
    options.bus = bus_;
    voice_ = device.Play(clip_, options);
    paused_ = false;
}

void AudioSource::Stop() {
    paused_ = false;
    AudioSystem* system = System();
    if (system) {
        AudioDevice& device = system->Device();
        device.Stop(voice_);
        for (const Shot& shot : shots_) device.Stop(shot.voice);
    }
    voice_ = AudioVoice{};
    shots_.clear();
}

void AudioSource::Pause() {
    AudioSystem* system = System();
    // Without a playing clip paused_ stays false, so a later UnPause does nothing.
    if (!system || !system->Device().IsPlaying(voice_)) return;
    system->Device().Pause(voice_);
    paused_ = true;
}

void AudioSource::UnPause() {
    AudioSystem* system = System();
    if (!paused_ || !system) return;
    system->Device().Resume(voice_);
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = System();
    // The device counts a held voice as playing, so paused_ has to be checked as well.
    return system && !paused_ && system->Device().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (!IsActiveAndEnabled()) return;
    ForgetEndedShots();
    AudioDevice& device = GetWorld().Service<AudioSystem>().Device();
    const float shotVolume = std::clamp(volume, 0.0f, 1.0f);
    PlayOptions options;
    options.volume = Effective(shotVolume);
    options.pan = pan_;
    options.bus = bus_;
    const AudioVoice voice = device.Play(clip, options);
    // An empty voice means the device dropped the sound, so there is nothing to track.
    if (voice) shots_.push_back({voice, shotVolume});
}

void AudioSource::ForgetEndedShots() {
    AudioDevice& device = GetWorld().Service<AudioSystem>().Device();
    shots_.erase(std::remove_if(shots_.begin(), shots_.end(),
                                [&device](const Shot& shot) { return !device.IsPlaying(shot.voice); }),
                 shots_.end());
}

void AudioSource::OnEnable() {
    if (playOnEnable_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

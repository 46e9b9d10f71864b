/*
 * Keeps the pause, mute and master volume state that concrete devices share, and passes each
 * change on through ApplyPause or ApplyVolumes, called after the field is written so that an
 * override reads the new value.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace engine {

uint64_t AudioDevice::NextSerial() {
    static uint64_t next = 0;
    return ++next;
}

AudioVoice AudioDevice::PlayOneShot(const AudioClip& clip, float volume, float pan) {
    PlayOptions options;
    options.volume = volume;
    options.pan = pan;
    return Play(clip, options);
}

void AudioDevice::PauseAll() {
    if (paused_) return;
    paused_ = true;
    ApplyPause();
}

void AudioDevice::ResumeAll() {
    if (!paused_) return;
    paused_ = false;
    ApplyPause();
}

void AudioDevice::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    ApplyVolumes();
}

void AudioDevice::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    ApplyVolumes();
}

void AudioDevice::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float AudioDevice::HeardVolume(AudioBus bus, float volume) const {
    const bool muted = bus == AudioBus::Music ? musicMuted_ : effectsMuted_;
    // The clamp comes before the master factor: a volume of 1.5 with the master at 0.5 is heard at
    // 0.5, not 0.75.
    return muted ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * masterVolume_;
}

}  // namespace engine

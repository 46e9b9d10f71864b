/*
 * Simulates sound output without a device: a request becomes an entry in the list of live voices
 * and in a log of what was played. Time moves only through `Update`, which ages the voices and
 * removes finished one-shots. Music sits in a list of its own, outside the voice limit, and is not
 * aged. Current audibility is worked out on demand from pause, hold and volume, while the log
 * keeps the answer from the moment a sound started.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>

namespace engine {

SilentAudioDevice::SilentAudioDevice(int channels, int sampleRate) : channels_(channels), sampleRate_(sampleRate) {}

bool SilentAudioDevice::Open() {
    open_ = true;
    return true;
}

void SilentAudioDevice::Close() {
    // The log of played sounds survives closing, so it can still be read afterwards.
    StopAll();
    open_ = false;
}

void SilentAudioDevice::Update(double realSeconds) {
    // A global pause freezes every voice's age, so no one-shot can run out during it.
    if (IsAllPaused()) return;
    for (Voice& v : voices_) {
        if (!v.held) v.elapsed += realSeconds;
    }
    // A one-shot of 0.5 s stepped by 0.2 s is still alive at 0.4 and goes on the third step, at
    // 0.6.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.elapsed >= v.duration; }),
                  voices_.end());
}

SilentAudioDevice::Voice SilentAudioDevice::Start(const AudioClip& clip, const PlayOptions& options) {
    Voice v;
    v.handle = AudioVoice{NextSerial()};
    v.clip = clip.Name();
    v.duration = clip.Duration();
    v.volume = std::clamp(options.volume, 0.0f, 1.0f);
    v.loop = options.loop;
    v.bus = options.bus;
    return v;
}

AudioVoice SilentAudioDevice::Play(const AudioClip& clip, const PlayOptions& options) {
    if (!open_ || clip.IsEmpty()) return {};
    // The log keeps the volume as requested, whereas the live voice gets it clamped to 0..1.
    PlayedSound record{clip.Name(), options.volume, options.pan, options.loop, options.bus, false, false, {}};
    // Held voices count towards the limit, as they would on a mixer's channels.
    if (ActiveVoiceCount() >= channels_) {
        played_.push_back(record);
        return {};
    }
    voices_.push_back(Start(clip, options));
    record.voice = voices_.back().handle;
    record.heard = Heard(voices_.back()) > 0.0f;
    played_.push_back(record);
    return record.voice;
}

// Searches the voices only, so the music's handle, though logged, has no effect in `Stop`, `Pause`
// or `SetVolume`.
SilentAudioDevice::Voice* SilentAudioDevice::Find(AudioVoice voice) {
    for (Voice& v : voices_) {
        if (v.handle == voice) return &v;
    }
    return nullptr;
}

const SilentAudioDevice::Voice* SilentAudioDevice::Find(AudioVoice voice) const {
    return const_cast<SilentAudioDevice*>(this)->Find(voice);
}

void SilentAudioDevice::Stop(AudioVoice voice) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.handle == voice; }),
                  voices_.end());
}

void SilentAudioDevice::Pause(AudioVoice voice) {
    if (Voice* v = Find(voice)) v->held = true;
}

void SilentAudioDevice::Resume(AudioVoice voice) {
    if (Voice* v = Find(voice)) v->held = false;
}

bool SilentAudioDevice::IsPlaying(AudioVoice voice) const { return voice && Find(voice) != nullptr; }

bool SilentAudioDevice::IsPaused(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v && v->held;
}

void SilentAudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioDevice::PlayMusic(const AudioClip& clip, float volume) {
    // The old track ends even when the device is closed or the new clip is empty; such a call
    // leaves no log entry.
    music_.clear();
    if (!open_ || clip.IsEmpty()) return;
    PlayOptions options;
    options.volume = volume;
    options.loop = true;
    options.bus = AudioBus::Music;
    music_.push_back(Start(clip, options));
    const bool heard = Heard(music_.back()) > 0.0f;
    played_.push_back({clip.Name(), options.volume, 0.0f, true, AudioBus::Music, true, heard, music_.back().handle});
}

void SilentAudioDevice::StopMusic() { music_.clear(); }

void SilentAudioDevice::SetMusicVolume(float volume) {
    if (!music_.empty()) music_.front().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SilentAudioDevice::IsMusicPlaying() const { return !music_.empty(); }

void SilentAudioDevice::StopAll() {
    voices_.clear();
    music_.clear();
}

int SilentAudioDevice::CountPlayed(std::string_view clip, bool heardOnly) const {
    return static_cast<int>(std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& p) {
        return p.clip == clip && (p.heard || !heardOnly);
    }));
}

int SilentAudioDevice::ActiveVoiceCount() const { return static_cast<int>(voices_.size()); }

std::string SilentAudioDevice::MusicClip() const { return music_.empty() ? std::string() : music_.front().clip; }

float SilentAudioDevice::Heard(const Voice& v) const {
    if (IsAllPaused() || v.held) return 0.0f;
    return HeardVolume(v.bus, v.volume);
}

float SilentAudioDevice::CurrentHeardVolume(AudioVoice voice) const {
    const Voice* v = Find(voice);
    return v ? Heard(*v) : 0.0f;
}

float SilentAudioDevice::MusicHeardVolume() const { return music_.empty() ? 0.0f : Heard(music_.front()); }

}  // namespace engine

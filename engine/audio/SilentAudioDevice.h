#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// One request to play, as the silent device saw it.
struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    float pan = 0.0f;
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
    /// Started by `PlayMusic`.
    bool music = false;
    /// False when it started silent: paused, its bus muted, a zero heard volume, or no free channel.
    bool heard = true;
    /// Empty when it was dropped for want of a channel.
    AudioVoice voice;
};

/// The headless twin of the sound output: plays nothing, records every request and keeps the
/// voices' state in simulated time (`Update`), so tests can check what was played, whether it
/// was audible, and when a one-shot ends. Always opens.
class SilentAudioDevice : public AudioDevice {
public:
    /// `channels`: how many voices may sound at once besides the music, like a mixer's channels.
    explicit SilentAudioDevice(int channels = 32, int sampleRate = AudioClip::kDefaultSampleRate);

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    std::string DriverName() const override { return open_ ? "silent" : ""; }
    int SampleRate() const override { return sampleRate_; }
    /// Advances unpaused voices by `realSeconds`; a one-shot ends when its clip's length has passed.
    void Update(double realSeconds) override;

    AudioVoice Play(const AudioClip& clip, const PlayOptions& options) override;
    void Stop(AudioVoice voice) override;
    void Pause(AudioVoice voice) override;
    void Resume(AudioVoice voice) override;
    bool IsPlaying(AudioVoice voice) const override;
    bool IsPaused(AudioVoice voice) const override;
    void SetVolume(AudioVoice voice, float volume) override;

    void PlayMusic(const AudioClip& clip, float volume = 1.0f) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void StopAll() override;

    /// Every request since construction or `ClearPlayed`, oldest first.
    const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    /// Requests for `clip`; with `heardOnly`, only those that started audible.
    int CountPlayed(std::string_view clip, bool heardOnly = false) const;
    /// Voices alive now (not counting the music).
    int ActiveVoiceCount() const;
    /// The music's clip name; empty when no music plays.
    std::string MusicClip() const;
    /// The volume a live voice is heard at right now: 0 while held, muted or finished.
    float CurrentHeardVolume(AudioVoice voice) const;
    float MusicHeardVolume() const;

protected:
    void ApplyPause() override {}
    void ApplyVolumes() override {}

private:
    struct Voice {
        AudioVoice handle;
        std::string clip;
        double duration = 0.0;
        double elapsed = 0.0;
        float volume = 1.0f;
        bool loop = false;
        bool held = false;
        AudioBus bus = AudioBus::Effects;
    };

    Voice* Find(AudioVoice voice);
    const Voice* Find(AudioVoice voice) const;
    float Heard(const Voice& v) const;
    Voice Start(const AudioClip& clip, const PlayOptions& options);

    int channels_;
    int sampleRate_;
    bool open_ = false;
    std::vector<Voice> voices_;
    std::vector<Voice> music_;  // zero or one entry
    std::vector<PlayedSound> played_;
};

}  // namespace engine

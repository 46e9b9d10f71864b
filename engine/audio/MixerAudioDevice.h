#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

/// The sound card through SDL2_mixer. Channel 0 is kept for the music track; the others take
/// one-shots and looping voices. A machine without a sound device falls back to SDL's "dummy"
/// driver (plays into nothing on the real clock), so the game runs the same everywhere.
/// Clips are converted to the device's format on their first play and cached while any copy
/// of the clip (or a voice using it) is alive. Owns the SDL audio subsystem while open.
class MixerAudioDevice : public AudioDevice {
public:
    /// `channels`: voices that may sound at once besides the music.
    explicit MixerAudioDevice(int channels = 32);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    /// Tries the default driver, then "dummy"; logs which one is in use.
    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    std::string DriverName() const override { return driver_; }
    int SampleRate() const override { return rate_; }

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

protected:
    void ApplyPause() override;
    void ApplyVolumes() override;

private:
    /// What we know of one mixer channel; `voice` tells a stale handle from the current sound.
    struct Channel {
        uint64_t voice = 0;
        float volume = 1.0f;
        AudioBus bus = AudioBus::Effects;
        bool held = false;
        Mix_Chunk* chunk = nullptr;
    };
    struct CachedChunk {
        Mix_Chunk* chunk = nullptr;
        std::vector<unsigned char> bytes;  // the chunk points into these
    };
    using ChunkCache = std::map<std::weak_ptr<const void>, CachedChunk, std::owner_less<std::weak_ptr<const void>>>;

    bool TryOpen();
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    void DropUnusedChunks();
    bool ChunkInUse(const Mix_Chunk* chunk) const;
    int FreeChannel() const;
    int ChannelOf(AudioVoice voice) const;
    void StartOn(int channel, Mix_Chunk* chunk, const PlayOptions& options);
    void ApplyVolume(int channel);

    int voiceChannels_;
    bool open_ = false;
    std::string driver_;
    int rate_ = AudioClip::kDefaultSampleRate;
    unsigned short format_ = 0;
    int outputChannels_ = 2;
    std::vector<Channel> channels_;
    ChunkCache chunks_;
};

}  // namespace engine

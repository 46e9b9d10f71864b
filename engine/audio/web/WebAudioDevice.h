#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The sound output of the browser build, through the page's Web Audio context: each clip is
/// copied once into an audio buffer of the page, each voice is a buffer source with its own gain
/// and pan. Browsers keep a context silent until the player first touches the page; the page
/// resumes it then, and effects asked for before that are dropped (music starts on the touch).
class WebAudioDevice : public AudioDevice {
  public:
    /// How many voices may sound at once besides the music, like a mixer's channels.
    explicit WebAudioDevice(int channels = 32);
    ~WebAudioDevice() override;

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    std::string DriverName() const override { return open_ ? "webaudio" : ""; }
    int SampleRate() const override { return sampleRate_; }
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
    struct Voice {
        int sound = 0;  ///< the page's id of the playing source
        float volume = 1;
        AudioBus bus = AudioBus::Effects;
        bool paused = false;
    };
    struct Buffer {
        std::weak_ptr<const void> data;
        int id = 0;
    };
    /// The page's buffer for `clip`, copied on first use; 0 when it cannot be made.
    int BufferFor(const AudioClip& clip);
    /// Forgets voices whose sound has ended.
    void Sweep();
    Voice* Find(AudioVoice voice);
    const Voice* Find(AudioVoice voice) const;

    int channels_;
    int sampleRate_ = AudioClip::kDefaultSampleRate;
    bool open_ = false;
    std::map<uint64_t, Voice> voices_;
    std::unordered_map<const void*, Buffer> buffers_;
    int music_ = 0;
    float musicVolume_ = 1;
};

}  // namespace engine

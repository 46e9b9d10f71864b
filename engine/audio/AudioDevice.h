#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Which mute switch governs a sound.
enum class AudioBus { Effects, Music };

/// A handle to one playing sound. It reads as finished once the sound has ended or was stopped,
/// even after its channel has been reused for another sound. A default handle is "no sound".
struct AudioVoice {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const AudioVoice&) const = default;
};

/// How to play a clip.
struct PlayOptions {
    /// 0..1, before the bus mute and the master volume.
    float volume = 1.0f;
    /// -1 full left .. 0 centre .. 1 full right.
    float pan = 0.0f;
    /// Repeats until stopped.
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
};

/// The sound output. Many voices mix at once (one-shots overlap); one dedicated music track
/// loops on its own channel. A voice's heard volume is volume x master volume, or 0 while its bus
/// is muted: muted sounds keep playing silently, so unmuting music resumes it where it is.
/// Pausing holds every voice and the music; sounds started while paused start held.
/// Single-threaded: call from the main loop only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Makes the device ready; false when no output could be opened (the device then plays
    /// nothing and every call stays safe). Opening twice is harmless.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    /// The output in use, for the log ("dummy", "pulseaudio", "silent", ...); empty when closed.
    virtual std::string DriverName() const = 0;
    /// Frames per second of the output (the rate clips are best synthesized at).
    virtual int SampleRate() const = 0;
    /// Advances the device's own clock by real seconds. Devices that play on the sound card's
    /// clock ignore it; the silent device uses it to finish sounds in simulated time.
    virtual void Update(double realSeconds) { (void)realSeconds; }

    /// Starts `clip` on a free channel. An empty voice when the clip is empty, the device is
    /// closed or every channel is busy (the sound is dropped, as a mixer does).
    virtual AudioVoice Play(const AudioClip& clip, const PlayOptions& options) = 0;
    /// A one-shot effect: `volume` 0..1, `pan` -1..1.
    AudioVoice PlayOneShot(const AudioClip& clip, float volume = 1.0f, float pan = 0.0f);
    virtual void Stop(AudioVoice voice) = 0;
    /// Holds one voice until `Resume`; independent of `PauseAll`.
    virtual void Pause(AudioVoice voice) = 0;
    virtual void Resume(AudioVoice voice) = 0;
    /// True from `Play` until the sound ends or is stopped, paused or not.
    virtual bool IsPlaying(AudioVoice voice) const = 0;
    /// True while held by `Pause` (not by `PauseAll`).
    virtual bool IsPaused(AudioVoice voice) const = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;

    /// Loops `clip` as the music track, replacing the current one. `volume` 0..1.
    virtual void PlayMusic(const AudioClip& clip, float volume = 1.0f) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;

    /// Stops every voice and the music.
    virtual void StopAll() = 0;

    void PauseAll();
    void ResumeAll();
    bool IsAllPaused() const { return paused_; }
    void SetMusicMuted(bool muted);
    bool IsMusicMuted() const { return musicMuted_; }
    void SetEffectsMuted(bool muted);
    bool IsEffectsMuted() const { return effectsMuted_; }
    /// 0..1, applied on top of every voice's own volume.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

protected:
    /// The volume a sound of `bus` at `volume` is heard at now (0 when muted).
    float HeardVolume(AudioBus bus, float volume) const;
    /// A new number for a voice handle, unique across every device of the program, so a handle
    /// kept across a change of device never names a sound of the new one.
    static uint64_t NextSerial();
    /// Called after the pause state changed.
    virtual void ApplyPause() = 0;
    /// Called after a mute switch or the master volume changed: re-apply heard volumes.
    virtual void ApplyVolumes() = 0;

private:
    bool paused_ = false;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    float masterVolume_ = 1.0f;
};

}  // namespace engine

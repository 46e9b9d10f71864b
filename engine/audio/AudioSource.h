#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

/// A sound player on an entity, through the world's `AudioSystem`. It plays its own clip (one at
/// a time, looping or not) and any number of overlapping one-shots. Disabling it or deactivating
/// its entity stops everything it plays; enabling it plays the clip again when `PlayOnEnable` is
/// set. Volume and mute apply at once to what is playing; loop, pan and bus at the next `Play`.
class AudioSource : public Component {
public:
    AudioSource() = default;

    const AudioClip& Clip() const { return clip_; }
    /// The clip for `Play`; a playing clip keeps playing until the next `Play` or `Stop`.
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }
    /// 0..1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    /// Silences the source while its sounds keep running, so unmuting resumes them in place.
    void SetMute(bool mute);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// -1 left .. 1 right.
    float Pan() const { return pan_; }
    void SetPan(float pan) { pan_ = pan; }
    /// Which mute switch of the device governs this source (effects unless set).
    AudioBus Bus() const { return bus_; }
    void SetBus(AudioBus bus) { bus_ = bus; }
    /// Play the clip each time the source becomes enabled and active (off unless set).
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

    /// Starts the clip from its beginning, replacing the clip's previous play. Nothing while the
    /// source is not active and enabled.
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Holds the clip where it is (one-shots run on).
    void Pause();
    /// Continues a held clip.
    void UnPause();
    /// The clip is sounding: started, not held, not finished. Muted still counts as playing.
    bool IsPlaying() const;
    /// Plays `clip` once over whatever the source plays, at `volume` x the source's volume.
    void PlayOneShot(const AudioClip& clip, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The system, or nullptr when the world has none (nothing of ours can be playing then).
    AudioSystem* System() const;
    float Effective(float volume) const { return mute_ ? 0.0f : volume * volume_; }
    void ApplyVolumes();
    void ForgetEndedShots();

    struct Shot {
        AudioVoice voice;
        float volume;
    };

    AudioClip clip_;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnEnable_ = false;
    bool paused_ = false;
    AudioBus bus_ = AudioBus::Effects;
    AudioVoice voice_;
    std::vector<Shot> shots_;
};

}  // namespace engine

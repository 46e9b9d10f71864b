#pragma once

#include "game/core/GameEnum.h"

namespace quill {

/// What the hub asks of the audio manager: music, sound effects, vibration and their mute
/// switches. The game's audio subsystem implements it; `SilentAudioService` stands in where there
/// is none (tests, early start-up).
class AudioService {
  public:
    virtual ~AudioService() = default;

    virtual void PlayBackground(GameEnum::SoundBackgroundType type) = 0;
    /// `channel` -1: no particular channel.
    virtual void PlayOneShot(GameEnum::UISoundType type, int channel) = 0;

    virtual bool IsVibrationMute() const = 0;
    virtual bool IsOneShotMute() const = 0;
    virtual bool IsBackGroundMute() const = 0;

    virtual void MuteBackgroundOnly() = 0;
    virtual void UnMuteBackgroundOnly() = 0;
    virtual void MuteOneShotOnly() = 0;
    virtual void UnMuteOneShotOnly() = 0;
    virtual void MuteVibrationOnly() = 0;
    virtual void UnMuteVibrationOnly() = 0;
};

}  // namespace quill

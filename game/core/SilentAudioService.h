#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/AudioService.h"

namespace quill {

/// An audio service that plays nothing: it keeps the mute switches (in memory only) and records
/// what was asked to play, for tests and for a hub built before the audio subsystem exists.
class SilentAudioService : public engine::Component, public AudioService {
  public:
    void PlayBackground(GameEnum::SoundBackgroundType type) override { backgrounds_.push_back(type); }
    void PlayOneShot(GameEnum::UISoundType type, int) override { oneShots_.push_back(type); }

    bool IsVibrationMute() const override { return vibrationMute_; }
    bool IsOneShotMute() const override { return oneShotMute_; }
    bool IsBackGroundMute() const override { return backgroundMute_; }

    void MuteBackgroundOnly() override { backgroundMute_ = true; }
    void UnMuteBackgroundOnly() override { backgroundMute_ = false; }
    void MuteOneShotOnly() override { oneShotMute_ = true; }
    void UnMuteOneShotOnly() override { oneShotMute_ = false; }
    void MuteVibrationOnly() override { vibrationMute_ = true; }
    void UnMuteVibrationOnly() override { vibrationMute_ = false; }

    const std::vector<GameEnum::SoundBackgroundType>& Backgrounds() const { return backgrounds_; }
    const std::vector<GameEnum::UISoundType>& OneShots() const { return oneShots_; }

  private:
    std::vector<GameEnum::SoundBackgroundType> backgrounds_;
    std::vector<GameEnum::UISoundType> oneShots_;
    bool vibrationMute_ = false;
    bool oneShotMute_ = false;
    bool backgroundMute_ = false;
};

}  // namespace quill

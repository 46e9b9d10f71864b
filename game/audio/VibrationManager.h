#pragma once

#include <vector>

#include "game/audio/HapticPattern.h"
#include "game/core/SingletonComponent.h"

namespace quill {

/// Haptic feedback behind its own switch, the integer preference "Vibrate" (0 or absent = on,
/// 1 = off). Reached class-wide as `VibrationManager::Instance()`; `AudioManager::Install` puts
/// one on the audio manager's entity.
class VibrationManager : public SingletonComponent<VibrationManager> {
  public:
    static constexpr const char* kPrefVibrate = "Vibrate";

    /// The switch, read from the preference store of the current world.
    static bool vibrate();
    /// Stores 0 for on, 1 for off, at once.
    static void SetVibrate(bool on);

    /// The patterns `Haptic` numbers, from content (`AudioConfig::HapticPatterns_`).
    void SetPatterns(std::vector<HapticPattern> patterns) { patterns_ = std::move(patterns); }
    const std::vector<HapticPattern>& Patterns() const { return patterns_; }

    /// Pulses the device haptics with pattern `types` (clamped to the patterns there are) while
    /// `vibrate()` holds; nothing when there are no patterns.
    void Haptic(int types);

  private:
    std::vector<HapticPattern> patterns_;
};

}  // namespace quill

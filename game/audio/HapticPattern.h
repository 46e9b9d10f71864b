#pragma once

#include "engine/storage/Json.h"

namespace quill {

/// One vibration pattern of `VibrationManager::Haptic`: a single pulse of the device's haptics.
struct HapticPattern {
    /// Milliseconds of real time, 1 to 10000.
    int DurationMs_ = 0;
    /// Motor strength, above 0 up to 1.
    float Strength_ = 0.0f;

    static constexpr engine::JsonRange kDurationMs = engine::JsonRange::Between(1, 10000);
    static constexpr engine::JsonRange kStrength = engine::JsonRange::Above(0, 1);

    template <class V>
    void Fields(V& v) {
        v("_DurationMs", DurationMs_, kDurationMs);
        v("_Strength", Strength_, kStrength);
    }
};

}  // namespace quill

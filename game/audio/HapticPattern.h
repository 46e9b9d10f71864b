#pragma once

namespace quill {

/// One vibration pattern of `VibrationManager::Haptic`: a single pulse of the device's haptics.
struct HapticPattern {
    /// Milliseconds of real time, above 0.
    int DurationMs_ = 0;
    /// Motor strength, above 0 up to 1.
    float Strength_ = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("_DurationMs", DurationMs_);
        v("_Strength", Strength_);
    }
};

}  // namespace quill

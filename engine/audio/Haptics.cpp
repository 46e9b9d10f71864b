/*
 * Clamps each vibration request, hands it to the overridable motor hook only if it could be felt,
 * and logs it in a bounded history.
 */
#include "engine/audio/Haptics.h"

#include <algorithm>

namespace engine {

bool Haptics::Pulse(int durationMs, float strength) {
    HapticPulse pulse;
    pulse.durationMs = std::max(0, durationMs);
    pulse.strength = std::clamp(strength, 0.0f, 1.0f);
    pulse.enabled = enabled_;
    if (enabled_ && pulse.durationMs > 0 && pulse.strength > 0.0f) {
        pulse.felt = Deliver(pulse.durationMs, pulse.strength);
    }
    // Logged after delivery so that the entry carries the motor's answer; a 257th entry pushes out
    // the oldest.
    history_.push_back(pulse);
    if (history_.size() > kHistoryLimit) history_.pop_front();
    return pulse.felt;
}

int Haptics::EnabledPulseCount() const {
    return static_cast<int>(
        std::count_if(history_.begin(), history_.end(), [](const HapticPulse& p) { return p.enabled; }));
}

}  // namespace engine

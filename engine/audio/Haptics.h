#pragma once

#include <cstddef>
#include <deque>

namespace engine {

/// One vibration request as the haptics service saw it.
struct HapticPulse {
    /// Milliseconds of real time.
    int durationMs = 0;
    /// 0..1.
    float strength = 0.0f;
    /// The switch was on when it was asked for.
    bool enabled = true;
    /// A motor actually ran it (false with the switch off or no device that can vibrate).
    bool felt = false;
};

/// Vibration feedback: one pulse at a time, behind an on/off switch. This base class has no
/// motor: it records every request and feels nothing, which is what tests and machines without
/// a gamepad get. `GamepadHaptics` adds the rumble of a connected gamepad.
class Haptics {
public:
    /// Requests kept for inspection; older ones are forgotten so a long run stays small.
    static constexpr size_t kHistoryLimit = 256;

    virtual ~Haptics() = default;

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    /// Asks for one pulse of `durationMs` milliseconds at `strength` (clamped to 0..1); recorded
    /// always, sent to the motor only while enabled. True when a motor ran it.
    bool Pulse(int durationMs, float strength);

    /// Requests, oldest first.
    const std::deque<HapticPulse>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    /// Requests recorded while enabled.
    int EnabledPulseCount() const;

protected:
    /// Runs the motor; true when some device vibrated.
    virtual bool Deliver(int durationMs, float strength) {
        (void)durationMs;
        (void)strength;
        return false;
    }

private:
    bool enabled_ = true;
    std::deque<HapticPulse> history_;
};

}  // namespace engine

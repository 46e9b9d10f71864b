#pragma once

#include <cstdint>

namespace engine {

/// Which clock a timer or tween runs on.
enum class Clock : uint8_t {
    Game,  ///< Game time: follows the time scale (stops at time scale 0).
    Real,  ///< Unscaled real time: goes on under any time scale (menus, pauses, real-time loops).
};

}  // namespace engine

namespace engine::detail {
/// Frame times are sums of float frame lengths; without a little slack a 0.5 s wait at 70 frames
/// per second would land one frame late on rounding alone. Seconds.
constexpr double kClockSlack = 1e-5;
}  // namespace engine::detail

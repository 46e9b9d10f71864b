#pragma once

#include <cstdint>

namespace engine {

/// Easing curves: how a tween's progress maps to its value's progress. All start at 0 and end at
/// exactly 1; the Back curves overshoot, the Bounce curves rebound.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress at `t` in [0, 1] (clamped outside).
float Evaluate(Ease ease, float t);

}  // namespace engine

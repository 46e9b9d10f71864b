/*
 * Computes eased progress from closed formulas, keeping no state between calls. Evaluate settles
 * both ends before it picks a curve, so the formulas see only progress strictly between 0 and 1.
 * The bounce curves all share one piecewise helper.
 */
#include "engine/sequence/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// The usual overshoot of the Back curves: about 10% past the target.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at 1: at t = 1/d the first gives n / (d * d) = 1,
// and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // Returning constants here keeps rounding in sin and cos out of the end values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            // This is InBack mirrored, 1 - InBack(u).
            return 1 + (kBack + 1) * -u * u * u + kBack * u * u;
        case Ease::InOutBack: {
            const float s = kBackInOut;
            // Both halves give 0.5 at t = 0.5, where v is -1, whatever s is.
            if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
            const float v = 2 * t - 2;
            return (v * v * ((s + 1) * v + s) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace engine

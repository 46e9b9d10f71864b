/*
 * Fits a parabola through the origin and two points, then uses its height as the chance of a
 * random roll.
 */
#include "game/core/NumbericParabolEquation.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Random.h"

namespace quill {

NumbericParabolEquation::NumbericParabolEquation(float midX, float midY, float maxX, float maxY) {
    midX = std::max(midX, 1.0f);
    maxX = std::max(maxX, 1.0f);
    assert(midX != maxX && "a parabola through two points needs two distinct x values");
    // Points (2, 0.2) and (4, 1) give A = 1.2 / 16 = 0.075 and then B = -0.05.
    A = (maxY * midX - midY * maxX) / (midX * maxX * (maxX - midX));
    B = (midY - midX * midX * A) / midX;
    C = 0;
}

bool NumbericParabolEquation::CheckEquality(float count) const {
    return engine::Random::Shared().Range(0.0f, 100.0f) <= 100.0f * GetValue(count);
}

}  // namespace quill

/*
 * Builds the visible part of a partly filled rectangle as a triangle fan. Straight fills become a
 * box cut along one axis, while radial fills walk round the edge of a unit square from the start
 * angle to the end angle. Points and texture coordinates are added together from the same unit
 * position, so the image is cropped rather than squeezed.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kCornerSlack = 1e-5f;

/// Angle of the fill's start, radians, counter-clockwise from +x.
float OriginAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0.0f;
        case FillOrigin::Top: return 0.5f * std::numbers::pi_v<float>;
        case FillOrigin::Left: return std::numbers::pi_v<float>;
        case FillOrigin::Bottom: return 1.5f * std::numbers::pi_v<float>;
    }
    return 0.0f;
}

/// Where the ray from the centre at `angle` leaves the square [-1, 1]².
Vec2 SquareEdge(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The larger of the two is at least about 0.707, so the division is sound. At 30° (0.866, 0.5)
    // becomes (1, 0.577), on the right edge.
    const float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

float Wrap(float angle) {
    // fmod keeps the sign of its input, so -45° stays negative and needs a full turn added to
    // become 315°.
    angle = std::fmod(angle, kTwoPi);
    return angle < 0.0f ? angle + kTwoPi : angle;
}

/// Adds a point given in the unit square [0, 1]² of the rectangle.
void Add(FillShape& shape, const Rect& rect, Vec2 unit) {
    shape.uv.push_back(unit);
    shape.points.push_back({rect.x + unit.x * rect.width, rect.y + unit.y * rect.height});
}

// Going round from `lo` makes it the hub, and the two triangles share the diagonal from `lo` to
// `hi`.
void AddBox(FillShape& shape, const Rect& rect, Vec2 lo, Vec2 hi) {
    Add(shape, rect, lo);
    Add(shape, rect, {hi.x, lo.y});
    Add(shape, rect, hi);
    Add(shape, rect, {lo.x, hi.y});
}

FillShape Radial(const Rect& rect, FillOrigin origin, float amount, bool clockwise) {
    FillShape shape;
    const float start = OriginAngle(origin);
    const float sweep = amount * kTwoPi;
    const float direction = clockwise ? -1.0f : 1.0f;
    const auto toUnit = [](Vec2 square) { return Vec2{(square.x + 1.0f) * 0.5f, (square.y + 1.0f) * 0.5f}; };
    Add(shape, rect, {0.5f, 0.5f});
    Add(shape, rect, toUnit(SquareEdge(start)));
    // Corners at 45°, 135°, 225°, 315°, taken in the order the sweep meets them.
    float corners[4];
    for (int k = 0; k < 4; ++k) {
        const float corner = (0.25f + 0.5f * static_cast<float>(k)) * std::numbers::pi_v<float>;
        // Distance from the start in the sweep's own direction. From Top clockwise the corners
        // become 45°, 315°, 225° and 135°; at amount 0.5 the sweep is 180°, so after sorting only
        // 45° and 135° are added, the two right-hand corners.
        corners[k] = Wrap((corner - start) * direction);
    }
    std::sort(corners, corners + 4);
    for (float along : corners) {
        // A corner right at either end is that end's own point already.
        if (along > kCornerSlack && along < sweep - kCornerSlack) Add(shape, rect, toUnit(SquareEdge(start + along * direction)));
    }
    Add(shape, rect, toUnit(SquareEdge(start + sweep * direction)));
    return shape;
}

}  // namespace

FillShape FillGeometry::Compute(const Rect& rect, FillMethod method, FillOrigin origin, float amount,
                                bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    FillShape shape;
    // Tested before the empty case, so None shows the whole image even at amount 0.
    if (method == FillMethod::None || amount >= 1.0f) {
        AddBox(shape, rect, {0, 0}, {1, 1});
        return shape;
    }
    if (amount <= 0.0f) return shape;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == FillOrigin::Right) {
                AddBox(shape, rect, {1.0f - amount, 0.0f}, {1.0f, 1.0f});
            } else {
                // Origins other than Right all fill from the left; Vertical likewise treats all
                // but Top as Bottom.
                AddBox(shape, rect, {0.0f, 0.0f}, {amount, 1.0f});
            }
            return shape;
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top) {
                AddBox(shape, rect, {0.0f, 1.0f - amount}, {1.0f, 1.0f});
            } else {
                AddBox(shape, rect, {0.0f, 0.0f}, {1.0f, amount});
            }
            return shape;
        case FillMethod::Radial360:
            return Radial(rect, origin, amount, clockwise);
        case FillMethod::None:
            break;
    }
    return shape;
}

}  // namespace engine

#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace engine {

/// How an image shows a partial fill amount.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// The side (or, for a radial fill, the direction from the centre) where the fill starts.
/// Horizontal uses Left or Right, Vertical uses Bottom or Top; Radial360 uses any.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A fan of points: the first point is the hub and every next pair of points, with the hub, makes
/// one triangle. `uv` holds the matching texture coordinates, 0..1 across the image (v up).
struct FillShape {
    std::vector<Vec2> points;
    std::vector<Vec2> uv;

    bool Empty() const { return points.size() < 3; }
};

/// The part of an image's rectangle that a fill amount shows. Coordinates are y up: `Bottom` is the
/// side at `rect.y`. A radial fill sweeps in the image's own 0..1 square, so on a wide image the
/// eighth-full edge still meets the corner, as image fills usually do.
class FillGeometry {
public:
    /// `amount` is clamped to 0..1; `clockwise` only matters for Radial360. None (or amount 1)
    /// gives the whole rectangle; amount 0 gives an empty shape.
    static FillShape Compute(const Rect& rect, FillMethod method, FillOrigin origin, float amount,
                             bool clockwise);
};

}  // namespace engine

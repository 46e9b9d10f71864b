#pragma once

#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

/// A 2D shape described by its signed distance (negative inside), for the atlas rasterizer.
/// Coordinates are design pixels, x to the right and y downwards. Shapes are small values that
/// can be combined; a combination shares its operands.
class Shape {
public:
    static Shape Circle(Vec2 center, float radius);
    static Shape Ellipse(Vec2 center, Vec2 radii);
    /// `radius` is clamped to half the shorter side.
    static Shape RoundedRect(Rect rect, float radius);
    /// A simple polygon (convex or not, either winding).
    static Shape Polygon(std::vector<Vec2> points);
    /// A segment from `a` to `b` thickened by `radius`, with round ends.
    static Shape Capsule(Vec2 a, Vec2 b, float radius);
    /// A `points`-pointed star; `rotation` in degrees, 0 puts a point straight up.
    static Shape Star(Vec2 center, float outerRadius, float innerRadius, int points, float rotation = 0);
    /// A regular polygon with `sides` corners, one straight up at `rotation` 0.
    static Shape Regular(Vec2 center, float radius, int sides, float rotation = 0);

    static Shape Union(const Shape& a, const Shape& b);
    static Shape Intersect(const Shape& a, const Shape& b);
    /// `a` with `b` cut away.
    static Shape Subtract(const Shape& a, const Shape& b);

    /// Signed distance from `p` to the outline in design pixels (approximate for ellipses).
    float Distance(Vec2 p) const;
    /// A rectangle that holds every point with negative distance.
    Rect Bounds() const;
    /// The shape grown by `radius` on every side, which rounds its corners (negative shrinks).
    Shape Rounded(float radius) const;
    /// The same shape moved by `offset`.
    Shape Offset(Vec2 offset) const;

private:
    enum class Kind { Circle, Ellipse, RoundedRect, Polygon, Capsule, Union, Intersect, Subtract, Grow };

    Kind kind_ = Kind::Circle;
    Vec2 a_;
    Vec2 b_;
    float radius_ = 0;
    std::vector<Vec2> points_;
    std::shared_ptr<const Shape> left_;
    std::shared_ptr<const Shape> right_;
    Vec2 offset_;

    static Shape Combine(Kind kind, const Shape& a, const Shape& b);
    float LocalDistance(Vec2 p) const;
    Rect LocalBounds() const;
};

}  // namespace engine

/*
 * Builds shapes as small trees and answers two questions about them: how far a point is from the
 * outline, and which rectangle encloses the shape. The factories fill in only the fields their
 * kind needs, and stars and regular polygons become plain polygons. Distance and Bounds apply a
 * shape's own offset and leave the rest to LocalDistance and LocalBounds, which switch on the
 * kind. Combined kinds call the public versions on their operands, so that each operand's offset
 * counts too.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Projects p onto the segment and clamps to its ends. From (0,0) to (10,0), the point (13,4) gives
// t = 1.3, clamped to 1, and distance 5. A segment of zero length is treated as the point a, which
// avoids dividing by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    const float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

// Needs at least one point, since the starting limits are inverted.
Rect BoundsOf(const std::vector<Vec2>& points) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (Vec2 p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give zero width or height, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Enclosing(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    Shape s;
    s.kind_ = Kind::Circle;
    s.a_ = center;
    s.radius_ = radius;
    return s;
}

Shape Shape::Ellipse(Vec2 center, Vec2 radii) {
    Shape s;
    s.kind_ = Kind::Ellipse;
    s.a_ = center;
    s.b_ = radii;
    return s;
}

// Stored as centre and half size. A 40 by 20 rectangle with radius 15 becomes half size (20, 10)
// and radius 10.
Shape Shape::RoundedRect(Rect rect, float radius) {
    Shape s;
    s.kind_ = Kind::RoundedRect;
    s.a_ = rect.Center();
    s.b_ = rect.Size() / 2;
    s.radius_ = std::clamp(radius, 0.0f, std::min(s.b_.x, s.b_.y));
    return s;
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    assert(points.size() >= 3);
    Shape s;
    s.kind_ = Kind::Polygon;
    s.points_ = std::move(points);
    return s;
}

Shape Shape::Capsule(Vec2 a, Vec2 b, float radius) {
    Shape s;
    s.kind_ = Kind::Capsule;
    s.a_ = a;
    s.b_ = b;
    s.radius_ = radius;
    return s;
}

// Corners alternate between the outer and inner radius, half a point apart: with 5 points, corner
// 1 is at 36 degrees on the inner radius. Sine for x and minus cosine for y start at the top and
// run clockwise, as y points down.
Shape Shape::Star(Vec2 center, float outerRadius, float innerRadius, int points, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = (rotation / 180.0f + static_cast<float>(i) / points) * kPi;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back({center.x + std::sin(angle) * r, center.y - std::cos(angle) * r});
    }
    return Polygon(std::move(corners));
}

Shape Shape::Regular(Vec2 center, float radius, int sides, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle = (rotation / 180.0f + 2.0f * static_cast<float>(i) / sides) * kPi;
        corners.push_back({center.x + std::sin(angle) * radius, center.y - std::cos(angle) * radius});
    }
    return Polygon(std::move(corners));
}

// The operands are copied once into shared constants, so copying the combination later does not
// copy its tree.
Shape Shape::Combine(Kind kind, const Shape& a, const Shape& b) {
    Shape s;
    s.kind_ = kind;
    s.left_ = std::make_shared<const Shape>(a);
    s.right_ = std::make_shared<const Shape>(b);
    return s;
}

Shape Shape::Union(const Shape& a, const Shape& b) { return Combine(Kind::Union, a, b); }
Shape Shape::Intersect(const Shape& a, const Shape& b) { return Combine(Kind::Intersect, a, b); }
Shape Shape::Subtract(const Shape& a, const Shape& b) { return Combine(Kind::Subtract, a, b); }

// Wraps the shape instead of changing its radius, so it works for every kind. The operand keeps
// its offset and the wrapper starts at zero, so the move is applied once.
Shape Shape::Rounded(float radius) const {
    Shape s;
    s.kind_ = Kind::Grow;
    s.left_ = std::make_shared<const Shape>(*this);
    s.radius_ = radius;
    return s;
}

// Offsets add up when calls are chained.
Shape Shape::Offset(Vec2 offset) const {
    Shape s = *this;
    s.offset_ += offset;
    return s;
}

// Moving the shape by an offset is the same as moving the point back by it.
float Shape::Distance(Vec2 p) const { return LocalDistance(p - offset_); }

Rect Shape::Bounds() const {
    Rect r = LocalBounds();
    r.x += offset_.x;
    r.y += offset_.y;
    return r;
}

float Shape::LocalDistance(Vec2 p) const {
    switch (kind_) {
        case Kind::Circle: return (p - a_).Length() - radius_;
        case Kind::Ellipse: {
            // Distance estimate from the gradient of the implicit function: exact on circles,
            // good enough for anti-aliasing on the mildly stretched ellipses the art uses.
            const Vec2 q = p - a_;
            // k0 is 1 on the outline and k1 scales the result to pixels. With radii (10, 5) and q
            // = (20, 0), k0 = 2 and k1 = 0.2, giving 10.
            const Vec2 k0v{q.x / b_.x, q.y / b_.y};
            const Vec2 k1v{q.x / (b_.x * b_.x), q.y / (b_.y * b_.y)};
            const float k0 = k0v.Length(), k1 = k1v.Length();
            // At the centre both lengths are zero and the division would be undefined; the nearest
            // outline is the shorter radius away.
            if (k1 < 1e-6f) return -std::min(b_.x, b_.y);
            return k0 * (k0 - 1.0f) / k1;
        }
        case Kind::RoundedRect: {
            // q is measured from the centre of the corner arc. With half size (20, 10) and radius
            // 4, a point (19, 10) from the centre gives q = (3, 4), so 5 - 4 = 1 outside. At the
            // centre q is (-16, -6), giving -6 - 4 = -10.
            const Vec2 q{std::abs(p.x - a_.x) - b_.x + radius_, std::abs(p.y - a_.y) - b_.y + radius_};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius_;
        }
        case Kind::Polygon: {
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            const size_t n = points_.size();
            // j trails i and starts at the last corner, which closes the polygon.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2 pi = points_[i], pj = points_[j];
                best = std::min(best, SegmentDistance(p, pj, pi));
                // Each edge crossed by a ray towards larger x flips the state. Comparing both ends
                // with the same strict test counts a shared corner consistently and rules out
                // horizontal edges, so the divisor is never zero.
                if ((pi.y > p.y) != (pj.y > p.y) && p.x < (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y) + pi.x) {
                    inside = !inside;
                }
            }
            return inside ? -best : best;
        }
        case Kind::Capsule: return SegmentDistance(p, a_, b_) - radius_;
        case Kind::Union: return std::min(left_->Distance(p), right_->Distance(p));
        case Kind::Intersect: return std::max(left_->Distance(p), right_->Distance(p));
        // Negating b's distance turns it inside out, so this is a intersected with everything
        // outside b.
        case Kind::Subtract: return std::max(left_->Distance(p), -right_->Distance(p));
        // A point 3 outside the operand is at -2, so inside, when grown by 5.
        case Kind::Grow: return left_->Distance(p) - radius_;
    }
    return std::numeric_limits<float>::max();
}

Rect Shape::LocalBounds() const {
    switch (kind_) {
        case Kind::Circle: return Rect::FromCenter(a_, {radius_ * 2, radius_ * 2});
        case Kind::Ellipse: return Rect::FromCenter(a_, b_ * 2);
        case Kind::RoundedRect: return Rect::FromCenter(a_, b_ * 2);
        case Kind::Polygon: return BoundsOf(points_);
        case Kind::Capsule: {
            const Rect r = BoundsOf({a_, b_});
            return {r.x - radius_, r.y - radius_, r.width + radius_ * 2, r.height + radius_ * 2};
        }
        case Kind::Union: return Enclosing(left_->Bounds(), right_->Bounds());
        case Kind::Intersect: return Intersection(left_->Bounds(), right_->Bounds());
        // Cutting away can only make the shape smaller, so the left box still holds it.
        case Kind::Subtract: return left_->Bounds();
        case Kind::Grow: {
            const Rect r = left_->Bounds();
            // A negative radius keeps the operand's box, which is larger than needed but still
            // encloses the shrunken shape.
            const float g = std::max(radius_, 0.0f);
            return {r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g};
        }
    }
    return {};
}

}  // namespace engine

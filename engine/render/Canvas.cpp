/*
 * Draws shapes into one cell of an image by turning a signed distance, negative inside, into
 * coverage. Fill, Stroke and Soft each supply bounds and a coverage function; Rasterize samples
 * that at pixel centres and passes non-zero results to Blend, which composites the paint's colour.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Paint::At(Vec2 p) const {
    if (from == to) return from;
    const Vec2 axis = end - start;
    const float len2 = axis.SqrLength();
    // A zero-length axis gives t = 0, so the result is `from` rather than a division by zero.
    const float t = len2 > 0 ? std::clamp(Vec2::Dot(p - start, axis) / len2, 0.0f, 1.0f) : 0.0f;
    return Color::Lerp(from, to, t);
}

Canvas::Canvas(Image& target, PixelRect cell, float scale) : target_(target), cell_(cell), scale_(scale) {}

void Canvas::Fill(const Shape& shape, const engine::Paint& paint) {
    // Scaling the distance to pixels keeps the edge ramp one pixel wide: half coverage on the
    // outline, full from half a pixel inside.
    Rasterize(shape.Bounds(), paint, [&](Vec2 p) { return std::clamp(0.5f - shape.Distance(p) * scale_, 0.0f, 1.0f); });
}

void Canvas::Stroke(const Shape& shape, float width, const engine::Paint& paint) {
    const Rect b = shape.Bounds();
    const float half = width / 2;
    const Rect grown{b.x - half, b.y - half, b.width + width, b.height + width};
    Rasterize(grown, paint, [&](Vec2 p) {
        const float d = std::abs(shape.Distance(p)) - half;
        return std::clamp(0.5f - d * scale_, 0.0f, 1.0f);
    });
}

void Canvas::Soft(const Shape& shape, float blur, Color color) {
    const Rect b = shape.Bounds();
    const Rect grown{b.x - blur, b.y - blur, b.width + blur * 2, b.height + blur * 2};
    Rasterize(grown, engine::Paint::Solid(color), [&](Vec2 p) {
        // With blur 4, t is 1 from 4 units inside, 0.5 on the outline and 0 from 4 units outside,
        // hence bounds grown by blur.
        const float t = std::clamp((blur - shape.Distance(p)) / (2 * blur), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    });
}

template <typename Coverage>
void Canvas::Rasterize(const Rect& bounds, const engine::Paint& paint, Coverage coverage) {
    // Walk only the image pixels the bounds touch, clipped to the cell; sample at pixel centres.
    const int x0 = std::max(cell_.x, cell_.x + static_cast<int>(std::floor(bounds.x * scale_)) - 1);
    const int y0 = std::max(cell_.y, cell_.y + static_cast<int>(std::floor(bounds.y * scale_)) - 1);
    const int x1 = std::min(cell_.x + cell_.width, cell_.x + static_cast<int>(std::ceil((bounds.x + bounds.width) * scale_)) + 1);
    const int y1 = std::min(cell_.y + cell_.height, cell_.y + static_cast<int>(std::ceil((bounds.y + bounds.height) * scale_)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Shapes use cell-local units: at scale 2 the cell's third pixel samples x = 1.25.
            const Vec2 p{(x - cell_.x + 0.5f) / scale_, (y - cell_.y + 0.5f) / scale_};
            const float c = coverage(p);
            if (c > 0) Blend(x, y, paint.At(p), c);
        }
    }
}

void Canvas::Blend(int x, int y, Color color, float coverage) {
    uint8_t* px = target_.At(x, y);
    const float sa = color.a * coverage;
    const float da = px[3] / 255.0f;
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) return;
    // Stored colour is not premultiplied, hence the division: white at alpha 0.5 over an empty
    // pixel stays white, (1 * 0.5 + 0) / 0.5 = 1.
    auto mix = [&](float s, uint8_t d) { return (s * sa + d / 255.0f * da * (1 - sa)) / outA; };
    px[0] = Color::ToByte(mix(color.r, px[0]));
    px[1] = Color::ToByte(mix(color.g, px[1]));
    px[2] = Color::ToByte(mix(color.b, px[2]));
    px[3] = Color::ToByte(outA);
}

}  // namespace engine

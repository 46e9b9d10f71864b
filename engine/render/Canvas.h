#pragma once

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Shape.h"

namespace engine {

/// How a shape is coloured: one colour, or a linear gradient from `start` to `end` (design pixels).
struct Paint {
    Color from = Color::White();
    Color to = Color::White();
    Vec2 start;
    Vec2 end;

    static Paint Solid(Color c) { return {c, c, {}, {}}; }
    /// Top colour at design y `top`, bottom colour at `bottom`.
    static Paint Vertical(Color topColor, Color bottomColor, float top, float bottom) {
        return {topColor, bottomColor, {0, top}, {0, bottom}};
    }
    static Paint Linear(Color a, Vec2 pa, Color b, Vec2 pb) { return {a, b, pa, pb}; }
    Color At(Vec2 p) const;
};

/// A small software rasterizer that paints anti-aliased shapes into one cell of an image, used to
/// draw the procedural sprites. Callers work in design pixels (x right, y down) and the canvas
/// scales them, so the same drawing code serves any atlas resolution. Pixels outside the cell
/// are never touched. Blending is straight-alpha "over".
class Canvas {
public:
    /// Paints into `cell` of `target` (not owned; must outlive the canvas) at `scale` image
    /// pixels per design pixel.
    Canvas(Image& target, PixelRect cell, float scale);

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color color) { Fill(shape, Paint::Solid(color)); }
    /// A line of `width` design pixels centred on the outline.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    void Stroke(const Shape& shape, float width, Color color) { Stroke(shape, width, Paint::Solid(color)); }
    /// The shape with an edge that fades over `blur` design pixels on each side (shadows, glows).
    void Soft(const Shape& shape, float blur, Color color);

    float Scale() const { return scale_; }

private:
    template <typename Coverage>
    void Rasterize(const Rect& bounds, const engine::Paint& paint, Coverage coverage);
    void Blend(int x, int y, Color color, float coverage);

    Image& target_;
    PixelRect cell_;
    float scale_;
};

}  // namespace engine

/*
 * Paints recurring parts of the sprite art onto a canvas, building them from shapes and deriving
 * highlights, shadows and outlines from one base colour through Shade. Later calls paint over
 * earlier ones, so the order within each function matters.
 */
#include "engine/render/SpriteArt.h"

#include <algorithm>

namespace engine::art {

// Positive amounts move towards white, negative towards black, capped at a full step: -0.55 goes
// 55% of the way to black. Alpha is put back because the blend would change it.
Color Shade(Color c, float amount) {
    const Color target = amount > 0 ? Color::White() : Color::Black();
    const float t = std::min(std::abs(amount), 1.0f);
    Color out = Color::Lerp(c, target, t);
    out.a = c.a;
    return out;
}

void DropShadow(Canvas& c, Vec2 center, Vec2 radii, float strength) {
    const float blur = std::min(radii.x, radii.y) * 0.45f;
    // The ellipse shrinks by half the blur to allow for the soft edge: radii (40, 20) give blur 9
    // and an ellipse of (35.5, 15.5).
    c.Soft(Shape::Ellipse(center, radii - Vec2{blur, blur} * 0.5f), blur, Color(0.08f, 0.05f, 0.12f, strength));
}

void Body(Canvas& c, const Shape& shape, Color base, float outline, bool gloss) {
    const Rect b = shape.Bounds();
    c.Fill(shape, Paint::Vertical(Shade(base, 0.22f), Shade(base, -0.18f), b.y, b.y + b.height));
    if (gloss) {
        const Shape shine = Shape::Ellipse({b.x + b.width * 0.36f, b.y + b.height * 0.26f},
                                           {b.width * 0.2f, b.height * 0.12f});
        // Clipped to the shape so that the shine cannot spill over a narrow or slanted outline.
        c.Fill(Shape::Intersect(shine, shape), Color::White().WithAlpha(0.38f));
    }
    if (outline > 0) c.Stroke(shape, outline, Shade(base, -0.55f));
}

void Flat(Canvas& c, const Shape& shape, Color base, float outline) {
    c.Fill(shape, base);
    if (outline > 0) c.Stroke(shape, outline, Shade(base, -0.55f));
}

// `look` moves only the two white glints; the dark ellipses stay in place.
void Eyes(Canvas& c, Vec2 center, float spacing, float size, Vec2 look) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = center + Vec2{side * spacing / 2, 0};
        c.Fill(Shape::Ellipse(eye, {size * 0.8f, size}), Rgb(0x2B1B2E));
        c.Fill(Shape::Circle(eye + Vec2{-size * 0.25f, -size * 0.35f} + look, size * 0.32f), Color::White());
        c.Fill(Shape::Circle(eye + Vec2{size * 0.25f, size * 0.35f} + look, size * 0.14f), Color::White().WithAlpha(0.8f));
    }
}

// Keeps the lower part of a ring. Width 20 gives r = 10 and w = 3.2, so the ring runs from 8.4 to
// 11.6 and is cut 2.5 below the centre, then raised by 5.5.
void Smile(Canvas& c, Vec2 center, float width, Color color) {
    const float r = width / 2;
    const float w = std::max(2.0f, width * 0.16f);
    const Shape ring = Shape::Subtract(Shape::Circle(center, r + w / 2), Shape::Circle(center, r - w / 2));
    const Shape lower = Shape::RoundedRect({center.x - r - w, center.y + r * 0.25f, 2 * (r + w), r + w}, 0);
    c.Fill(Shape::Intersect(ring, lower).Offset({0, -r * 0.55f}), color);
}

Shape Shackle(Rect box, float thickness) {
    const float r = box.width / 2;
    const Shape outer = Shape::RoundedRect(box, r);
    const Shape inner = Shape::RoundedRect({box.x + thickness, box.y + thickness, box.width - 2 * thickness, box.height - 2 * thickness},
                                           r - thickness);
    // Keeping only the upper part leaves an arch with open legs; the extra pixel at the top and
    // sides keeps the cut off those edges.
    return Shape::Intersect(Shape::Subtract(outer, inner), Shape::RoundedRect({box.x - 1, box.y - 1, box.width + 2, box.height * 0.62f}, 0));
}

void Sparkle(Canvas& c, Vec2 center, float radius, Color color) {
    c.Fill(Shape::Star(center, radius, radius * 0.28f, 4), color);
}

}  // namespace engine::art

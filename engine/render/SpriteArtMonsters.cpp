#include "engine/render/SpriteArt.h"

#include <cmath>

namespace engine::art {

namespace {
constexpr Color kGold = Rgb(0xFFC83D);
/// Design pixels from the bottom of a monster's cell up to the centre of its eyes.
constexpr float kEyesAboveBottom = 46;
/// The same in the cell of the mood eyes (40 high, pivot on the eyes).
constexpr float kEyeCellEyesAboveBottom = 16;

/// The body of each kind, inside a 120 x 110 box whose bottom is the ground.
Shape JellyBody(float top) {
    return Shape::Union(Shape::Ellipse({60, top + 44}, {46, 42}), Shape::RoundedRect({14, top + 44, 92, 52}, 16));
}

// A pudding shape: narrower at the top, with softly rounded corners.
Shape CaramelBody(float top) {
    return Shape::Polygon({{34, top + 32}, {86, top + 32}, {98, top + 84}, {22, top + 84}}).Rounded(12);
}

Shape IceCreamBody(float top) {
    Shape body = Shape::Union(Shape::Circle({60, top + 58}, 42), Shape::RoundedRect({18, top + 58, 84, 36}, 12));
    // A scalloped hem where the scoop meets the ground.
    for (int i = 0; i < 5; ++i) body = Shape::Union(body, Shape::Circle({26 + i * 17.0f, top + 92}, 9));
    return body;
}

void JellyDetails(Canvas& c, float top, Color base) {
    // A lighter core makes the body read as translucent.
    c.Fill(Shape::Ellipse({60, top + 66}, {30, 22}), Shade(base, 0.3f).WithAlpha(0.45f));
    c.Fill(Shape::Circle({30, top + 80}, 4), Color::White().WithAlpha(0.35f));
    c.Fill(Shape::Circle({88, top + 60}, 3), Color::White().WithAlpha(0.35f));
}

void CaramelDetails(Canvas& c, float top, bool golden) {
    // A glossy sauce coat with drips over the top of the pudding.
    const Color sauce = golden ? Rgb(0xD08A12) : Rgb(0x8E4718);
    Shape coat = Shape::RoundedRect({10, top + 10, 100, 34}, 0);
    coat = Shape::Union(coat, Shape::Capsule({36, top + 40}, {35, top + 54}, 6));
    coat = Shape::Union(coat, Shape::Capsule({62, top + 40}, {62, top + 62}, 6.5f));
    coat = Shape::Union(coat, Shape::Capsule({86, top + 40}, {87, top + 50}, 5));
    c.Fill(Shape::Intersect(coat, CaramelBody(top)), Paint::Vertical(Shade(sauce, 0.25f), sauce, top + 20, top + 62));
    c.Fill(Shape::Ellipse({46, top + 27}, {14, 3.5f}), Color::White().WithAlpha(0.5f));
}

void IceCreamDetails(Canvas& c, float top, bool cherry) {
    // Sprinkles and a cherry on top.
    const Color sprinkles[] = {Rgb(0xFF5A5F), Rgb(0x4FC3F7), Rgb(0xFFE066), Rgb(0x7ED957)};
    const Vec2 spots[] = {{40, top + 38}, {76, top + 34}, {58, top + 28}, {30, top + 56}, {88, top + 54}, {50, top + 46}};
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = spots[i];
        c.Fill(Shape::Capsule(p, p + Vec2{4.0f - (i % 2) * 8, 3}, 1.8f), sprinkles[i % 4]);
    }
    if (!cherry) return;
    c.Stroke(Shape::Capsule({62, top + 12}, {68, top + 2}, 0.5f), 2.5f, Rgb(0x3E7A2E));
    Body(c, Shape::Circle({60, top + 16}, 8), Rgb(0xE0283C), 2.0f);
}

/// A small top hat and a coin sack: the merchant's kit.
void MerchantKit(Canvas& c, float top, float crown) {
    const Color hat = Rgb(0x3B2A4A);
    const float brim = top + crown + 6;
    Body(c, Shape::Ellipse({60, brim}, {26, 6}), hat, 2.5f, false);
    Body(c, Shape::RoundedRect({44, brim - 30, 32, 30}, 5), hat, 2.5f);
    c.Fill(Shape::RoundedRect({44, brim - 10, 32, 6}, 0), Rgb(0xE8453C));
    const Color sack = Rgb(0xC9A26B);
    Body(c, Shape::Union(Shape::Circle({100, top + 82}, 15), Shape::Polygon({{92, top + 64}, {108, top + 64}, {100, top + 72}})), sack, 2.5f);
    c.Fill(Shape::RoundedRect({92, top + 66, 16, 4}, 2), Rgb(0x8A5A2B));
    Body(c, Shape::Circle({100, top + 84}, 6), kGold, 1.5f, false);
}
}  // namespace

void Monster(Canvas& c, Vec2 size, MonsterKind kind, MonsterVariant variant) {
    // Merchants are taller cells so the hat fits; the body keeps its place on the ground.
    const float top = size.y - 110;
    const bool golden = variant == MonsterVariant::Golden;
    DropShadow(c, {60, top + 98}, {46, 9});
    Color base;
    Shape body = JellyBody(top);
    switch (kind) {
        case MonsterKind::Jelly: base = golden ? kGold : Rgb(0x6FD66B); break;
        case MonsterKind::Caramel:
            base = golden ? kGold : Rgb(0xF2B45E);
            body = CaramelBody(top);
            break;
        case MonsterKind::IceCream:
            base = golden ? Rgb(0xFFD964) : Rgb(0xFFB0CF);
            body = IceCreamBody(top);
            break;
    }
    Body(c, body, base, 3.5f);
    switch (kind) {
        case MonsterKind::Jelly: JellyDetails(c, top, base); break;
        case MonsterKind::Caramel: CaramelDetails(c, top, golden); break;
        case MonsterKind::IceCream: IceCreamDetails(c, top, variant != MonsterVariant::Merchant); break;
    }
    Eyes(c, {60, size.y - kEyesAboveBottom}, 30, 7.5f);
    Smile(c, {60, top + 78}, 14);
    if (golden) {
        Sparkle(c, {24, top + 40}, 9);
        Sparkle(c, {98, top + 30}, 7);
        Sparkle(c, {92, top + 84}, 5);
    }
    if (variant == MonsterVariant::Merchant) {
        const float crown = kind == MonsterKind::Jelly ? 2.0f : kind == MonsterKind::Caramel ? 20.0f : 16.0f;
        MerchantKit(c, top, crown);
    }
}

void MonsterEyes(Canvas& c, Vec2 size, MonsterMood mood) {
    // Drawn over the pair Monster paints, at the same size: every mood covers it exactly.
    const Vec2 center{size.x / 2, size.y - kEyeCellEyesAboveBottom};
    constexpr float kSpacing = 30;
    constexpr float kSize = 7.5f;
    const Color dark = Rgb(0x2B1B2E);
    switch (mood) {
        case MonsterMood::Idle:
            // A lowered gaze under heavy lids.
            Eyes(c, center, kSpacing, kSize, {1.0f, 2.4f});
            for (float side : {-1.0f, 1.0f}) {
                const Vec2 eye = center + Vec2{side * kSpacing / 2, 0};
                c.Fill(Shape::Intersect(Shape::Ellipse(eye, {kSize * 0.86f, kSize * 1.06f}),
                                        Shape::RoundedRect({eye.x - 8, eye.y - 9, 16, 7.5f}, 0)),
                       dark);
                c.Fill(Shape::Capsule(eye + Vec2{-4.5f, -1.6f}, eye + Vec2{4.5f, -1.6f}, 0.9f),
                       Color::White().WithAlpha(0.55f));
            }
            break;
        case MonsterMood::Neutral:
            Eyes(c, center, kSpacing, kSize);
            break;
        case MonsterMood::Stress:
            // Angry brows sloping down to the middle and a red vein mark.
            Eyes(c, center, kSpacing, kSize, {0, -0.8f});
            for (float side : {-1.0f, 1.0f}) {
                const Vec2 eye = center + Vec2{side * kSpacing / 2, 0};
                c.Fill(Shape::Capsule(eye + Vec2{side * 7, -14}, eye + Vec2{-side * 6, -9.5f}, 2.3f), dark);
            }
            for (int i = 0; i < 4; ++i) {
                const float a = 0.785398f + 1.570796f * static_cast<float>(i);
                const Vec2 dir{std::cos(a), std::sin(a)};
                c.Fill(Shape::Capsule(Vec2{56, 7} + dir * 1.8f, Vec2{56, 7} + dir * 4.8f, 1.3f), Rgb(0xE8453C));
            }
            break;
    }
}

}  // namespace engine::art

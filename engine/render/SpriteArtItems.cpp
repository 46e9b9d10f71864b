/*
 * Paints the item, pile and interface sprites by stacking filled shapes, so statement order is the
 * layering: a later call covers what an earlier one drew. The helpers in the unnamed namespace
 * take a rectangle, or a point and a scale, which lets one drawing serve a single item, a pile and
 * an icon. The painters keep no state of their own and write only to the canvas, with y growing
 * downwards. Many lengths are fixed design pixels rather than fractions of `size`, so check them
 * before changing a cell's size.
 */
#include "engine/render/SpriteArt.h"

#include <cmath>

namespace engine::art {

namespace {
constexpr Color kGold = Rgb(0xFFC83D);
constexpr Color kBill = Rgb(0x6CC46A);
constexpr Color kGem = Rgb(0x4FC3F7);

/// A bundle of bills in `r`, with a paper band around its middle.
void Bundle(Canvas& c, Rect r) {
    // The dark copy goes first and shows as the bundle's thickness. It reaches 3 pixels right of
    // and 5 below `r`, so callers must leave that margin.
    Body(c, Shape::RoundedRect({r.x + 3, r.y + 5, r.width, r.height}, 5), Shade(kBill, -0.25f), 2.5f, false);
    Body(c, Shape::RoundedRect(r, 5), kBill, 2.5f);
    // The inset takes 10 pixels off both sides, so `r` must be wider and higher than 10.
    c.Stroke(Shape::RoundedRect({r.x + 5, r.y + 5, r.width - 10, r.height - 10}, 3), 1.5f, Shade(kBill, -0.3f));
    // Both radii come from the height, which keeps the seal round however wide the bill is.
    c.Fill(Shape::Ellipse(r.Center(), {r.height * 0.28f, r.height * 0.28f}), Shade(kBill, -0.3f));
    // The band covers 62% to 76% of the width and overhangs the bill by a pixel at top and bottom,
    // as if wrapped round it.
    c.Fill(Shape::RoundedRect({r.x + r.width * 0.62f, r.y - 1, r.width * 0.14f, r.height + 2}, 1), Rgb(0xF6E7B8));
}

/// A faceted gem filling `r`.
void Gem(Canvas& c, Rect r, Color base) {
    const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    // `crown` is the height of the gem's widest line, 35% of the way down.
    const float w = r.width, crown = y0 + r.height * 0.35f;
    const Shape gem = Shape::Polygon({{x0 + w * 0.22f, y0}, {x1 - w * 0.22f, y0}, {x1, crown}, {x0 + w / 2, y1}, {x0, crown}});
    c.Fill(gem, Paint::Vertical(Shade(base, 0.35f), Shade(base, -0.2f), y0, y1));
    // The three facets share the crown points at 40% and 60% of the width, so they must move
    // together. The gradient shows through between them.
    c.Fill(Shape::Polygon({{x0 + w * 0.22f, y0}, {x0 + w * 0.4f, crown}, {x0, crown}}), Shade(base, 0.5f));
    c.Fill(Shape::Polygon({{x0 + w * 0.4f, crown}, {x0 + w * 0.6f, crown}, {x0 + w / 2, y1}}), Shade(base, 0.25f));
    c.Fill(Shape::Polygon({{x1 - w * 0.22f, y0}, {x1, crown}, {x0 + w * 0.6f, crown}}), Shade(base, -0.15f));
    // Stroked after the facets, which would otherwise cover the inner half of the outline.
    c.Stroke(gem, 2.5f, Shade(base, -0.55f));
    Sparkle(c, {x0 + w * 0.3f, y0 + r.height * 0.2f}, r.width * 0.1f);
}

/// A gold coin filling the circle around `center`.
void GoldCoin(Canvas& c, Vec2 center, float radius) {
    // The lowered dark copy forms the coin's rim: a radius of 20 shows 2.4 pixels of it below the
    // face.
    Body(c, Shape::Circle(center + Vec2{0, radius * 0.12f}, radius), Shade(kGold, -0.3f), 2.5f, false);
    Body(c, Shape::Circle(center, radius), kGold, 2.5f);
    c.Stroke(Shape::Circle(center, radius * 0.7f), radius * 0.1f, Shade(kGold, -0.25f));
    c.Fill(Shape::Star(center, radius * 0.45f, radius * 0.2f, 5), Shade(kGold, -0.2f));
}

// `s` is half the width. With s = 13 the cube is 26 wide and runs from 13 above `m` to 11.7 below
// it.
void JellyCube(Canvas& c, Vec2 m, float s) {
    const Color base = Rgb(0x6FD66B, 0.95f);
    // Joining the domed top to the block before painting gives one outline, with no seam between
    // them.
    const Shape cube = Shape::Union(Shape::RoundedRect({m.x - s, m.y - s * 0.7f, 2 * s, s * 1.6f}, s * 0.45f),
                                    Shape::Ellipse({m.x, m.y - s * 0.7f}, {s * 0.9f, s * 0.3f}));
    Body(c, cube, base, 2.5f);
    c.Fill(Shape::Ellipse({m.x + s * 0.3f, m.y + s * 0.25f}, {s * 0.4f, s * 0.3f}), Shade(base, 0.35f).WithAlpha(0.6f));
}

// The wrapper ends reach 1.45 * s to each side, well past the candy itself. They go down first so
// the candy hides their inner points.
void CaramelCandy(Canvas& c, Vec2 m, float s) {
    const Color base = Rgb(0xE0913A);
    for (float side : {-1.0f, 1.0f}) {
        Body(c, Shape::Polygon({{m.x + side * s * 0.6f, m.y}, {m.x + side * s * 1.45f, m.y - s * 0.55f}, {m.x + side * s * 1.45f, m.y + s * 0.55f}}),
             Rgb(0xF6D36B), 2.0f, false);
    }
    Body(c, Shape::Ellipse(m, {s * 0.85f, s * 0.7f}), base, 2.5f);
    c.Stroke(Shape::Capsule({m.x - s * 0.3f, m.y - s * 0.5f}, {m.x + s * 0.1f, m.y + s * 0.5f}, 0.5f), s * 0.14f, Shade(base, 0.3f));
}

void IceScoop(Canvas& c, Vec2 m, float s, Color base) {
    Shape scoop = Shape::Circle({m.x, m.y - s * 0.15f}, s * 0.85f);
    // The hem's circles sit 0.44 * s apart with a radius of 0.26 * s, so neighbours overlap and
    // leave no gaps.
    for (int i = 0; i < 4; ++i) scoop = Shape::Union(scoop, Shape::Circle({m.x - s * 0.66f + i * s * 0.44f, m.y + s * 0.5f}, s * 0.26f));
    Body(c, scoop, base, 2.5f);
}
}  // namespace

void Ingredient(Canvas& c, Vec2 size, Line line) {
    const Vec2 m = size / 2;
    const float s = size.x * 0.36f;
    // There is no default here, in Product or in IngredientPile: a new Line value draws no item
    // until each switch gets a case.
    switch (line) {
        case Line::Jelly: JellyCube(c, m + Vec2{0, 2}, s); break;
        // The 0.95 keeps the wrapper ends inside the cell: 0.36 * 0.95 * 1.45 is just under half
        // the width, while the full `s` would reach 52%.
        case Line::Caramel: CaramelCandy(c, m, s * 0.95f); break;
        case Line::IceCream:
            IceScoop(c, m, s, Rgb(0xFFB0CF));
            Sparkle(c, m + Vec2{s * 0.35f, -s * 0.3f}, s * 0.3f);
            break;
    }
}

void Product(Canvas& c, Vec2 size, Line line) {
    // Heights follow the cell but widths are fixed around `cx`. The widest part, the pudding's
    // plate, needs 56 pixels plus its outline.
    const float cx = size.x / 2, h = size.y;
    switch (line) {
        case Line::Jelly: {  // jelly in a glass cup with cream and a cherry
            const Shape cup = Shape::Polygon({{cx - 24, h * 0.32f}, {cx + 24, h * 0.32f}, {cx + 16, h * 0.86f}, {cx - 16, h * 0.86f}});
            // The rectangle sets the fill level at 42% of the height, below the rim at 32%. It
            // runs past the cell's bottom, but the cup clips it.
            c.Fill(Shape::Intersect(cup, Shape::RoundedRect({0, h * 0.42f, size.x, h}, 0)), Rgb(0x6FD66B));
            c.Fill(cup, Rgb(0xDFF6FF, 0.35f));
            c.Stroke(cup, 2.5f, Rgb(0x6A8FA8));
            Body(c, Shape::Union(Shape::Ellipse({cx, h * 0.32f}, {22, 8}), Shape::Circle({cx, h * 0.25f}, 11)), Rgb(0xFFFFFF), 2.5f);
            Body(c, Shape::Circle({cx + 3, h * 0.12f}, 6), Rgb(0xE0283C), 2.0f);
            Body(c, Shape::RoundedRect({cx - 14, h * 0.86f, 28, 6}, 3), Rgb(0xBFE3F2), 2.0f, false);
            break;
        }
        case Line::Caramel: {  // a caramel pudding on a plate
            const Color custard = Rgb(0xFFD66B);
            Body(c, Shape::Ellipse({cx, h * 0.8f}, {28, 8}), Rgb(0xF4F4F8), 2.5f, false);
            const Shape flan = Shape::Polygon({{cx - 15, h * 0.3f}, {cx + 15, h * 0.3f}, {cx + 24, h * 0.78f}, {cx - 24, h * 0.78f}});
            Body(c, flan, custard, 2.5f);
            Shape sauce = Shape::Union(Shape::Ellipse({cx, h * 0.3f}, {15, 5}), Shape::RoundedRect({cx - 16, h * 0.28f, 32, 8}, 3));
            sauce = Shape::Union(sauce, Shape::Capsule({cx - 8, h * 0.34f}, {cx - 9, h * 0.48f}, 3.5f));
            sauce = Shape::Union(sauce, Shape::Capsule({cx + 7, h * 0.34f}, {cx + 8, h * 0.42f}, 3.5f));
            // The clip trims the sauce to the pudding's sides. The ellipse is added back because
            // the sauce's domed top rises above the flat edge of `flan`.
            c.Fill(Shape::Intersect(sauce, Shape::Union(flan, Shape::Ellipse({cx, h * 0.3f}, {15, 5}))), Rgb(0x9A4E1A));
            c.Fill(Shape::Ellipse({cx - 4, h * 0.29f}, {6, 1.8f}), Color::White().WithAlpha(0.5f));
            break;
        }
        case Line::IceCream: {  // a cone with two scoops
            const Color waffle = Rgb(0xE3A857);
            const Shape cone = Shape::Polygon({{cx - 16, h * 0.52f}, {cx + 16, h * 0.52f}, {cx, h * 0.96f}});
            Body(c, cone, waffle, 2.5f, false);
            for (int i = 0; i < 3; ++i) {
                const float y = h * (0.58f + i * 0.1f);
                // Each rib falls 12 pixels over 40 and starts outside the cone, so the clip ends
                // it exactly at the cone's edge.
                c.Fill(Shape::Intersect(cone, Shape::Capsule({cx - 20, y - 6}, {cx + 20, y + 6}, 0.9f)), Shade(waffle, -0.3f));
            }
            // The lower scoop covers the cone's rim and the upper one then covers the lower, so
            // this order matters.
            IceScoop(c, {cx, h * 0.47f}, 17, Rgb(0xFFB0CF));
            IceScoop(c, {cx, h * 0.26f}, 13, Rgb(0xFFF3E0));
            break;
        }
    }
}

void Money(Canvas& c, Vec2 size) { Bundle(c, {6, 6, size.x - 16, size.y - 18}); }

void MoneyPile(Canvas& c, Vec2 size) {
    DropShadow(c, {size.x / 2, size.y * 0.86f}, {48, 8});
    const float w = 50, h = 24;
    // Listed from the bottom row up. Rows rise by 12 or 14 pixels while a bundle is 24 high, so
    // each row partly hides the one below. The layout is centred on x = 55, which meets the
    // shadow's centre in a cell 110 wide.
    const Vec2 spots[] = {{6, 52}, {54, 52}, {30, 40}, {6, 28}, {54, 28}, {30, 16}, {30, 2}};
    for (Vec2 p : spots) Bundle(c, {p.x, p.y + 10, w, h});
}

void Coin(Canvas& c, Vec2 size) { GoldCoin(c, size / 2 - Vec2{0, 2}, size.x * 0.4f); }

void Diamond(Canvas& c, Vec2 size) { Gem(c, {5, 6, size.x - 10, size.y - 12}, kGem); }

void DiamondDrop(Canvas& c, Vec2 size) {
    c.Soft(Shape::Circle(size / 2, size.x * 0.28f), size.x * 0.18f, Rgb(0x9FE8FF, 0.55f));
    Gem(c, {14, 16, size.x - 28, size.y - 32}, kGem);
    Sparkle(c, {size.x * 0.82f, size.y * 0.2f}, 6);
    Sparkle(c, {size.x * 0.16f, size.y * 0.78f}, 4);
}

void IngredientPile(Canvas& c, Vec2 size, Line line) {
    DropShadow(c, {size.x / 2, size.y * 0.82f}, {48, 9});
    // Three, two and one, bottom row first so upper items overlap lower ones. The rows are centred
    // on x = 55, under which the shadow falls when the cell is 110 wide.
    const Vec2 spots[] = {{28, 52}, {55, 54}, {82, 52}, {41, 34}, {69, 34}, {55, 18}};
    for (Vec2 p : spots) {
        switch (line) {
            case Line::Jelly: JellyCube(c, p, 13); break;
            case Line::Caramel: CaramelCandy(c, p, 12); break;
            case Line::IceCream: IceScoop(c, p, 14, Rgb(0xFFB0CF)); break;
        }
    }
}

void Sword(Canvas& c, Vec2 size) {
    const float cx = size.x / 2;
    // All heights are fixed, from the tip at 4 to the pommel's end at 109. The blade runs 2 pixels
    // under the guard, so the guard must be painted later.
    const Shape blade = Shape::Polygon({{cx - 8, 78}, {cx - 8, 16}, {cx, 4}, {cx + 8, 16}, {cx + 8, 78}});
    Body(c, blade, Rgb(0xDDE6F0), 2.5f, false);
    c.Fill(Shape::Polygon({{cx - 1, 76}, {cx - 1, 14}, {cx, 9}, {cx + 1, 14}, {cx + 1, 76}}), Rgb(0xFFFFFF));
    Body(c, Shape::RoundedRect({cx - 17, 76, 34, 8}, 4), kGold, 2.5f, false);
    Body(c, Shape::RoundedRect({cx - 5, 84, 10, 18}, 3), Rgb(0x8B5A2B), 2.5f, false);
    Body(c, Shape::Circle({cx, 104}, 5), kGold, 2.0f, false);
}

void Lock(Canvas& c, Vec2 size) {
    const float cx = size.x / 2;
    // The shackle goes first so that the lock's body, starting at y = 30, covers whatever reaches
    // below that.
    c.Fill(Shackle({cx - 17, 4, 34, 52}, 8), Rgb(0xB8C0CC));
    c.Stroke(Shackle({cx - 17, 4, 34, 52}, 8), 2.0f, Rgb(0x59606E));
    Body(c, Shape::RoundedRect({4, 30, size.x - 8, size.y - 34}, 9), kGold, 3.0f);
    c.Fill(Shape::Union(Shape::Circle({cx, 46}, 6), Shape::Polygon({{cx - 4, 48}, {cx + 4, 48}, {cx + 5, 60}, {cx - 5, 60}})), Rgb(0x5A3E12));
}

void Star(Canvas& c, Vec2 size) {
    const Vec2 m{size.x / 2, size.y / 2 + 3};
    const Shape star = Shape::Star(m, size.x * 0.46f, size.x * 0.22f, 5);
    Body(c, star, Rgb(0xFFD23F), 3.5f);
    c.Fill(Shape::Intersect(star, Shape::Circle(m + Vec2{8, 10}, size.x * 0.3f)), Rgb(0xF0A500, 0.45f));
}

void JoystickBase(Canvas& c, Vec2 size) {
    const Vec2 m = size / 2;
    c.Fill(Shape::Circle(m, size.x * 0.47f), Rgb(0xFFFFFF, 0.22f));
    c.Stroke(Shape::Circle(m, size.x * 0.46f), 6.0f, Rgb(0xFFFFFF, 0.6f));
    const Vec2 arrows[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (Vec2 d : arrows) {
        const Vec2 tip = m + d * (size.x * 0.4f);
        // `d` turned a quarter circle. For the up arrow, d = (0, -1) gives side = (1, 0): the base
        // lies 12 pixels below the tip and 10 to either side.
        const Vec2 side{-d.y, d.x};
        c.Fill(Shape::Polygon({tip, tip - d * 12 + side * 10, tip - d * 12 - side * 10}), Rgb(0xFFFFFF, 0.6f));
    }
}

void JoystickKnob(Canvas& c, Vec2 size) {
    const Vec2 m = size / 2;
    c.Soft(Shape::Circle(m + Vec2{0, 4}, size.x * 0.36f), 6, Rgb(0x000000, 0.3f));
    // The gradient's ends are fixed at 40 pixels from the centre, which matches the knob's edge in
    // a cell 100 wide.
    c.Fill(Shape::Circle(m, size.x * 0.4f), Paint::Vertical(Rgb(0xFFFFFF, 0.95f), Rgb(0xDDE3EE, 0.95f), m.y - 40, m.y + 40));
    c.Stroke(Shape::Circle(m, size.x * 0.4f), 3.0f, Rgb(0xB9C2D3));
}

void WhiteSquare(Canvas& c, Vec2 size) { c.Fill(Shape::RoundedRect({0, 0, size.x, size.y}, 0), Color::White()); }

void WhiteCircle(Canvas& c, Vec2 size) { c.Fill(Shape::Circle(size / 2, size.x / 2 - 1), Color::White()); }

void SoftShadow(Canvas& c, Vec2 size) {
    c.Soft(Shape::Ellipse(size / 2, {size.x * 0.36f, size.y * 0.3f}), size.y * 0.18f, Rgb(0x000000, 0.5f));
}

void IconPlay(Canvas& c, Vec2 size) {
    c.Fill(Shape::Polygon({{size.x * 0.3f, size.y * 0.18f}, {size.x * 0.82f, size.y / 2}, {size.x * 0.3f, size.y * 0.82f}}), Color::White());
}

void IconPause(Canvas& c, Vec2 size) {
    // The bars span 24% to 42% and 58% to 76% of the width, so the pair is centred.
    for (float x : {0.24f, 0.58f}) c.Fill(Shape::RoundedRect({size.x * x, size.y * 0.18f, size.x * 0.18f, size.y * 0.64f}, 3), Color::White());
}

void IconStop(Canvas& c, Vec2 size) {
    c.Fill(Shape::RoundedRect({size.x * 0.2f, size.y * 0.2f, size.x * 0.6f, size.y * 0.6f}, 5), Color::White());
}

void IconGold(Canvas& c, Vec2 size) { GoldCoin(c, size / 2 - Vec2{0, 2}, size.x * 0.4f); }

void IconDiamond(Canvas& c, Vec2 size) { Gem(c, {6, 8, size.x - 12, size.y - 16}, kGem); }

// Top 14 and height size.y - 32 leave 14 pixels above and, counting the bundle's 5-pixel edge, 13
// below.
void IconMoney(Canvas& c, Vec2 size) { Bundle(c, {4, 14, size.x - 12, size.y - 32}); }

void IconArrow(Canvas& c, Vec2 size) {
    const float m = size.y / 2;
    // The shaft ends at x = 36 and the head starts at 30. The overlap and the union keep an
    // outline from crossing the joint.
    const Shape arrow = Shape::Union(Shape::RoundedRect({6, m - 9, 30, 18}, 4),
                                     Shape::Polygon({{30, m - 22}, {size.x - 6, m}, {30, m + 22}}));
    Body(c, arrow, Rgb(0x5CCB5F), 3.0f);
}

void IconClock(Canvas& c, Vec2 size) {
    const Vec2 m = size / 2;
    const float r = size.x * 0.42f;
    // No outline here, because the blue ring stroked next takes its place.
    Body(c, Shape::Circle(m, r), Rgb(0xFFFFFF), 0, false);
    c.Stroke(Shape::Circle(m, r), 5.0f, Rgb(0x3B8FE0));
    for (int i = 0; i < 12; i += 3) {
        // `i` counts hours, so only 12, 3, 6 and 9 get a dot; i = 3 gives (1, 0), to the right.
        const Vec2 d = i == 0 ? Vec2{0, -1} : i == 3 ? Vec2{1, 0} : i == 6 ? Vec2{0, 1} : Vec2{-1, 0};
        c.Fill(Shape::Circle(m + d * (r * 0.72f), 2.2f), Rgb(0x3D3F58));
    }
    c.Fill(Shape::Capsule(m, m + Vec2{0, -r * 0.6f}, 2.6f), Rgb(0x3D3F58));
    c.Fill(Shape::Capsule(m, m + Vec2{r * 0.45f, r * 0.1f}, 2.6f), Rgb(0x3D3F58));
    c.Fill(Shape::Circle(m, 3.5f), Rgb(0xE8453C));
}

void IconSettings(Canvas& c, Vec2 size) {
    const Vec2 m = size / 2;
    const float r = size.x * 0.3f;
    // Eight teeth round a wheel, a hole in the middle.
    Shape gear = Shape::Circle(m, r);
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        const Vec2 d{std::cos(a), std::sin(a)};
        // Teeth start inside the wheel so they join it. They end at 0.3 * 1.25 + 0.085 = 0.46 of
        // the width from the centre, leaving 4% for the outline.
        gear = Shape::Union(gear, Shape::Capsule(m + d * (r * 0.6f), m + d * (r * 1.25f), size.x * 0.085f));
    }
    Body(c, gear, Rgb(0xE9E6F2), 3.0f);
    // The hole is a dark disc painted on top, not an opening: the sprite stays opaque there.
    c.Fill(Shape::Circle(m, r * 0.42f), Rgb(0x5A4E78));
}

void RewardBar(Canvas& c, Vec2 size, bool lit) {
    const Rect bar{2, 2, size.x - 4, size.y - 4};
    // `lit` also serves as the gloss flag, so the dark bar gets no highlight.
    Body(c, Shape::RoundedRect(bar, size.y * 0.42f), lit ? Rgb(0xFDC93A) : Rgb(0x3A2F52), 2.5f, lit);
}

}  // namespace engine::art

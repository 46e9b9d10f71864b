/*
 * Paints the shop's furniture, the outdoor scenery, the ground pads and the floor and grass tiles
 * out of vector shapes. A painter receives a canvas and a size in design pixels, with x running
 * right and y running down from the top-left corner. It works back to front, so later calls cover
 * earlier ones, and the order of calls is part of the picture. Nothing is kept between calls: the
 * same arguments issue the same drawing calls. Many coordinates are fixed numbers that suit the
 * cell sizes in the sprite table of SpriteAtlas.cpp, so a size changed there has to be checked
 * against the numbers here.
 */
#include "engine/render/SpriteArt.h"

namespace engine::art {

namespace {
constexpr Color kWood = Rgb(0xC98B52);
constexpr Color kLeaf = Rgb(0x5DBB4A);

// The machine's casing colour for a line; LineFilling gives the matching colour of what is in the
// jar. A new line needs a case in both.
Color LineColor(Line line) {
    switch (line) {
        case Line::Jelly: return Rgb(0x3FB8AF);
        case Line::Caramel: return Rgb(0xF28C28);
        case Line::IceCream: return Rgb(0xE85D9A);
    }
    // Reached only by a value that has no case above; it keeps a return on every path.
    return Color::White();
}

Color LineFilling(Line line) {
    switch (line) {
        case Line::Jelly: return Rgb(0x7ED957);
        case Line::Caramel: return Rgb(0xC97B2B);
        case Line::IceCream: return Rgb(0xFFC1DA);
    }
    return Color::White();
}

/// A wooden plank with a grain line.
void Plank(Canvas& c, Rect r) {
    Body(c, Shape::RoundedRect(r, 4), kWood, 2.5f, false);
    // The grain is inset 6 pixels at both ends and starts 45% of the way down, so on the shelf's
    // 16-pixel boards it lies 7.2 pixels below the top edge.
    c.Fill(Shape::RoundedRect({r.x + 6, r.y + r.height * 0.45f, r.width - 12, 2}, 1), Shade(kWood, -0.2f));
}
}  // namespace

// The pieces overlap on purpose. The lid reaches down to y 38 over the jar's rim at 36, and the
// base starts at 110 over the jar's foot at 112, so both must be painted after the jar to hide the
// joints.
void Blender(Canvas& c, Vec2 size, Line line) {
    const float cx = size.x / 2;
    const Color body = LineColor(line);
    DropShadow(c, {cx, 162}, {54, 9});
    // The jar: glass with the filling in its lower half.
    const Shape jar = Shape::Polygon({{cx - 38, 36}, {cx + 38, 36}, {cx + 30, 112}, {cx - 30, 112}});
    c.Fill(jar, Rgb(0xCFEFFF, 0.45f));
    // The rectangle is as wide as the cell and runs to y 126; intersecting it with the jar gives
    // the filling the slanted sides and stops it at 112. The gradient's ends, 66 and 112, match
    // the part that stays visible.
    c.Fill(Shape::Intersect(jar, Shape::RoundedRect({0, 66, size.x, 60}, 0)),
           Paint::Vertical(Shade(LineFilling(line), 0.2f), Shade(LineFilling(line), -0.1f), 66, 112));
    // The surface of the filling. The jar is about 34.8 pixels from centre to side at y 66, so the
    // ellipse's radius of 40 overshoots and the intersection trims it to the glass.
    c.Fill(Shape::Intersect(jar, Shape::Ellipse({cx, 66}, {40, 5})), Shade(LineFilling(line), 0.35f));
    c.Fill(Shape::Polygon({{cx - 30, 42}, {cx - 22, 42}, {cx - 17, 104}, {cx - 24, 104}}), Color::White().WithAlpha(0.45f));
    // Stroked after the fills, so the outline covers the filling's edges.
    c.Stroke(jar, 3.0f, Rgb(0x6A8FA8));
    // Lid and knob.
    Body(c, Shape::RoundedRect({cx - 42, 22, 84, 16}, 6), Rgb(0x4A4E69), 2.5f);
    Body(c, Shape::RoundedRect({cx - 10, 12, 20, 12}, 4), Rgb(0x4A4E69), 2.5f, false);
    // The motor base with a dial and two buttons.
    Body(c, Shape::RoundedRect({cx - 46, 110, 92, 50}, 14), body, 3.0f);
    Body(c, Shape::Circle({cx - 14, 135}, 11), Rgb(0xF4F4F8), 2.5f);
    c.Fill(Shape::Capsule({cx - 14, 135}, {cx - 14, 127}, 2), Rgb(0x4A4E69));
    Body(c, Shape::Circle({cx + 14, 130}, 6), Rgb(0xFF5A5F), 2.0f, false);
    Body(c, Shape::Circle({cx + 30, 130}, 6), Rgb(0xFFE066), 2.0f, false);
}

void Shelf(Canvas& c, Vec2 size) {
    DropShadow(c, {size.x / 2, 142}, {104, 10});
    // Back panel, two posts and three boards.
    Body(c, Shape::RoundedRect({14, 10, size.x - 28, 124}, 6), Shade(kWood, -0.35f), 2.5f, false);
    // A post is 16 wide, so size.x - 24 leaves the same 8-pixel margin on the right as on the
    // left: 8 to 24 and 196 to 212 in a 220-pixel cell.
    for (float x : {8.0f, size.x - 24}) Body(c, Shape::RoundedRect({x, 4, 16, 138}, 5), Shade(kWood, -0.1f), 2.5f, false);
    // The boards come last, crossing in front of the posts and standing out 4 pixels beyond them
    // on both sides.
    for (float y : {8.0f, 58.0f, 108.0f}) Plank(c, {4, y, size.x - 8, 16});
}

void CashDesk(Canvas& c, Vec2 size) {
    DropShadow(c, {size.x / 2, 142}, {124, 10});
    const Rect front{12, 56, size.x - 24, 84};
    Body(c, Shape::RoundedRect(front, 10), Rgb(0xE58F4A), 3.0f, false);
    // Panels on the front and a green stripe, then the lighter counter top.
    for (int i = 0; i < 3; ++i) {
        // Three panels share the front with four gaps of 10: two margins and two between panels.
        // For a 260-pixel cell the front is 236 wide and w is (236 - 40) / 3, about 65.3.
        const float w = (front.width - 40) / 3;
        c.Fill(Shape::RoundedRect({front.x + 10 + i * (w + 10), front.y + 30, w, 44}, 6), Rgb(0xD77A36));
    }
    c.Fill(Shape::RoundedRect({front.x, front.y + 14, front.width, 8}, 0), Rgb(0x4CAF50));
    // Painted last because it overlaps the front: the top spans y 34 to 64 and hides the front's
    // upper edge at 56.
    Body(c, Shape::RoundedRect({4, 34, size.x - 8, 30}, 10), Rgb(0xF6D7A7), 3.0f);
}

// Only the shadow follows the size; the other coordinates are laid out for an 80 by 80 cell.
void Till(Canvas& c, Vec2 size) {
    DropShadow(c, {size.x / 2, 72}, {32, 6});
    const Color grey = Rgb(0x5B6C8F);
    Body(c, Shape::RoundedRect({8, 52, 64, 20}, 5), Shade(grey, -0.15f), 2.5f, false);
    Body(c, Shape::Polygon({{14, 54}, {66, 54}, {60, 26}, {20, 26}}), grey, 2.5f);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Keys are 7 by 6 on a 10 by 9 grid, leaving gaps of 3. The last one ends at x 53, y
            // 49, inside the sloping body.
            c.Fill(Shape::RoundedRect({26 + col * 10.0f, 34 + row * 9.0f, 7, 6}, 1.5f), Rgb(0xE8ECF5));
        }
    }
    Body(c, Shape::RoundedRect({24, 6, 32, 18}, 4), Rgb(0x2D3142), 2.5f, false);
    c.Fill(Shape::RoundedRect({28, 10, 24, 10}, 2), Rgb(0x7CFFB2));
    c.Fill(Shape::RoundedRect({32, 58, 16, 4}, 2), Rgb(0x2D3142));
}

// Stage 0 is a stump and returns early; stages 1 and 2 share the trunk and crown code with
// different measures.
void Tree(Canvas& c, Vec2 size, int stage) {
    const float cx = size.x / 2;
    // These fractions are one minus the pivot heights of Tree_0, Tree_1 and Tree_2 in the atlas
    // table (0.15, 0.08, 0.06), which puts the ground line on the entity's position. Change the
    // two together. Tree_2 is 180 high, so its ground is at 169.2.
    const float ground = size.y * (stage == 0 ? 0.85f : stage == 1 ? 0.92f : 0.94f);
    DropShadow(c, {cx, ground}, {size.x * 0.4f, 10});
    const Color bark = Rgb(0x8B5A2B);
    if (stage == 0) {
        // A felled tree: the stump with its rings.
        Body(c, Shape::RoundedRect({cx - 26, ground - 34, 52, 36}, 8), bark, 3.0f, false);
        Body(c, Shape::Ellipse({cx, ground - 34}, {26, 10}), Rgb(0xE8C08A), 2.5f, false);
        c.Stroke(Shape::Ellipse({cx, ground - 34}, {15, 5.5f}), 2.0f, Rgb(0xC49A62));
        Body(c, Shape::Ellipse({cx + 36, ground - 4}, {10, 5}), kLeaf, 2.0f, false);
        return;
    }
    const float trunkTop = ground - (stage == 1 ? 50 : 70);
    Body(c, Shape::Polygon({{cx - 10, trunkTop}, {cx + 10, trunkTop}, {cx + 14, ground}, {cx - 14, ground}}), bark, 3.0f, false);
    const float r = stage == 1 ? 28.0f : 36.0f;
    // This is the centre of the crown's upper circle, not its edge. At stage 2 trunkTop is 99.2
    // and r is 36, so the centre is at 56 and the leaves begin near 18.
    const float top = trunkTop - r * 1.2f;
    // The circles are merged into one shape and painted by a single Body call, so that the crown
    // reads as one mass and can also serve as the clip for the shading below.
    Shape crown = Shape::Circle({cx, top}, r * 1.05f);
    crown = Shape::Union(crown, Shape::Circle({cx - r * 0.95f, top + r * 0.55f}, r * 0.8f));
    crown = Shape::Union(crown, Shape::Circle({cx + r * 0.95f, top + r * 0.55f}, r * 0.8f));
    // The larger crown gets a fourth circle that fills the middle below the others. It reaches
    // down to top + 1.75r, past the trunk's top at top + 1.2r, so the leaves cover the end of the
    // trunk.
    if (stage == 2) crown = Shape::Union(crown, Shape::Circle({cx, top + r * 0.9f}, r * 0.85f));
    Body(c, crown, kLeaf, 3.5f);
    // The shade is an offset circle cut to the crown, so it darkens the lower right without
    // spilling onto the background.
    c.Fill(Shape::Intersect(crown, Shape::Circle({cx + r * 0.7f, top + r * 1.3f}, r * 1.1f)), Shade(kLeaf, -0.25f).WithAlpha(0.6f));
    for (Vec2 p : {Vec2{cx - r * 0.4f, top - r * 0.1f}, Vec2{cx + r * 0.6f, top + r * 0.3f}, Vec2{cx - r * 0.9f, top + r * 0.7f}}) {
        c.Fill(Shape::Circle(p, 4), Rgb(0xFF6B6B));
    }
}

void Fence(Canvas& c, Vec2 size) {
    for (float y : {18.0f, 36.0f}) Body(c, Shape::RoundedRect({2, y, size.x - 4, 10}, 3), kWood, 2.5f, false);
    // FencePost centres itself on half the width it is given, so passing x * 2 places the post at
    // x: 20 gives a centre of 10, and 180 gives 90 in a 100-pixel cell. The posts follow the rails
    // to stand in front of them.
    for (float x : {10.0f, size.x - 10}) FencePost(c, {x * 2, size.y});
}

void Barrier(Canvas& c, Vec2 size) {
    // A road-works barrier: two wooden legs under a striped board.
    const float ground = size.y - 4;
    DropShadow(c, {size.x / 2, ground}, {size.x * 0.44f, 6});
    // Legs and feet are painted before the board, which spans y 14 to 44 and hides the leg tops at
    // 30.
    for (float x : {24.0f, size.x - 24}) {
        Body(c, Shape::RoundedRect({x - 6, 30, 12, ground - 32}, 3), Shade(kWood, -0.1f), 2.5f, false);
        Body(c, Shape::RoundedRect({x - 14, ground - 8, 28, 8}, 3), Shade(kWood, -0.2f), 2.0f, false);
    }
    const Rect board{6, 14, size.x - 12, 30};
    const Shape plank = Shape::RoundedRect(board, 6);
    Body(c, plank, Rgb(0xFDC93A), 3.0f);
    // A stripe leans 16 pixels to the right on its way up, so the first starts 20 left of the
    // board to fill the upper left corner. In a 160-pixel cell x runs from -14 to 126 in steps of
    // 28, six stripes with equal gaps of 14.
    for (float x = board.x - 20; x < board.x + board.width; x += 28) {
        const Shape stripe = Shape::Polygon({{x, board.y + board.height}, {x + 14, board.y + board.height},
                                             {x + 30, board.y}, {x + 16, board.y}});
        // The clip is inset 3 pixels from the board, which cuts the overhanging stripe ends and
        // leaves a yellow rim.
        c.Fill(Shape::Intersect(stripe, Shape::RoundedRect({board.x + 3, board.y + 3, board.width - 6, board.height - 6}, 4)),
               Rgb(0x3A2F52));
    }
}

void MoneyMat(Canvas& c, Vec2 size) {
    // A green rubber mat with a stitched border, where the desk's money piles up.
    const Rect mat{3, 3, size.x - 6, size.y - 6};
    Body(c, Shape::RoundedRect(mat, 14), Rgb(0x4FA85E), 3.0f, false);
    const Rect inner{mat.x + 9, mat.y + 9, mat.width - 18, mat.height - 18};
    c.Stroke(Shape::RoundedRect(inner, 8), 2.0f, Rgb(0x8AD39A));
}

// The post is 18 wide whatever the size: size.x only sets its centre and size.y its foot, 6 pixels
// above the bottom. Fence and FenceSide rely on this to place posts inside their own cells.
void FencePost(Canvas& c, Vec2 size) {
    const float cx = size.x / 2;
    const float w = 18;
    Body(c, Shape::Polygon({{cx - w / 2, 12}, {cx, 3}, {cx + w / 2, 12}, {cx + w / 2, size.y - 6}, {cx - w / 2, size.y - 6}}),
         Shade(kWood, -0.1f), 2.5f);
}

void FenceSide(Canvas& c, Vec2 size) {
    // A fence running up the screen: this post and the rail down to the next post below it, which
    // is drawn in front and hides the rail's end.
    const float cx = size.x / 2;
    // In the 110-pixel cell the rail runs from 22 to 96. The next post, 50 pixels lower, covers 53
    // to 104 and so hides the end.
    Body(c, Shape::RoundedRect({cx - 5, 22, 10, size.y - 36}, 3), kWood, 2.5f, false);
    // The height is 60, not size.y, to give the same post as the Fence_Post sprite, with its foot
    // at 54.
    FencePost(c, {size.x, 60});
}

void Rock(Canvas& c, Vec2 size) {
    const Color stone = Rgb(0x9AA3AD);
    // The lowest corners lie 6 pixels above this line, so the rounding brings the rock down
    // exactly onto it. Left corners have fixed x values and right ones count back from size.x, so
    // a wider cell stretches the middle.
    const float ground = size.y - 6;
    DropShadow(c, {size.x / 2, ground}, {size.x * 0.46f, 9});
    // Grown by the rounding, the outline reaches 6 pixels past these corners.
    Shape rock = Shape::Polygon({{14, ground - 6}, {10, ground - 24}, {22, ground - 44}, {42, ground - 54},
                                 {size.x - 28, ground - 48}, {size.x - 12, ground - 26}, {size.x - 14, ground - 6}})
                     .Rounded(6);
    Body(c, rock, stone, 3.0f);
    c.Fill(Shape::Intersect(rock, Shape::Circle({size.x * 0.72f, ground + 6}, size.x * 0.42f)), Shade(stone, -0.3f).WithAlpha(0.55f));
    c.Stroke(Shape::Polygon({{size.x * 0.48f, ground - 50}, {size.x * 0.55f, ground - 30}, {size.x * 0.5f, ground - 18}}), 2.0f, Shade(stone, -0.35f));
}

void Bush(Canvas& c, Vec2 size) {
    const float ground = size.y - 6;
    const float cx = size.x / 2;
    DropShadow(c, {cx, ground}, {size.x * 0.44f, 10});
    const float r = size.y * 0.3f;
    Shape bush = Shape::Circle({cx, ground - r * 1.55f}, r);
    bush = Shape::Union(bush, Shape::Circle({cx - r * 0.95f, ground - r * 0.95f}, r * 0.85f));
    bush = Shape::Union(bush, Shape::Circle({cx + r * 0.95f, ground - r * 0.95f}, r * 0.85f));
    // Gives the bush a flat foot: the side circles stop 0.1r above the ground, and only this
    // rectangle reaches it.
    bush = Shape::Union(bush, Shape::RoundedRect({cx - r * 1.6f, ground - r * 1.0f, r * 3.2f, r * 1.0f}, r * 0.45f));
    const Color leaf = Shade(kLeaf, -0.08f);
    Body(c, bush, leaf, 3.5f);
    c.Fill(Shape::Intersect(bush, Shape::Circle({cx + r * 0.6f, ground + r * 0.2f}, r * 1.4f)), Shade(leaf, -0.25f).WithAlpha(0.6f));
    for (Vec2 p : {Vec2{cx - r * 0.9f, ground - r * 1.05f}, Vec2{cx + r * 0.35f, ground - r * 1.75f}, Vec2{cx + r * 1.05f, ground - r * 0.8f}}) {
        c.Fill(Shape::Circle(p, 4.5f), Rgb(0x8E5BD6));
    }
}

void Pad(Canvas& c, Vec2 size, PadKind kind) {
    const Color colors[] = {Rgb(0x4CB25F), Rgb(0x3B8FE0), Rgb(0x9B59B6), Rgb(0xF0B429)};
    // The kind's numeric value is the index, so the array has to follow the enum's order and grow
    // with it.
    const Color base = colors[static_cast<int>(kind)];
    const Rect r{8, 8, size.x - 16, size.y - 16};
    c.Fill(Shape::RoundedRect(r, 22), Paint::Vertical(Shade(base, 0.15f).WithAlpha(0.9f), Shade(base, -0.1f).WithAlpha(0.9f), r.y, r.y + r.height));
    c.Stroke(Shape::RoundedRect({r.x + 7, r.y + 7, r.width - 14, r.height - 14}, 16), 4.0f, Color::White().WithAlpha(0.85f));
    const Vec2 m{size.x / 2, size.y / 2};
    const Color icon = Color::White();
    switch (kind) {
        case PadKind::Ingredient:  // an arrow into a tray
            c.Fill(Shape::Union(Shape::RoundedRect({m.x - 7, m.y - 30, 14, 26}, 3), Shape::Polygon({{m.x - 18, m.y - 6}, {m.x + 18, m.y - 6}, {m.x, m.y + 12}})), icon);
            c.Fill(Shape::RoundedRect({m.x - 26, m.y + 16, 52, 9}, 4), icon);
            break;
        case PadKind::Product:  // a box
            c.Fill(Shape::Polygon({{m.x, m.y - 26}, {m.x + 26, m.y - 13}, {m.x, m.y}, {m.x - 26, m.y - 13}}), icon);
            // The side faces are more transparent than the top, and unequally so, which lets the
            // pad's colour tint them and keeps the box's three faces apart.
            c.Fill(Shape::Polygon({{m.x - 26, m.y - 8}, {m.x - 3, m.y + 4}, {m.x - 3, m.y + 28}, {m.x - 26, m.y + 15}}), icon.WithAlpha(0.8f));
            c.Fill(Shape::Polygon({{m.x + 26, m.y - 8}, {m.x + 3, m.y + 4}, {m.x + 3, m.y + 28}, {m.x + 26, m.y + 15}}), icon.WithAlpha(0.65f));
            break;
        case PadKind::Upgrade:  // an arrow up
            c.Fill(Shape::Union(Shape::Polygon({{m.x, m.y - 30}, {m.x + 26, m.y - 2}, {m.x - 26, m.y - 2}}), Shape::RoundedRect({m.x - 10, m.y - 4, 20, 32}, 3)), icon);
            break;
        case PadKind::Unlock:  // an open padlock
            c.Fill(Shackle({m.x - 2, m.y - 34, 32, 44}, 7), icon);
            // Painted over the shackle, so the body hides whatever part of it lies below m.y - 6.
            c.Fill(Shape::RoundedRect({m.x - 22, m.y - 6, 44, 34}, 7), icon);
            // The keyhole is a dot in the pad's base colour laid on the white body, not a real
            // hole, so it must come last.
            c.Fill(Shape::Circle({m.x, m.y + 8}, 5), base);
            break;
    }
}

void TileFloor(Canvas& c, Vec2 size) {
    const Color base = Rgb(0xF3E3C7);
    c.Fill(Shape::RoundedRect({0, 0, size.x, size.y}, 0), base);
    // Light and dark squares alternate, and the pattern continues when tiles repeat. At 100 pixels
    // the squares span 3 to 48 and 52 to 97, so the base shows as a joint of 4 pixels inside a
    // tile and 6 across two neighbours.
    c.Fill(Shape::RoundedRect({3, 3, size.x / 2 - 5, size.y / 2 - 5}, 6), Shade(base, 0.25f));
    c.Fill(Shape::RoundedRect({size.x / 2 + 2, size.y / 2 + 2, size.x / 2 - 5, size.y / 2 - 5}, 6), Shade(base, 0.25f));
    c.Fill(Shape::RoundedRect({size.x / 2 + 2, 3, size.x / 2 - 5, size.y / 2 - 5}, 6), Shade(base, -0.04f));
    c.Fill(Shape::RoundedRect({3, size.y / 2 + 2, size.x / 2 - 5, size.y / 2 - 5}, 6), Shade(base, -0.04f));
}

void TileGrass(Canvas& c, Vec2 size) {
    const Color base = Rgb(0x8ACB5A);
    c.Fill(Shape::RoundedRect({0, 0, size.x, size.y}, 0), base);
    // Tufts at fixed spots, away from the edges so that tiles meet without seams.
    const Vec2 tufts[] = {{22, 28}, {70, 18}, {48, 62}, {82, 74}, {18, 82}};
    for (Vec2 p : tufts) {
        for (float dx : {-5.0f, 0.0f, 5.0f}) {
            // Three blades fan out from a tuft: the middle one rises 12 pixels, while the outer
            // two rise 9 and lean from 5 to 8 pixels off centre.
            c.Fill(Shape::Capsule(p + Vec2{dx, 0}, p + Vec2{dx * 1.6f, dx == 0 ? -12.0f : -9.0f}, 1.6f), Shade(base, -0.22f));
        }
    }
    c.Fill(Shape::Circle({60, 40}, 3), Rgb(0xFFF4A3));
    c.Fill(Shape::Circle({32, 56}, 2.5f), Rgb(0xFFFFFF, 0.8f));
}

}  // namespace engine::art

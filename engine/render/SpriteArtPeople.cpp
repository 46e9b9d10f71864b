#include "engine/render/SpriteArt.h"

namespace engine::art {

namespace {
constexpr Color kSkin = Rgb(0xFFD2B0);
constexpr Color kCheek = Rgb(0xFF8F8F, 0.45f);

/// What distinguishes one person from another; every person shares the build.
struct Look {
    Color shirt;
    Color legs;
    Color hair;
    float bodyTop;  // design y of the shoulders
};

/// Legs, body, arms and head of a standing person whose feet are at the cell's bottom.
/// Returns the centre of the head.
Vec2 Person(Canvas& c, Vec2 size, const Look& look) {
    const float cx = size.x / 2;
    const float feet = size.y * 0.92f;
    DropShadow(c, {cx, feet + 2}, {size.x * 0.3f, 8});
    for (float side : {-1.0f, 1.0f}) {
        Body(c, Shape::Capsule({cx + side * 11, feet - 22}, {cx + side * 12, feet - 4}, 7), look.legs, 2.5f, false);
    }
    const Shape torso = Shape::RoundedRect({cx - 29, look.bodyTop, 58, feet - 14 - look.bodyTop}, 22);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 shoulder{cx + side * 25, look.bodyTop + 18};
        const Vec2 wrist{cx + side * 33, look.bodyTop + 40};
        Body(c, Shape::Capsule(shoulder, wrist, 8), look.shirt, 2.5f, false);
        Body(c, Shape::Circle(wrist + Vec2{0, 5}, 7), kSkin, 2.5f, false);
    }
    Body(c, torso, look.shirt);
    const Vec2 head{cx, look.bodyTop - 20};
    Body(c, Shape::Circle(head, 24), kSkin);
    return head;
}

void Face(Canvas& c, Vec2 head) {
    Eyes(c, head + Vec2{0, 2}, 18, 4.2f);
    for (float side : {-1.0f, 1.0f}) c.Fill(Shape::Ellipse(head + Vec2{side * 14, 11}, {5, 3.2f}), kCheek);
    Smile(c, head + Vec2{0, 12}, 10);
}
}  // namespace

void Chef(Canvas& c, Vec2 size) {
    const Look look{Rgb(0xF7F7FA), Rgb(0x3D3F58), Rgb(0x000000), 84};
    const Vec2 head = Person(c, size, look);
    const float cx = size.x / 2;
    // Neckerchief and the coat's double row of buttons.
    Body(c, Shape::Polygon({{cx - 15, look.bodyTop + 2}, {cx + 15, look.bodyTop + 2}, {cx, look.bodyTop + 18}}),
         Rgb(0xE8453C), 2.0f, false);
    for (float row : {30.0f, 44.0f}) {
        for (float side : {-1.0f, 1.0f}) c.Fill(Shape::Circle({cx + side * 8, look.bodyTop + row}, 2.6f), Rgb(0x9AA0B8));
    }
    Face(c, head);
    // The hat: a band and a puffy top, white with a soft grey outline.
    const Shape puff = Shape::Union(Shape::Union(Shape::Circle(head + Vec2{-15, -30}, 13), Shape::Circle(head + Vec2{15, -30}, 13)),
                                    Shape::Circle(head + Vec2{0, -38}, 17));
    const Shape hat = Shape::Union(puff, Shape::RoundedRect({head.x - 21, head.y - 32, 42, 16}, 4));
    Body(c, hat, Rgb(0xFFFFFF), 3.0f);
    c.Fill(Shape::RoundedRect({head.x - 21, head.y - 22, 42, 5}, 2), Rgb(0xDADDEA));
}

void Guide(Canvas& c, Vec2 size) {
    // The head chef who guides a new player: a pastry-pink coat, a grand moustache and a tall hat
    // with a gold band, so the guide never reads as the player's own chef.
    const Look look{Rgb(0xFFC2D4), Rgb(0x5B3A7A), Rgb(0x6B4226), 96};
    const Vec2 head = Person(c, size, look);
    const float cx = size.x / 2;
    Body(c, Shape::Polygon({{cx - 15, look.bodyTop + 2}, {cx + 15, look.bodyTop + 2}, {cx, look.bodyTop + 18}}),
         Rgb(0x3A8DDE), 2.0f, false);
    for (float row : {24.0f, 34.0f}) c.Fill(Shape::Circle({cx, look.bodyTop + row}, 3.0f), Rgb(0xFFD84D));
    Face(c, head);
    for (float side : {-1.0f, 1.0f}) Body(c, Shape::Ellipse(head + Vec2{side * 8, 8}, {9, 4.5f}), look.hair, 1.5f, false);
    const Shape crown = Shape::RoundedRect({head.x - 18, head.y - 54, 36, 32}, 10);
    const Shape puff = Shape::Union(crown, Shape::Circle(head + Vec2{0, -50}, 16));
    const Shape hat = Shape::Union(puff, Shape::RoundedRect({head.x - 22, head.y - 32, 44, 16}, 4));
    Body(c, hat, Rgb(0xFFFFFF), 3.0f);
    c.Fill(Shape::RoundedRect({head.x - 22, head.y - 24, 44, 6}, 2), Rgb(0xFFD84D));
}

void GuestCasual(Canvas& c, Vec2 size) {
    const Look look{Rgb(0x4A90E2), Rgb(0x2F3A5C), Rgb(0x6B4226), 70};
    const Vec2 head = Person(c, size, look);
    // A stripe across the shirt.
    c.Fill(Shape::Intersect(Shape::RoundedRect({head.x - 29, look.bodyTop + 24, 58, 8}, 0),
                            Shape::RoundedRect({head.x - 29, look.bodyTop, 58, 60}, 22)),
           Rgb(0xFFFFFF, 0.7f));
    // Short hair over the top of the head.
    const Shape hair = Shape::Subtract(Shape::Circle(head + Vec2{0, -3}, 25), Shape::RoundedRect({head.x - 30, head.y - 6, 60, 40}, 8));
    Body(c, Shape::Union(hair, Shape::Circle(head + Vec2{-12, -16}, 12)), look.hair, 2.5f);
    Face(c, head);
}

void GuestInfluencer(Canvas& c, Vec2 size) {
    const Look look{Rgb(0xFF6FAE), Rgb(0x5B3A7A), Rgb(0xFFD45C), 70};
    const Vec2 head0{size.x / 2, look.bodyTop - 20};
    // Long hair falls behind the shoulders, so it goes down first.
    Body(c, Shape::RoundedRect({head0.x - 28, head0.y - 20, 56, 62}, 24), look.hair, 2.5f, false);
    const Vec2 head = Person(c, size, look);
    const Shape fringe = Shape::Subtract(Shape::Circle(head + Vec2{0, -2}, 26), Shape::Circle(head + Vec2{8, 12}, 27));
    Body(c, fringe, look.hair, 2.5f);
    Face(c, head);
    // Sunglasses pushed down on the nose, and a phone in the raised hand.
    for (float side : {-1.0f, 1.0f}) {
        Body(c, Shape::RoundedRect({head.x + side * 10 - 8, head.y - 3, 16, 11}, 4), Rgb(0x222233), 1.5f);
    }
    c.Fill(Shape::Capsule({head.x - 3, head.y}, {head.x + 3, head.y}, 1.6f), Rgb(0x222233));
    Body(c, Shape::RoundedRect({head.x + 30, look.bodyTop + 30, 13, 20}, 3), Rgb(0x303046), 2.0f);
    c.Fill(Shape::RoundedRect({head.x + 32, look.bodyTop + 33, 9, 14}, 2), Rgb(0x7FD6FF));
}

void GuestMagican(Canvas& c, Vec2 size) {
    const Look look{Rgb(0x7B4FC9), Rgb(0x3A2466), Rgb(0xFFFFFF), 96};
    const Vec2 head = Person(c, size, look);
    const float cx = size.x / 2;
    // A star on the robe, a white beard and a tall pointed hat with a gold band.
    Sparkle(c, {cx + 10, look.bodyTop + 36}, 7, Rgb(0xFFD84D));
    Face(c, head);
    Body(c, Shape::Polygon({{head.x - 16, head.y + 12}, {head.x + 16, head.y + 12}, {head.x + 10, head.y + 28}, {head.x, head.y + 38},
                            {head.x - 10, head.y + 28}}),
         Rgb(0xF3F3F3), 2.0f, false);
    Smile(c, head + Vec2{0, 12}, 10);
    const Shape cone = Shape::Polygon({{head.x - 30, head.y - 12}, {head.x + 30, head.y - 12}, {head.x + 6, head.y - 70}});
    Body(c, Shape::Union(cone, Shape::Ellipse({head.x, head.y - 13}, {36, 8})), look.shirt, 3.0f);
    c.Fill(Shape::Intersect(cone, Shape::RoundedRect({head.x - 40, head.y - 26, 80, 8}, 0)), Rgb(0xFFD84D));
    Sparkle(c, {head.x + 2, head.y - 42}, 8, Rgb(0xFFD84D));
}

void Hand(Canvas& c, Vec2 size) {
    (void)size;
    // A hand pointing up: the index finger straight, the others curled in a row of knuckles.
    const Color skin = kSkin;
    const Color crease = Shade(skin, -0.45f);
    Body(c, Shape::RoundedRect({18, 80, 40, 14}, 4), Rgb(0x5AA9E6), 2.5f, false);
    const Shape finger = Shape::Capsule({26, 10}, {26, 52}, 8);
    const Shape palm = Shape::RoundedRect({16, 44, 44, 40}, 13);
    const Shape thumb = Shape::Capsule({20, 66}, {9, 54}, 7);
    Body(c, Shape::Union(Shape::Union(palm, finger), thumb), skin, 3.0f);
    for (int i = 0; i < 3; ++i) {
        const Shape knuckle = Shape::Circle({40 + i * 8.0f, 50 + i * 1.5f}, 7);
        c.Fill(knuckle, Shade(skin, 0.08f));
        c.Stroke(knuckle, 2.0f, crease);
    }
    c.Stroke(Shape::Capsule({24, 64}, {36, 64}, 0.5f), 2.0f, crease);
    c.Fill(Shape::RoundedRect({21, 8, 10, 9}, 4), Shade(skin, 0.35f));
}

}  // namespace engine::art

/*
 * Checks rotations, colour parsing, rectangle tests and positional formatting against values that
 * can be worked out by hand. Rotation results are compared within a tolerance because they pass
 * through trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Quat.h"
#include "engine/core/Rect.h"
#include "engine/core/StringFormat.h"

using namespace engine;

namespace {
// Compares by component; the Euler round trip passes a wider eps, as its errors are larger.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Quat, ZRotationTurnsCounterClockwise) {
    ExpectNear(Quat::FromZ(90).Rotate({1, 0, 0}), {0, 1, 0});
    EXPECT_NEAR(Quat::FromZ(135).ZDegrees(), 135.0f, 1e-3f);
    EXPECT_NEAR(Quat::FromZ(-90).ZDegrees(), -90.0f, 1e-3f);
}

TEST(Quat, ComposeAppliesRightOperandFirst) {
    const Quat q = Quat::FromZ(90) * Quat::AngleAxis(90, {1, 0, 0});
    // x-rotation takes +y to +z; the z-rotation leaves +z alone.
    ExpectNear(q.Rotate({0, 1, 0}), {0, 0, 1});
    // Turns about the same axis add up: 30 + 60 = 90 degrees.
    ExpectNear((Quat::FromZ(30) * Quat::FromZ(60)).Rotate({1, 0, 0}), {0, 1, 0});
}

TEST(Quat, AngleBetweenAndLookRotation) {
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::FromZ(45)), 45.0f, 1e-2f);
    // The short way through 180 degrees counts, so 20 and not 340.
    EXPECT_NEAR(Quat::Angle(Quat::FromZ(170), Quat::FromZ(-170)), 20.0f, 1e-2f);
    const Quat look = Quat::LookRotation({1, 0, 0});
    ExpectNear(look.Rotate(Vec3::Forward()), {1, 0, 0});
    ExpectNear(look.Rotate(Vec3::Up()), {0, 1, 0});
    ExpectNear(Quat::LookRotation({0, 1, 0}).Rotate(Vec3::Forward()), {0, 1, 0});
}

TEST(Quat, EulerRoundTrip) {
    const Vec3 angles{10, 20, 30};
    ExpectNear(Quat::Euler(angles).EulerAngles(), angles, 1e-2f);
    // 270 comes back as 270 here, whereas ZDegrees gives signed angles such as -90.
    ExpectNear(Quat::Euler({0, 0, 270}).EulerAngles(), {0, 0, 270}, 1e-2f);
}

TEST(Color, ParsesHex) {
    const auto c = Color::FromHex("#FDAF2F");
    ASSERT_TRUE(c);
    EXPECT_EQ(Color::ToByte(c->r), 0xFD);
    EXPECT_EQ(Color::ToByte(c->g), 0xAF);
    EXPECT_EQ(Color::ToByte(c->b), 0x2F);
    EXPECT_FLOAT_EQ(c->a, 1.0f);
    // The hash sign is optional, and a fourth pair sets alpha: 0x80 is 128, thus 128 / 255.
    EXPECT_FLOAT_EQ(Color::FromHex("00000080")->a, 128 / 255.0f);
    EXPECT_FALSE(Color::FromHex("#FDAF2"));
    EXPECT_FALSE(Color::FromHex("#GGAF2F"));
}

TEST(Rect, ContainsAndOverlaps) {
    const Rect r = Rect::FromCenter({0, 0}, {2, 2});
    EXPECT_TRUE(r.Contains({1, 1}));
    // The rectangle spans -1 to 1 on both axes. A point on its edge is inside, but a rectangle
    // that merely touches its corner at (1, 1) does not overlap.
    EXPECT_FALSE(r.Contains({1.01f, 0}));
    EXPECT_TRUE(r.Overlaps({0.5f, 0.5f, 3, 3}));
    EXPECT_FALSE(r.Overlaps({1, 1, 1, 1}));
}

TEST(StringFormat, PositionalArguments) {
    EXPECT_EQ(Format("Download {0}: {1}%", "bundle", 42), "Download bundle: 42%");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', "b"), "bab");
    // Doubled braces become single ones, and {2} stays as written because just one argument was
    // given.
    EXPECT_EQ(Format("{{0}} {2}", 1), "{0} {2}");
}

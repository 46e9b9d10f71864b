/*
 * Checks the polygons that FillGeometry::Compute returns for partly filled images, with y pointing
 * up. Box fills are compared corner by corner. Radial fills are fans whose first point is the hub
 * at the centre, compared by their points or, where only the amount matters, by their area.
 */
#include "engine/ui/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kTol = 1e-3f;

/// Area of the fan (hub first) by the shoelace formula.
float FanArea(const FillShape& shape) {
    float area = 0.0f;
    const auto& p = shape.points;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i];
        // The modulo joins the last point back to the hub.
        const Vec2 b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum's sign depends on the winding, so it is dropped. For the left half {50,50}, {50,0},
    // {0,0}, {0,100}, {50,100} the terms add up to -10000, which gives 5000.
    return std::fabs(area) * 0.5f;
}

// Order counts: the same outline started from another corner fails. The size check is fatal so
// that the loop cannot index past the end.
void ExpectPoints(const FillShape& shape, std::vector<Vec2> expected) {
    ASSERT_EQ(shape.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(shape.points[i].x, expected[i].x, kTol) << "point " << i;
        EXPECT_NEAR(shape.points[i].y, expected[i].y, kTol) << "point " << i;
    }
}

const Rect kSquare{0, 0, 100, 100};

struct RectFillCase {
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect shown;  // the visible box
};

class RectFill : public testing::TestWithParam<RectFillCase> {};

TEST_P(RectFill, ShowsABoxFromTheOrigin) {
    const RectFillCase& c = GetParam();
    const FillShape shape = FillGeometry::Compute(kSquare, c.method, c.origin, c.amount, true);
    // A zero width marks a case where nothing may be drawn, as with the `{}` in the first row.
    if (c.shown.width == 0.0f) {
        EXPECT_TRUE(shape.Empty());
        return;
    }
    const Rect& r = c.shown;
    ExpectPoints(shape, {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}});
    // uv follow the points across the image.
    EXPECT_NEAR(shape.uv[2].x, (r.x + r.width) / 100.0f, kTol);
    // Point 2 is the corner opposite the box's origin. For a quarter from the left it is (25,
    // 100), so its uv must be (0.25, 1).
    EXPECT_NEAR(shape.uv[2].y, (r.y + r.height) / 100.0f, kTol);
}

// A quarter from the right starts at 100 - 25 = 75. An amount of 2 must give the same box as 1,
// and FillMethod::None shows the whole image even at 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RectFill,
    testing::Values(RectFillCase{FillMethod::Horizontal, FillOrigin::Left, 0.0f, {}},
                    RectFillCase{FillMethod::Horizontal, FillOrigin::Left, 0.25f, {0, 0, 25, 100}},
                    RectFillCase{FillMethod::Horizontal, FillOrigin::Left, 0.5f, {0, 0, 50, 100}},
                    RectFillCase{FillMethod::Horizontal, FillOrigin::Right, 0.25f, {75, 0, 25, 100}},
                    RectFillCase{FillMethod::Horizontal, FillOrigin::Left, 1.0f, {0, 0, 100, 100}},
                    RectFillCase{FillMethod::Vertical, FillOrigin::Bottom, 0.25f, {0, 0, 100, 25}},
                    RectFillCase{FillMethod::Vertical, FillOrigin::Top, 0.5f, {0, 50, 100, 50}},
                    RectFillCase{FillMethod::Vertical, FillOrigin::Bottom, 2.0f, {0, 0, 100, 100}},
                    RectFillCase{FillMethod::None, FillOrigin::Left, 0.0f, {0, 0, 100, 100}}));

// A quarter turn from the middle of the top edge passes one corner and ends in the middle of a
// side edge; the two directions mirror each other about x = 50.
TEST(RadialFill, QuarterFromTopClockwiseAndCounterClockwise) {
    ExpectPoints(FillGeometry::Compute(kSquare, FillMethod::Radial360, FillOrigin::Top, 0.25f, true),
                 {{50, 50}, {50, 100}, {100, 100}, {100, 50}});
    ExpectPoints(FillGeometry::Compute(kSquare, FillMethod::Radial360, FillOrigin::Top, 0.25f, false),
                 {{50, 50}, {50, 100}, {0, 100}, {0, 50}});
}

// Clockwise from the bottom runs towards the left, so the fan takes in both left corners before it
// reaches the top.
TEST(RadialFill, HalfFromBottomClockwiseCoversTheLeftHalf) {
    const FillShape shape = FillGeometry::Compute(kSquare, FillMethod::Radial360, FillOrigin::Bottom, 0.5f, true);
    ExpectPoints(shape, {{50, 50}, {50, 0}, {0, 0}, {0, 100}, {50, 100}});
    EXPECT_NEAR(FanArea(shape), 5000.0f, 0.5f);
}

// `area` is the amount times the square's 10000, so 0.75 gives 7500.
struct RadialCase {
    FillOrigin origin;
    bool clockwise;
    float amount;
    float area;
};

class RadialArea : public testing::TestWithParam<RadialCase> {};

TEST_P(RadialArea, CoversTheAmount) {
    const RadialCase& c = GetParam();
    const FillShape shape = FillGeometry::Compute(kSquare, FillMethod::Radial360, c.origin, c.amount, c.clockwise);
    if (c.area == 0.0f) {
        EXPECT_TRUE(shape.Empty());
        return;
    }
    // Comparing areas leaves the number and order of the points open, and the full circle needs no
    // special case.
    EXPECT_NEAR(FanArea(shape), c.area, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Amounts, RadialArea,
                         testing::Values(RadialCase{FillOrigin::Top, true, 0.0f, 0.0f},
                                         RadialCase{FillOrigin::Right, true, 0.25f, 2500.0f},
                                         RadialCase{FillOrigin::Left, false, 0.5f, 5000.0f},
                                         RadialCase{FillOrigin::Top, false, 0.75f, 7500.0f},
                                         RadialCase{FillOrigin::Bottom, true, 1.0f, 10000.0f}));

TEST(RadialFill, SweepsInTheImagesOwnSquareOnAWideRect) {
    // An eighth from the top reaches the top-right corner whatever the aspect.
    const FillShape shape =
        FillGeometry::Compute({0, 0, 200, 100}, FillMethod::Radial360, FillOrigin::Top, 0.125f, true);
    // A true 45 degree ray from the centre (100, 50) would meet the top edge at x = 150. The
    // expected x = 200 shows that the angle is measured in a square that is then stretched to the
    // rect.
    ExpectPoints(shape, {{100, 50}, {100, 100}, {200, 100}});
}

}  // namespace
}  // namespace engine

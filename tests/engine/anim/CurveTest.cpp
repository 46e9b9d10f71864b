#include <gtest/gtest.h>

#include "engine/anim/Curve.h"

using namespace engine;

namespace {
struct Case {
    float time;
    float expected;
};

void ExpectSamples(const Curve& curve, std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "at t = " << c.time;
}
}  // namespace

TEST(CurveTest, LinearInterpolatesBetweenKeysAndClampsOutside) {
    const Curve curve = Curve::Linear({{0.0f, 0.0f}, {1.0f, 2.0f}, {3.0f, -2.0f}});
    ExpectSamples(curve, {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.5f}, {1.0f, 2.0f}, {2.0f, 0.0f}, {2.5f, -1.0f},
                          {3.0f, -2.0f}, {10.0f, -2.0f}});
}

TEST(CurveTest, SmoothEasesEndsAndTurnsFlatAtPeaks) {
    // Two keys: the flat end tangents give smoothstep.
    ExpectSamples(Curve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}}), {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});

    // A bob: the peak key is where the curve turns; it never rises past it.
    const Curve bob = Curve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {2.0f, 0.0f}});
    for (float t = 0.0f; t <= 2.0f; t += 0.01f) EXPECT_LE(bob.Evaluate(t), 1.0f + 1e-6f) << "at t = " << t;
    EXPECT_FLOAT_EQ(bob.Evaluate(0.5f), 1.0f);

    // A key on a rising slope keeps the slope through it (Catmull-Rom): 0 -> 1 -> 2 passes 1 with slope 1.
    const Curve ramp = Curve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}});
    EXPECT_NEAR((ramp.Evaluate(1.001f) - ramp.Evaluate(0.999f)) / 0.002f, 1.0f, 1e-2f);
    ExpectSamples(ramp, {{-5.0f, 0.0f}, {5.0f, 2.0f}});
}

TEST(CurveTest, HermiteUsesTheKeysTangents) {
    // Slopes of 1 at both ends of a rise of 1 over 1 s trace the straight line, not smoothstep.
    const Curve straight = Curve::Hermite({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    ExpectSamples(straight, {{0.25f, 0.25f}, {0.5f, 0.5f}});
    // Tangents scale with the segment's length: the same slopes over 2 s still give a line.
    const Curve longer = Curve::Hermite({{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 0.0f}});
    ExpectSamples(longer, {{0.5f, 0.5f}, {1.5f, 1.5f}});
}

TEST(CurveTest, StepEmptyAndSingleKey) {
    ExpectSamples(Curve::Step({{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}}),
                  {{0.0f, 1.0f}, {0.49f, 1.0f}, {0.5f, 0.0f}, {0.99f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_EQ(Curve().Evaluate(3.0f), 0.0f);
    ExpectSamples(Curve::Constant(4.0f), {{-1.0f, 4.0f}, {0.0f, 4.0f}, {9.0f, 4.0f}});
}

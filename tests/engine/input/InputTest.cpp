/*
 * Drives a fresh Input by hand in each test, feeding it keys, stick and pointer events and reading
 * back steering and per-frame state, with EndFrame as the point where presses expire but held keys
 * do not.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

TEST(Input, KeysSteerAndDiagonalsAreUnitLength) {
    Input input;
    EXPECT_EQ(input.Steering(), Vec2());
    input.SetKey(Key::W, true);
    EXPECT_EQ(input.Steering(), Vec2(0, 1));
    input.SetKey(Key::Right, true);
    EXPECT_NEAR(input.Steering().Length(), 1.0f, 1e-5f);
    EXPECT_GT(input.Steering().x, 0);
    input.SetKey(Key::S, true);  // up and down cancel
    EXPECT_EQ(input.Steering(), Vec2(1, 0));
}

TEST(Input, StickHasADeadZoneAndFullTiltIsOne) {
    Input input;
    input.SetStick({0.1f, 0.1f});
    EXPECT_EQ(input.Steering(), Vec2());
    input.SetStick({0, -1});
    EXPECT_NEAR(input.Steering().y, -1.0f, 1e-5f);
    // If tilt is rescaled linearly from the dead zone's edge, 0.6 giving 0.5 puts that edge at
    // 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, so steering grows from zero there instead of jumping.
    input.SetStick({0.6f, 0});
    EXPECT_NEAR(input.Steering().x, 0.5f, 1e-5f);
}

TEST(Input, PressesAndPointerEventsLastOneFrame) {
    Input input;
    input.SetKey(Key::F12, true);
    input.PushPointer({0, PointerEvent::Phase::Down, {10, 20}});
    EXPECT_TRUE(input.WasPressed(Key::F12));
    EXPECT_EQ(input.PointerEvents().size(), 1u);
    input.EndFrame();
    EXPECT_FALSE(input.WasPressed(Key::F12));
    EXPECT_TRUE(input.IsHeld(Key::F12));
    EXPECT_TRUE(input.PointerEvents().empty());
    input.SetKey(Key::F12, true);  // still held: no new press
    EXPECT_FALSE(input.WasPressed(Key::F12));
    input.ReleaseAll();
    EXPECT_FALSE(input.IsHeld(Key::F12));
}

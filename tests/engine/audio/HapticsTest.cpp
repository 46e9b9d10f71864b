/*
 * Checks how a haptic pulse is recorded, filtered and delivered. Pulse notes each request in a
 * bounded history and hands it to Deliver only if the switch is on and the pulse is not empty.
 * FakeMotor stands in for the hardware by counting deliveries, while the last test uses the
 * gamepad class with no gamepad to rumble.
 */
#include <gtest/gtest.h>

#include "engine/audio/GamepadHaptics.h"
#include "engine/audio/Haptics.h"

namespace engine {
namespace {

/// A motor that remembers what it ran.
class FakeMotor : public Haptics {
public:
    int runs = 0;

protected:
    // Returning true reports the pulse as felt, and Pulse passes that on to its caller.
    bool Deliver(int, float) override {
        ++runs;
        return true;
    }
};

TEST(HapticsTest, TheSwitchDecidesWhatReachesTheMotor) {
    FakeMotor haptics;
    EXPECT_TRUE(haptics.Pulse(40, 0.5f));
    haptics.SetEnabled(false);
    EXPECT_FALSE(haptics.Pulse(40, 0.5f));
    haptics.SetEnabled(true);
    // The strength is cut from 3.0 to 1.0, while the duration of 2000 stays as asked.
    EXPECT_TRUE(haptics.Pulse(2000, 3.0f));

    ASSERT_EQ(haptics.History().size(), 3u);
    EXPECT_EQ(haptics.runs, 2);
    EXPECT_EQ(haptics.EnabledPulseCount(), 2);
    EXPECT_FALSE(haptics.History()[1].enabled);
    EXPECT_FALSE(haptics.History()[1].felt);
    EXPECT_FLOAT_EQ(haptics.History()[2].strength, 1.0f);
    EXPECT_EQ(haptics.History()[2].durationMs, 2000);
}

TEST(HapticsTest, EmptyPulsesAreRecordedButNotRun) {
    FakeMotor haptics;
    EXPECT_FALSE(haptics.Pulse(0, 1.0f));
    // A zero duration or a negative strength leaves nothing to run, even with the switch on.
    EXPECT_FALSE(haptics.Pulse(50, -1.0f));
    EXPECT_EQ(haptics.runs, 0);
    EXPECT_EQ(haptics.History().size(), 2u);
}

TEST(HapticsTest, HistoryKeepsTheNewestRequests) {
    Haptics haptics;
    for (int i = 0; i < static_cast<int>(Haptics::kHistoryLimit) + 10; ++i) haptics.Pulse(i + 1, 0.5f);
    EXPECT_EQ(haptics.History().size(), Haptics::kHistoryLimit);
    // Durations run from 1 to the limit plus 10, so the ten oldest, 1 to 10, have been dropped.
    EXPECT_EQ(haptics.History().front().durationMs, 11);
    haptics.ClearHistory();
    EXPECT_TRUE(haptics.History().empty());
}

TEST(GamepadHapticsTest, WithoutAGamepadAPulseIsRecordedAndFeltByNoOne) {
    GamepadHaptics haptics;
    EXPECT_EQ(haptics.RumbleCapableCount(), 0);
    EXPECT_FALSE(haptics.Pulse(30, 0.8f));
    ASSERT_EQ(haptics.History().size(), 1u);
    // Enabled tells the state of the switch and felt tells whether a motor ran, so the two can
    // differ.
    EXPECT_TRUE(haptics.History()[0].enabled);
    EXPECT_FALSE(haptics.History()[0].felt);
}

}  // namespace
}  // namespace engine

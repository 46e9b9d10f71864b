/*
 * Checks that the stored vibration switch gates haptic pulses and that the pattern number picks
 * the pulse length. Each test calls Install before it uses the manager, then reads the pulse
 * history of the fixture's haptics, so an empty history is the proof that nothing was played.
 */
#include "game/audio/VibrationManager.h"

#include <gtest/gtest.h>

#include "tests/game/audio/AudioFixture.h"

namespace quill {
namespace {

using VibrationManagerTest = test::AudioFixture;

TEST_F(VibrationManagerTest, HapticPulsesTheNumberedPatternClampedWhileTheSwitchIsOn) {
    Install();
    VibrationManager* vibration = VibrationManager::Instance();
    ASSERT_NE(vibration, nullptr);
    EXPECT_TRUE(VibrationManager::vibrate()) << "on with nothing stored";

    // Numbers outside 0 to 2 clamp to the nearer end: 9 pulses 80 ms like 2, and -1 pulses 20 ms
    // like 0.
    const std::pair<int, int> patterns[] = {{0, 20}, {1, 40}, {2, 80}, {9, 80}, {-1, 20}};
    for (const auto& [types, durationMs] : patterns) {
        vibration->Haptic(types);
        ASSERT_FALSE(Audio().GetHaptics().History().empty());
        EXPECT_EQ(Audio().GetHaptics().History().back().durationMs, durationMs) << "pattern " << types;
    }
    EXPECT_FLOAT_EQ(Audio().GetHaptics().History()[1].strength, 0.6f);
}

TEST_F(VibrationManagerTest, TheSwitchIsStoredAtOnceAndSilencesHaptic) {
    Install();
    VibrationManager::SetVibrate(false);
    // The stored number is inverted: 1 means off and 0 means on. The default of -1 would show that
    // nothing had been written.
    EXPECT_EQ(Prefs().GetInt(VibrationManager::kPrefVibrate, -1), 1);
    EXPECT_FALSE(VibrationManager::vibrate());
    VibrationManager::Instance()->Haptic(1);
    EXPECT_TRUE(Audio().GetHaptics().History().empty());

    VibrationManager::SetVibrate(true);
    EXPECT_EQ(Prefs().GetInt(VibrationManager::kPrefVibrate, -1), 0);
    VibrationManager::Instance()->Haptic(1);
    EXPECT_EQ(Audio().GetHaptics().History().size(), 1u);
}

}  // namespace
}  // namespace quill

/*
 * Checks how a stat works out its value from a base, flat and percent modifiers and an optional
 * maximum, and how modifiers are taken off again. Removal goes by the id a modifier carries, so
 * equal ones stay distinct, while clearing goes by source. The last test sees the same rules at
 * work in the chef's jump buff.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/combat/PlayerController.h"
#include "game/combat/Stat.h"

namespace quill {
namespace {

// Each call makes a modifier with an id of its own, even for equal arguments; a test that wants to
// remove one later has to keep the object it added.
StatModifier Flat(float value, const char* source = "") {
    return {value, StatModifierType::Flat, source};
}
StatModifier Percent(float value, const char* source = "") {
    return {value, StatModifierType::Percent, source};
}

TEST(StatTest, ValueIsBasePlusFlatTimesEveryPercent) {
    struct Case {
        float base;
        std::vector<StatModifier> modifiers;
        float expected;
    };
    // Flat values are added before the percentages, which multiply one after another: (10 + 5) *
    // 1.2 * 1.1 = 19.8, and 4 * 1.5 * 1.5 = 9 rather than the 8 that summed percentages would
    // give.
    const Case cases[] = {
        {10, {Flat(5), Percent(20), Percent(10)}, 19.8f},
        {4, {Percent(50)}, 6},
        {4, {Percent(50), Percent(50)}, 9},
        {20, {Flat(0), Percent(0), Flat(-3)}, 20},  // nothing of value 0 or less takes effect
        {20, {}, 20},
    };
    for (const Case& c : cases) {
        Stat stat(c.base);
        for (const StatModifier& mod : c.modifiers) stat.AddModifier(mod);
        EXPECT_NEAR(stat.Value(), c.expected, 1e-4f) << "base " << c.base;
    }
}

TEST(StatTest, MaximumClampsTheValue) {
    Stat stat(10);
    stat.maxValue = 12;
    stat.AddModifier(Flat(5));
    EXPECT_FLOAT_EQ(stat.Value(), 12);
    // A negative maximum means no limit. The full 10 + 5 = 15 comes back, so the clamp applies to
    // the result and leaves the modifiers alone.
    stat.maxValue = -1;
    EXPECT_FLOAT_EQ(stat.Value(), 15);
}

TEST(StatTest, RemovingTakesThatModifierAndClearingTakesAllOfASource) {
    Stat stat(10);
    const StatModifier first = Flat(2, "buffSpeed");
    const StatModifier second = Flat(2, "buffSpeed");
    stat.AddModifier(first);
    stat.AddModifier(second);
    stat.AddModifier(Percent(10, "SkillNote7"));
    EXPECT_TRUE(stat.RemoveModifier(first));
    // One of the two equal modifiers remains: (10 + 2) * 1.1 = 13.2.
    EXPECT_NEAR(stat.Value(), 12 * 1.1f, 1e-4f);
    EXPECT_FALSE(stat.RemoveModifier(first)) << "already gone";
    EXPECT_FALSE(stat.RemoveModifier(Flat(2, "buffSpeed"))) << "an equal modifier is not the one on the stat";
    // Returns how many modifiers were taken off, so a second call gives 0.
    EXPECT_EQ(stat.ClearModifiersFromSource("SkillNote7"), 1);
    EXPECT_EQ(stat.ClearModifiersFromSource("SkillNote7"), 0);
    EXPECT_FLOAT_EQ(stat.Value(), 12);
    ASSERT_EQ(stat.modifiers.size(), 1u);
    // The copy on the stat has the same id as the object that was added, which shows that `second`
    // is the one left.
    EXPECT_EQ(stat.modifiers[0].Id(), second.Id());
}

TEST(StatTest, EqualModifiersOfTwoOwnersDoNotRemoveEachOther) {
    // Two owners each keep the modifier they added, equal in value, type and source.
    Stat stat(4);
    const StatModifier mine = Percent(50, "buffSpeed");
    const StatModifier theirs = Percent(50, "buffSpeed");
    stat.AddModifier(mine);
    stat.AddModifier(theirs);
    EXPECT_FLOAT_EQ(stat.Value(), 9);
    EXPECT_TRUE(stat.RemoveModifier(mine));
    EXPECT_FALSE(stat.RemoveModifier(mine)) << "removing mine again must not take theirs";
    ASSERT_EQ(stat.modifiers.size(), 1u);
    EXPECT_EQ(stat.modifiers[0].Id(), theirs.Id());
    // Back to a single buff: 4 * 1.5 = 6.
    EXPECT_FLOAT_EQ(stat.Value(), 6);
}

TEST(StatTest, JumpSpeedBuffComesAndGoesOnTheMoveSpeed) {
    PlayerController player;
    const float speed = player.moveSpeed.Value();
    player.BuffSpeedOnJump(5);
    EXPECT_NEAR(player.moveSpeed.Value(), speed * 1.05f, 1e-4f);
    // A repeated buff does not stack; two of them would give 1.05 * 1.05 = 1.1025 times the speed.
    player.BuffSpeedOnJump(5);
    EXPECT_NEAR(player.moveSpeed.Value(), speed * 1.05f, 1e-4f) << "one jump buff at a time";
    player.RemoveBuffSpeed();
    EXPECT_FLOAT_EQ(player.moveSpeed.Value(), speed);
    EXPECT_FLOAT_EQ(player.bagCapacity.Value(), 20);
}

}  // namespace
}  // namespace quill

/*
 * Exercises the sword's damage rolls, the timing and sound of its passes, the chef's own health
 * and the sword's draw order. Most cases use the fixture: `EnterZone` shows the sword first, since
 * a hidden one reaches nothing at `kInReach`, then a double or a tree is placed and physics steps
 * run. The double's growing hit list is the shared evidence, and tests clear it or remember its
 * size before they wait for more.
 */
#include <gtest/gtest.h>

#include "tests/game/combat/SwordFixture.h"

namespace quill::test {
namespace {

class PlayerDamageTest : public SwordFixture {
  protected:
    /// Runs physics steps until `target` has taken `hits` hits (at most `maxSteps` steps).
    bool StepUntilHits(const TargetDouble& target, size_t hits, int maxSteps = 50) {
        // `hits` is the total length of the list, not a number of new hits, so a caller with a
        // filled list passes its size plus one. The step cap turns a sword that never hits into a
        // false result instead of an endless loop.
        for (int i = 0; i < maxSteps && target.hits.size() < hits; ++i) StepPhysics();
        return target.hits.size() >= hits;
    }
};

// Equality counts as a crit, which gives the two edge rows: roll 0 crits even at rate 0, and roll
// 5 crits at rate 5 while 5.01 does not. The extra damage is a percentage of the attack: 10 + 10 *
// 50 / 100 = 15.
TEST(PlayerDamageRollTest, ACritNeedsARollAtOrBelowTheCritRate) {
    struct Case {
        float roll;
        float critRate;
        float damage;
    };
    // atk 10, critDmg 50: a critical hit does 15.
    const Case cases[] = {
        {0, 0, 15},     {0.001f, 0, 10}, {50, 0, 10},    {0, 100, 15},      {99.99f, 100, 15},
        {100, 100, 15}, {5, 5, 15},      {5.01f, 5, 10}, {100, 99.99f, 10},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PlayerController::RollDamage(c.roll, 10, c.critRate, 50), c.damage)
            << "roll " << c.roll << ", critRate " << c.critRate;
    }
}

TEST_F(PlayerDamageTest, EveryPassHitsWithTheAttackAndACritRateOf100AlwaysCrits) {
    struct Case {
        float critRate;
        float damage;
    };
    // atk 10 and critDmg 150 from the shipped stats: a critical hit does 25.
    const Case cases[] = {{0, 10}, {100, 25}};
    EnterZone();
    TargetDouble& monster = AddTarget(kInReach);
    for (const Case& c : cases) {
        player->atk = Stat(10);
        player->critDmg = Stat(150);
        player->critRate = Stat(c.critRate);
        // Cleared after the new stats are set and before any step runs, so no hit rolled at the
        // former crit rate is judged against this row.
        monster.hits.clear();
        // Hits lie at least two steps apart, so 20 of them need about 39 steps or more; the
        // default cap of 50 would leave little room.
        ASSERT_TRUE(StepUntilHits(monster, 20, 200));
        for (const float hit : monster.hits) EXPECT_FLOAT_EQ(hit, c.damage) << "critRate " << c.critRate;
    }
}

TEST_F(PlayerDamageTest, APassRestsForOnePhysicsStepOfRealTime) {
    EnterZone();
    TargetDouble& monster = AddTarget(kInReach);
    ASSERT_TRUE(StepUntilHits(monster, 1));
    EXPECT_TRUE(player->IsCooldown());
    const double firstHit = world->GetTime().UnscaledTime();
    const uint64_t firstStep = world->GetTime().FixedStepCount();
    ASSERT_TRUE(StepUntilHits(monster, 2));
    // The small tolerance absorbs rounding in the difference of two accumulated times.
    EXPECT_GE(world->GetTime().UnscaledTime() - firstHit, engine::Time::kFixedDeltaTime - 1e-6);
    // A hit in step n makes step n + 1 the rest, so n + 2 is the earliest for the next one.
    EXPECT_GE(world->GetTime().FixedStepCount() - firstStep, 2u) << "the step right after a hit rests";

    // The hits stop when the target leaves the blade, and the sound goes back to idle.
    monster.GetTransform().SetPosition(kAway);
    // These steps let the contact end before the count is taken; a hit landing while the target
    // leaves would otherwise spoil the comparison.
    StepPhysics(3);
    const size_t hits = monster.hits.size();
    StepPhysics(10);
    EXPECT_EQ(monster.hits.size(), hits);
    EXPECT_EQ(weapon->CurrentSoundType(), GameEnum::WeaponSoundType::Idle);
}

TEST_F(PlayerDamageTest, AMonsterAndATreeInOnePassPlayTheLightThenTheHeavyLoop) {
    EnterZone();
    TargetDouble& monster = AddTarget(kInReach);
    // The step between the two additions puts the monster into the damage list before the tree, so
    // the tree is at index 1 and its sound comes last.
    StepPhysics();
    const TreeRig::Tree tree = AddTree(kInReach);
    StepPhysics();
    ASSERT_EQ(player->ListDmgEnemy().size(), 2u);
    ASSERT_EQ(player->ListDmgEnemy()[1].Target, tree.Cut);

    // Each pass starts from the idle loop (the resting step between passes sets it again).
    Device().ClearPlayed();
    const size_t before = monster.hits.size();
    ASSERT_TRUE(StepUntilHits(monster, before + 1));
    const std::vector<std::string> clips = PlayedClips();
    ASSERT_GE(clips.size(), 2u);
    // Counted from the end, because the idle loop may come before these two in the list.
    EXPECT_EQ(clips[clips.size() - 2], "sword_light");
    EXPECT_EQ(clips.back(), "sword_heavy");
    EXPECT_EQ(weapon->CurrentSoundType(), GameEnum::WeaponSoundType::HeavyAttack);
    EXPECT_LT(tree.Cut->Hp(), CutController::kMaxHp);
}

TEST_F(PlayerDamageTest, MonstersWearTheChefDownAndEachHitAtZeroOrBelowLogsPlayerDead) {
    EXPECT_EQ(player->GetIntersectionType(), 0);
    EXPECT_FALSE(player->CheckDmgable());
    const float full = player->CurrentHp();
    ASSERT_FLOAT_EQ(full, player->hp.Value());
    player->TakeDamage(full - 1);
    EXPECT_FLOAT_EQ(player->CurrentHp(), 1);
    EXPECT_FALSE(player->CheckDead());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Player Dead"), 0);
    player->TakeDamage(1);
    // Health is not held at zero: 1 - 1 = 0 logs once, and 0 - 5 = -5 logs again, which makes the
    // two lines counted below.
    player->TakeDamage(5);
    EXPECT_FLOAT_EQ(player->CurrentHp(), -5);
    EXPECT_TRUE(player->CheckDead());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Player Dead"), 2);
}

TEST_F(PlayerDamageTest, AChefFarOffStillSortsItsSwordWithoutOverflow) {
    player->SpriteWeapon_ = sword.Sprite;
    // 100 times the height is past the int range; the order stops at ten million below.
    chef->GetTransform().SetPosition(engine::Vec3(0, 3e7f, 0));
    StepPhysics();
    EXPECT_EQ(sword.Sprite->SortingOrder(), 4001 - 10000000);
    chef->GetTransform().SetPosition(engine::Vec3(0, -1.239f, 0));
    StepPhysics();
    // The scaled height is cut toward zero, not rounded: -1.239 * 100 = -123.9 becomes -123, and
    // 4001 + 123 = 4124. Rounding would give 4125.
    EXPECT_EQ(sword.Sprite->SortingOrder(), 4124);
}

}  // namespace
}  // namespace quill::test

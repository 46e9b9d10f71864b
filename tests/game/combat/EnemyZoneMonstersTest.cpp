/*
 * Runs a zone together with its monsters: the timed refill up to five, the rare monsters that
 * arrive after set numbers of kills, and what the monsters are told when the chef comes and goes.
 * Arm gives the zone its normal, golden and merchant kinds, and from then on ticking the world is
 * enough to spawn. A kill frees a place, raises the kill count and sends a pooled monster back to
 * its pool. Since damage needs the chef inside, the killing tests call EnterZone before the first
 * blow, which also shortens the refill from two seconds to one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/CutController.h"
#include "game/combat/EnemyBehavior.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/TreeRig.h"
#include "tests/game/combat/MonsterFixture.h"

namespace quill {
namespace {

using test::MonsterFixture;

class EnemyZoneMonstersTest : public MonsterFixture {
  protected:
    // Compares addresses and not contents, so it works only with the very kind objects the zone
    // holds, such as those returned by NormalEnemy() or GoldenEnemy().
    int CountOf(const std::shared_ptr<const EnemyDatabase>& kind) {
        const std::vector<Enemy*> live = Zone().Enemies();
        return static_cast<int>(
            std::count_if(live.begin(), live.end(), [&](Enemy* e) { return e->Database() == kind.get(); }));
    }
    /// Kills one registered normal monster (spawning one first when none is left).
    void KillANormal() {
        if (CountOf(Zone().NormalEnemy()) == 0) Zone().SpawnNormal();
        for (Enemy* enemy : Zone().Enemies()) {
            // Rare monsters are skipped, so they stay alive and can still be counted after many
            // kills.
            if (enemy->Database() != Zone().NormalEnemy().get()) continue;
            enemy->TakeDamage(1e6f);
            // Stops after the first match, so one call stands for exactly one kill.
            return;
        }
    }
    // The spawn area is the zone's rectangle shrunk by the default inset on each side; the small
    // margin absorbs rounding at the edge.
    bool InsideSpawnArea(engine::Vec3 p) const {
        const float halfX = kZoneSize.x * 0.5f - FarmZoneRig::Options().SpawnInset;
        const float halfY = kZoneSize.y * 0.5f - FarmZoneRig::Options().SpawnInset;
        return std::abs(p.x - kZoneCentre.x) <= halfX + 1e-4f &&
               std::abs(p.y - kZoneCentre.y) <= halfY + 1e-4f;
    }
};

TEST_F(EnemyZoneMonstersTest, AZoneWithMonsterKindsKeepsFiveOneEveryTwoSecondsAndDropsNothingByItself) {
    Arm(Kind(EnemyBehaviorType::Neutral));
    world.Tick();
    EXPECT_EQ(Zone().EnemyCount(), 1) << "the first at once";
    EXPECT_TRUE(InsideSpawnArea(Zone().Enemies()[0]->GetTransform().Position()));
    EXPECT_EQ(
        Zone().FxAppear_->GetTransform().Position(),
        Zone().Enemies()[0]->GetTransform().Position() + engine::Vec3(0, EnemyZone::kFxAppearHeight, 0));
    // Spawns come at about 0, 2, 4 and 6 s, so four are there just before 8 s. The next 0.2 s
    // crosses the mark and brings the fifth.
    TickSeconds(7.9);
    EXPECT_EQ(Zone().EnemyCount(), 4);
    TickSeconds(0.2);
    EXPECT_EQ(Zone().EnemyCount(), 5);
    // Full: the timer holds its value.
    const float held = Zone().SpawnTimer();
    TickSeconds(3);
    EXPECT_EQ(Zone().EnemyCount(), 5);
    EXPECT_FLOAT_EQ(Zone().SpawnTimer(), held);
    EXPECT_TRUE(LyingDrops().empty()) << "drops come only from kills";

    // One kill: the next monster comes when the rest of the timer runs out.
    EnterZone();
    Zone().Enemies()[0]->TakeDamage(1e6f);
    EXPECT_EQ(Zone().EnemyCount(), 4);
    // The timer was frozen while the zone was full and goes on from the held value after the kill.
    // Stopping 0.05 s early and then running 0.1 s brackets that moment.
    TickSeconds(held - 0.05);
    EXPECT_EQ(Zone().EnemyCount(), 4);
    TickSeconds(0.1);
    EXPECT_EQ(Zone().EnemyCount(), 5);
    // With the chef inside, the refill after the next kill takes 1 s.
    EXPECT_FLOAT_EQ(Zone().SpawnTimer(), 1.0f);
    Zone().Enemies()[0]->TakeDamage(1e6f);
    // 0.95 s and then 0.1 s bracket the one-second refill in the same way.
    TickSeconds(0.95);
    EXPECT_EQ(Zone().EnemyCount(), 4);
    TickSeconds(0.1);
    EXPECT_EQ(Zone().EnemyCount(), 5);
}

TEST_F(EnemyZoneMonstersTest, AClosedZoneSpawnsToo) {
    // The zone is closed before it is armed, so the spawn that follows cannot be left over from an
    // open zone.
    Zone().DoDeactivateZone();
    Arm(Kind(EnemyBehaviorType::Neutral));
    TickSeconds(1);
    EXPECT_EQ(Zone().EnemyCount(), 1);
}

TEST_F(EnemyZoneMonstersTest,
       KillFiftyBringsAGoldenMonsterIntoAFullZoneKillSeventyAMerchantAndKill120TheNextGolden) {
    Arm(Kind(EnemyBehaviorType::Neutral));
    EnterZone();
    // Stops one short of the first threshold to show that the golden monster does not come early.
    for (int kill = 1; kill <= 49; ++kill) KillANormal();
    EXPECT_EQ(Zone().CountKill(), 49);
    EXPECT_EQ(CountOf(Zone().GoldenEnemy()), 0);
    while (Zone().EnemyCount() < Zone().maxEnemy) Zone().SpawnNormal();

    KillANormal();  // the 50th
    EXPECT_EQ(CountOf(Zone().GoldenEnemy()), 1);
    // The kill takes the zone from five to four and the golden monster makes it five again within
    // the same call, with no tick in between.
    EXPECT_EQ(Zone().EnemyCount(), 5) << "the golden one takes the place at once";
    EXPECT_FLOAT_EQ(Zone().SpawnTimer(), 1.0f) << "the timer restarts (halved with the chef inside)";

    for (int kill = 51; kill <= 69; ++kill) KillANormal();
    EXPECT_EQ(CountOf(Zone().MerchantEnemy()), 0);
    KillANormal();  // the 70th
    EXPECT_EQ(CountOf(Zone().MerchantEnemy()), 1);
    // The merchant's arrival sets the count back to zero. The next golden monster is therefore due
    // 50 kills later, at 70 + 50 = 120 in all.
    EXPECT_EQ(Zone().CountKill(), 0);

    for (int kill = 71; kill <= 119; ++kill) KillANormal();
    EXPECT_EQ(CountOf(Zone().GoldenEnemy()), 1);
    KillANormal();  // the 120th
    EXPECT_EQ(CountOf(Zone().GoldenEnemy()), 2);
    // Killed monsters went back to their pools and came out again: few objects for 120 kills.
    EXPECT_LE(Zone().PoolNormalEnemy()->CountAll(), static_cast<size_t>(Zone().maxEnemy + 1));
    // KillANormal spares the golden ones, so both the one from the 50th kill and the one from the
    // 120th are still out.
    EXPECT_EQ(Zone().PoolGoldenEnemy()->CountActive(), 2u);
}

TEST_F(EnemyZoneMonstersTest, TheRareMonstersOwnDeathsCount) {
    Arm(Kind(EnemyBehaviorType::Neutral));
    EnterZone();
    Enemy* golden = Zone().SpawnGolden();
    ASSERT_NE(golden, nullptr);
    // Golden monsters feed the same kill count as normal ones and return to their own pool.
    golden->TakeDamage(1e6f);
    EXPECT_EQ(Zone().CountKill(), 1);
    EXPECT_EQ(Zone().PoolGoldenEnemy()->CountInactive(), 1u);
}

TEST_F(EnemyZoneMonstersTest, SpawnedWhileTheChefIsInsideADangerMonsterChasesAndAnUnstableOneWaits) {
    EnemyDatabase danger = Kind(EnemyBehaviorType::Danger);
    EnemyDatabase unstable = Kind(EnemyBehaviorType::Unstable, "Monster_Jelly_Golden");
    EnemyDatabase neutral = Kind(EnemyBehaviorType::Neutral, "Monster_Jelly_Merchant");
    // The order is normal, golden, merchant. Each place gets a different behaviour here, so the
    // three spawn calls below produce one monster of each.
    Arm({std::make_shared<const EnemyDatabase>(danger), std::make_shared<const EnemyDatabase>(unstable),
         std::make_shared<const EnemyDatabase>(neutral)});
    EnterZone();
    Enemy* chaser = Zone().SpawnNormal();
    Enemy* waiter = Zone().SpawnGolden();
    Enemy* calm = Zone().SpawnMerchant();
    EXPECT_EQ(chaser->State(), EnemyState::Stress);
    EXPECT_EQ(chaser->Target(), chefEntity);
    EXPECT_EQ(waiter->State(), EnemyState::Neutral);
    EXPECT_EQ(waiter->Target(), chefEntity);
    // A Neutral monster does not attack, so it is not given the chef as a target.
    EXPECT_EQ(calm->Target(), nullptr);

    // Leaving: the trees heal, the chasers go back to wandering.
    const TreeRig::Tree tree =
        TreeRig::Build(W(), W().ActiveScene(), 1, kZoneCentre + engine::Vec3(1.5f, 2, 0), 0);
    Zone().AddTree(*tree.Cut);
    int healed = 0;
    // The zone runs this callback when the chef leaves. It writes to a local counter, which makes
    // the single call visible.
    Zone().AddTreeHealer([&healed] { ++healed; });
    for (int hit = 0; hit < 3; ++hit) {
        tree.Cut->TakeDamage(10);
        TickSeconds(0.06);
    }
    // Three hits of 10 cost three points in all: a tree loses one per hit, whatever damage is
    // passed.
    ASSERT_EQ(tree.Cut->Hp(), CutController::kMaxHp - 3);
    // Stirs up the waiting monster, so that its return to Neutral on leaving is a real change.
    waiter->TakeDamage(1);
    StepOff();
    EXPECT_EQ(tree.Cut->Hp(), CutController::kMaxHp);
    EXPECT_EQ(healed, 1);
    EXPECT_EQ(chaser->State(), EnemyState::Neutral);
    EXPECT_EQ(chaser->Target(), nullptr);
    EXPECT_EQ(waiter->State(), EnemyState::Neutral);
    EXPECT_EQ(waiter->Target(), nullptr);
    EXPECT_FALSE(weapon->ActiveSelf());
    EXPECT_EQ(chef->CurrentFarmZoneID(), 0);

    // Coming back: registered monsters that can attack are told at once.
    EnterZone();
    // The Danger monster resumes the chase without being hit, while the Unstable one only learns
    // its target again.
    EXPECT_EQ(chaser->State(), EnemyState::Stress);
    EXPECT_EQ(waiter->Target(), chefEntity);
    EXPECT_TRUE(weapon->ActiveSelf());
}

TEST_F(EnemyZoneMonstersTest, AMonsterThatWandersOutTurnsBackAndAnyMonsterWalkingInJoins) {
    Arm(Kind(EnemyBehaviorType::Neutral));
    world.Tick();
    Enemy& enemy = *Zone().Enemies().front();
    // 0.2 past the right edge and, with the next line, heading further out, so only a turn made by
    // the zone can bring it back.
    enemy.GetTransform().SetPosition(kZoneCentre + engine::Vec3(kZoneSize.x * 0.5f + 0.2f, 0, 0));
    enemy.SetMoveDirection({1, 0});
    ASSERT_TRUE(world.TickUntil([&] { return enemy.MoveDir().x < -0.9f; }, 140));

    // A monster made elsewhere that comes into the area is registered with the zone.
    engine::Entity& stray = EnemyRig::BuildEnemy(W(), W().ActiveScene(), *Zone().NormalEnemy(), {});
    stray.GetTransform().SetPosition(kZoneCentre);
    stray.SetActive(true);
    Enemy* strayEnemy = stray.GetComponent<Enemy>();
    // The zone's pool did not hand this monster out, so the test has to give it its kind itself,
    // after switching it on.
    strayEnemy->Init(Zone().NormalEnemy());
    StepPhysics();
    EXPECT_EQ(strayEnemy->CurrentZone(), &Zone());
    EXPECT_EQ(Zone().EnemyCount(), 2);
    // It dies like the others, but stays out of pools that never gave it out.
    EnterZone();
    strayEnemy->TakeDamage(1e6f);
    // Death switches the stray off, yet the pool's inactive count stays at zero. Taking it in
    // would let the pool hand out an object it never made.
    EXPECT_FALSE(stray.ActiveSelf());
    EXPECT_EQ(Zone().PoolNormalEnemy()->CountInactive(), 0u);
}

}  // namespace
}  // namespace quill

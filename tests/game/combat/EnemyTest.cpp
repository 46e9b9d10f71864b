/*
 * Follows single monsters through spawning, wandering, being hit, attacking, bumping into things
 * and dying. Damage takes effect only while the chef stands in the zone, so the tests that hurt a
 * monster bring the chef in first. A hit lowers the hit points, slows the monster and puts it into
 * the Stress state, from which the attacking kinds chase and jump. The timing tests advance the
 * world by amounts just short of or just past a limit, so a changed duration shows up as a
 * failure.
 */
#include "game/combat/Enemy.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/SortingGroup.h"
#include "game/combat/EnemyBehavior.h"
#include "game/combat/HealthBar.h"
#include "game/core/Observer.h"
#include "game/ui/BarFill.h"
#include "tests/game/combat/MonsterFixture.h"

namespace quill {
namespace {

using GameEnum::UISoundType;
using test::MonsterFixture;

class EnemyTest : public MonsterFixture {};

// Reads the body's velocity, which reflects a change of speed only after a physics step; callers
// run StepPhysics first.
float Speed(const Enemy& enemy) {
    return enemy.rb->Velocity().Length();
}

TEST_F(EnemyTest, ASpawnedMonsterWandersFromItsKindWithEyesHeightOrderAndAFullBar) {
    EnemyDatabase kind = Kind(EnemyBehaviorType::Neutral);
    kind.hp = 80;
    kind.msNormal = 1.5f;
    Enemy& enemy = FirstMonster(kind);
    StepPhysics();
    EXPECT_EQ(enemy.State(), EnemyState::Neutral);
    EXPECT_FLOAT_EQ(enemy.hp, 80);
    EXPECT_NEAR(Speed(enemy), 1.5f, 1e-3f);
    EXPECT_NEAR(enemy.MoveDir().Length(), 1, 1e-4f);
    EXPECT_TRUE(enemy.eyeObject[1]->ActiveSelf());
    EXPECT_FALSE(enemy.eyeObject[0]->ActiveSelf());
    EXPECT_FALSE(enemy.eyeObject[2]->ActiveSelf());
    // Sorted by the height it had before the step moved it.
    const float y = enemy.GetTransform().Position().y;
    // A lower monster gets a higher order and is drawn in front: y = 2.5 gives 4000 - 250 = 3750.
    // The tolerance covers one step of movement, since 1.5 units a second for 0.02 s is 0.03
    // units, or 3 orders.
    EXPECT_NEAR(enemy.SpriteRenderer_->SortingOrder(), 4000 - static_cast<int>(y * 100), 3);
    EXPECT_FLOAT_EQ(enemy.healthBar->HP(), 80);
    EXPECT_FLOAT_EQ(enemy.healthBar->realHP()->Fill(), 1);
    EXPECT_EQ(audio->Count(UISoundType::EnemySound, Enemy::kSoundSpawn), 1) << "the spawn animation's event";

    // Wander 2 s, pause 1 s (Idle eyes), wander again.
    TickSeconds(2.05);
    EXPECT_EQ(enemy.State(), EnemyState::Idle);
    EXPECT_TRUE(enemy.eyeObject[0]->ActiveSelf());
    EXPECT_FALSE(enemy.eyeObject[1]->ActiveSelf());
    TickSeconds(1.0);
    EXPECT_EQ(enemy.State(), EnemyState::Neutral);
}

TEST_F(EnemyTest, HitsWhileTheChefIsOutsideTheZoneChangeNothing) {
    Enemy& enemy = FirstMonster(Kind(EnemyBehaviorType::Neutral));
    // Drops the spawn sound already recorded, so that an empty list later proves the hit made no
    // sound.
    audio->shots.clear();
    enemy.TakeDamage(30);
    world.Tick();
    EXPECT_FLOAT_EQ(enemy.hp, 100);
    EXPECT_EQ(enemy.State(), EnemyState::Neutral);
    EXPECT_FLOAT_EQ(enemy.SlowMultiplier(), 1);
    EXPECT_FALSE(enemy.SmokeStress_->ActiveSelf());
    EXPECT_FLOAT_EQ(enemy.healthBar->HP(), 100);
    EXPECT_TRUE(audio->shots.empty());
    EXPECT_FALSE(enemy.CheckDmgable());

    EnterZone();
    EXPECT_TRUE(enemy.CheckDmgable());
    // The same blow now counts. 100 - 30 = 70 also shows that the earlier one was not stored up
    // and applied late.
    enemy.TakeDamage(30);
    EXPECT_FLOAT_EQ(enemy.hp, 70);
    EXPECT_EQ(enemy.State(), EnemyState::Stress);
    EXPECT_TRUE(enemy.SmokeStress_->ActiveSelf());
}

// Each hit restarts the half second of slowness instead of adding to it. With hits at 0 and 0.3 s,
// the slowness ends at about 0.8 s, not at 0.5 s and not at 1 s.
TEST_F(EnemyTest, AMonsterHitTwiceWithinHalfASecondStaysSlowUntilHalfASecondAfterTheSecond) {
    EnemyDatabase kind = Kind(EnemyBehaviorType::Neutral);
    // Stress has to outlast the roughly 0.8 s measured here, or the speed would change for a
    // reason other than the slowness.
    kind.duration = 5;  // flees the whole time
    Enemy& enemy = FirstMonster(kind);
    EnterZone();
    enemy.TakeDamage(1);
    StepPhysics();
    EXPECT_FLOAT_EQ(enemy.SlowMultiplier(), 0.5f);
    EXPECT_NEAR(Speed(enemy), 2 * 0.5f, 1e-3f) << "stress speed, halved";
    TickSeconds(0.3);
    enemy.TakeDamage(1);
    TickSeconds(0.45);  // 0.75 s after the first hit
    // A timer left running from the first hit would have ended at 0.5 s, so still being slow at
    // 0.75 s proves the restart.
    EXPECT_FLOAT_EQ(enemy.SlowMultiplier(), 0.5f);
    StepPhysics();
    EXPECT_NEAR(Speed(enemy), 1.0f, 1e-3f);
    // Takes the time since the second hit from just over 0.45 s to just over 0.5 s.
    TickSeconds(0.07);
    EXPECT_FLOAT_EQ(enemy.SlowMultiplier(), 1);
    // The multiplier is already back to 1, but the body takes the full speed with the next physics
    // step.
    StepPhysics();
    EXPECT_NEAR(Speed(enemy), 2.0f, 1e-3f);
}

TEST_F(EnemyTest, TheHitSoundAndAnimationPlayOncePerHitAnimation) {
    Enemy& enemy = FirstMonster(Kind(EnemyBehaviorType::Neutral));
    EnterZone();
    audio->shots.clear();
    enemy.TakeDamage(1);
    EXPECT_TRUE(enemy.IsHit());
    EXPECT_TRUE(enemy.animator->IsInState("Hit"));
    TickSeconds(0.1);
    // Lands while the Hit clip is still running, so it makes no second sound; the count stays at
    // 1.
    enemy.TakeDamage(1);
    EXPECT_EQ(audio->Count(UISoundType::EnemySound, Enemy::kSoundHit), 1);
    TickSeconds(0.3);  // the clip's end event cleared the hit
    EXPECT_FALSE(enemy.IsHit());
    // With the hit flag cleared by the clip's end, a new hit starts the sound and animation again.
    enemy.TakeDamage(1);
    EXPECT_EQ(audio->Count(UISoundType::EnemySound, Enemy::kSoundHit), 2);
}

TEST_F(EnemyTest, AMonsterHitForItsHitPointsDiesOnceAnnouncesItselfAndGoesBackToItsPool) {
    Enemy& enemy = FirstMonster(Kind(EnemyBehaviorType::Neutral));
    EnterZone();
    std::vector<Enemy*> announced;
    // The observer calls a method on an object, so a small local type collects the announced
    // pointers into the vector outside it.
    struct Listener {
        std::vector<Enemy*>* out;
        void Heard(const std::any& data) { out->push_back(std::any_cast<Enemy*>(data)); }
    } listener{&announced};
    Observer::Instance().AddObserver("EnemyDead", CallBackObserver(listener, &Listener::Heard));

    enemy.GetTransform().SetPosition(kZoneCentre + engine::Vec3(0.5f, 0.5f, 0));
    enemy.TakeDamage(60);
    // 60 of 100 leaves 40, so the next blow of exactly 40 tests that reaching zero kills, without
    // any excess damage.
    EXPECT_FALSE(enemy.IsDead());
    enemy.TakeDamage(40);
    EXPECT_TRUE(enemy.IsDead());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], &enemy);
    // The place of death is kept on the monster, so it can still be read once the entity is back
    // in the pool.
    EXPECT_EQ(enemy.LastPosition(), kZoneCentre + engine::Vec3(0.5f, 0.5f, 0));
    EXPECT_EQ(audio->Count(UISoundType::EnemySound, Enemy::kSoundDeath), 1);
    world.Tick();
    EXPECT_FLOAT_EQ(enemy.healthBar->realHP()->Fill(), 0) << "the immediate fill empties";
    EXPECT_FALSE(enemy.GetEntity().ActiveSelf()) << "released to the zone's pool";
    EXPECT_EQ(Zone().EnemyCount(), 0);
    EXPECT_EQ(Zone().CountKill(), 1);
    ASSERT_EQ(bloodAt.size(), 1u);
    EXPECT_EQ(bloodAt[0], enemy.LastPosition());

    enemy.TakeDamage(40);
    EXPECT_EQ(announced.size(), 1u) << "a dead monster dies once";
    EXPECT_EQ(Zone().CountKill(), 1);
    // The observer is a shared instance that outlives this test, while the listener is a local
    // variable. Without the removal, a later EnemyDead would call into a dead object. The same
    // object and method are passed as at registration.
    Observer::Instance().RemoveObserver("EnemyDead", CallBackObserver(listener, &Listener::Heard));
}

/// A monster placed next to the chef, stressed by one hit, with the chef's hits recorded.
class EnemyAttackTest : public EnemyTest {
  protected:
    // The chef enters before the monster is moved, so the monster is placed next to a chef who is
    // already there and does not wander off during the walk in.
    Enemy& Beside(EnemyBehaviorType type) {
        Enemy& enemy = FirstMonster(Kind(type));
        EnterZone();
        PlaceBeside(enemy);
        return enemy;
    }
    void PlaceBeside(Enemy& enemy) {
        // 0.8 along x is inside the 1.2 attack range, so the monster can jump without having to
        // chase first.
        enemy.GetTransform().SetPosition(kInside + engine::Vec3(0.8f, 0, 0));
        StepPhysics();
    }
};

TEST_F(EnemyAttackTest, AnUnstableMonsterInRangeAttacksAtMostOnceASecond) {
    Enemy& enemy = FirstMonster(Kind(EnemyBehaviorType::Unstable));
    EnterZone();
    EXPECT_EQ(enemy.Target(), chefEntity) << "knows the chef";
    EXPECT_EQ(enemy.State(), EnemyState::Neutral) << "but waits for a hit";
    TickSeconds(0.5);
    // Half a second with the chef known but no hit taken: an Unstable monster must not attack on
    // sight.
    EXPECT_TRUE(target->hits.empty());
    PlaceBeside(enemy);

    // Kept stressed by a hit every 0.2 s for 3.2 s: it chases and jumps, but never twice a second.
    const double start = W().GetTime().GameTime();
    HitEvery(enemy, 0.2, 3.2);
    // Jumps that land at about 0.33, 1.33 and 2.33 s give three hits in 3.2 s. A fourth would be
    // due near 3.33 s, and the upper bound of 4 leaves room for it.
    ASSERT_GE(target->hits.size(), 3u);
    EXPECT_LE(target->hits.size(), 4u);
    EXPECT_FLOAT_EQ(target->hits[0], 7) << "its atk";
    EXPECT_NEAR(target->hitTimes[0] - start, 1.0 / 3, 0.05) << "the jump takes a third of the cooldown";
    for (size_t i = 1; i < target->hitTimes.size(); ++i) {
        // The small allowance is for rounding in the game time, not for a shorter cooldown.
        EXPECT_GE(target->hitTimes[i] - target->hitTimes[i - 1], 1.0 - 1e-3) << i;
    }
}

TEST_F(EnemyAttackTest, AnUnstableMonsterCalmsDownAfterOneStageWithoutHits) {
    Enemy& enemy = Beside(EnemyBehaviorType::Unstable);
    enemy.TakeDamage(1);
    EXPECT_EQ(enemy.State(), EnemyState::Stress);
    TickSeconds(0.55);
    EXPECT_NE(enemy.State(), EnemyState::Stress);
    const size_t hits = target->hits.size();
    // A landing takes a third of a second and the next is a full second later, so 0.55 s has room
    // for one at most. Whether that one came is left open; what matters is that the count then
    // stands still.
    EXPECT_LE(hits, 1u);
    TickSeconds(2);
    EXPECT_EQ(target->hits.size(), hits) << "no more attacks once calm";
}

TEST_F(EnemyAttackTest, ADangerMonsterChasesAsSoonAsTheChefIsInItsZoneAndStopsWhenTheChefLeaves) {
    Enemy& enemy = Beside(EnemyBehaviorType::Danger);
    EXPECT_EQ(enemy.State(), EnemyState::Stress);
    TickSeconds(2.2);
    // With a landing after a third of a second and one each second after that, 2.2 s covers those
    // near 0.33 and 1.33 s. The monster has taken no damage in this test, so the attacks come from
    // the chef's presence alone.
    EXPECT_GE(target->hits.size(), 2u) << "keeps attacking without being hit";
    EXPECT_EQ(enemy.State(), EnemyState::Stress);

    StepOff();
    EXPECT_EQ(enemy.Target(), nullptr);
    // Counted right after the chef leaves. The 2.5 s that follow are long enough for a jump in
    // progress to land and for more attacks to come, if the target had not been cleared.
    const size_t hits = target->hits.size();
    TickSeconds(2.5);
    EXPECT_EQ(target->hits.size(), hits) << "a jump under way lands on nobody";
    EXPECT_NE(enemy.State(), EnemyState::Stress) << "back to wandering";
}

TEST_F(EnemyTest, BumpingTurnsTheMonster) {
    Enemy& enemy = FirstMonster(Kind(EnemyBehaviorType::Neutral));
    engine::Entity& wall = W().CreateEntity("Wall");
    wall.SetTag("Obstacle");
    wall.GetTransform().SetPosition(kZoneCentre + engine::Vec3(1.6f, 0, 0));
    wall.AddComponent<engine::BoxCollider>(engine::Vec2(0.2f, 6));
    // The wall's near face is at 1.5, so the monster starts 0.6 short of it and walks straight at
    // it.
    enemy.GetTransform().SetPosition(kZoneCentre + engine::Vec3(0.9f, 0, 0));
    enemy.SetMoveDirection({1, 0});
    // Stops at the first tick that shows the turn, and fails if 70 ticks pass without one.
    ASSERT_TRUE(world.TickUntil([&] { return enemy.MoveDir().x < 0; }, 70)) << "reflected back into its zone";
    EXPECT_NEAR(enemy.MoveDir().Length(), 1, 1e-4f);

    engine::Entity& tree = W().CreateEntity("Tree");
    tree.SetTag("Cuttable");
    tree.GetTransform().SetPosition(kZoneCentre + engine::Vec3(-1.5f, 0, 0));
    tree.AddComponent<engine::CircleCollider>(0.3f);
    enemy.GetTransform().SetPosition(kZoneCentre + engine::Vec3(-0.6f, 0, 0));
    enemy.SetMoveDirection({-1, 0});
    // Close to 1 means straight back along the path. A turn that merely sent it off at an angle
    // would not pass.
    ASSERT_TRUE(world.TickUntil([&] { return enemy.MoveDir().x > 0.99f; }, 70))
        << "a tree turns it right round";
}

TEST_F(EnemyTest, DirectionsFollowTheirRules) {
    Enemy& enemy = FirstMonster(Kind(EnemyBehaviorType::Neutral));
    enemy.SetMoveDirection({3, 4});
    // (3, 4) has length 5, so x becomes 3 / 5 = 0.6.
    EXPECT_NEAR(enemy.MoveDir().x, 0.6f, 1e-5f);
    // Mirrored about an unnormalised up vector, then normalised.
    enemy.SetMoveDirection({1, 0});
    enemy.ReflectDirection({1, 1});
    // The dot product of (1, 0) and (1, 1) is 1, so mirroring gives (1, 0) - 2 * (1, 1) = (-1,
    // -2), of length sqrt(5). Normalising the up vector first would give (0, -1) instead, so the
    // expected values pin down the order of the steps.
    EXPECT_NEAR(enemy.MoveDir().x, -1 / std::sqrt(5.0f), 1e-5f);
    EXPECT_NEAR(enemy.MoveDir().y, -2 / std::sqrt(5.0f), 1e-5f);
    enemy.SetMoveDirection({0, 0});
    // A zero vector has no direction; it stays zero rather than turning into NaN through a
    // division by its length.
    EXPECT_EQ(enemy.MoveDir(), engine::Vec2::Zero());

    enemy.SetTarget(chefEntity);
    // The straight distance is about 1.68, well over 1.2. Being in range here shows that the axes
    // are tested separately, as a square and not a circle.
    MoveChef(enemy.GetTransform().Position() + engine::Vec3(1.19f, -1.19f, 0));
    EXPECT_TRUE(enemy.IsTargetInAttackRange()) << "within 1.2 in x and in y";
    MoveChef(enemy.GetTransform().Position() + engine::Vec3(1.25f, 0, 0));
    EXPECT_FALSE(enemy.IsTargetInAttackRange());
    enemy.MoveToTarget();
    EXPECT_NEAR(enemy.MoveDir().x, 1, 1e-5f);
}

}  // namespace
}  // namespace quill

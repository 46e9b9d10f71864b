/*
 * Hits a tree directly and through the chef's sword, and follows it from eight points down to
 * felled and back to whole by healing. Each accepted hit costs one point, starts a short recovery
 * and a white flash, and may change the picture. A hit counts only while the tree stands, has
 * recovered and has the chef in its zone, so tests that need hits to land must keep all three
 * true.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/SpriteRenderer.h"
#include "tests/game/combat/SwordFixture.h"

namespace quill::test {
namespace {

class CutControllerTest : public SwordFixture {
  protected:
    void SetUp() override {
        SwordFixture::SetUp();
        tree = AddTree(engine::Vec3(5, 5, 0));
        // Hits are refused unless the chef is in the tree's zone, so the fixture puts it there
        // without walking.
        chef->SetCurrentFarmZone(farm);
    }

    CutController& Cut() { return *tree.Cut; }
    std::string Picture() { return std::string(tree.Sprite->SpriteName()); }
    /// One hit, then the recovery.
    void HitAndRecover(float damage = 10) {
        Cut().TakeDamage(damage);
        // The extra 0.01 s carries the clock past the end of the recovery, so the next hit is not
        // refused.
        world.TickSeconds(CutController::kRecoverSeconds + 0.01);
    }

    TreeRig::Tree tree;
};

TEST_F(CutControllerTest, AnyHitTakesExactlyOnePointAndTheTreeShowsWhatIsLeft) {
    EXPECT_EQ(tree.Root->Tag(), "Cuttable");
    EXPECT_EQ(Cut().Hp(), 8);
    EXPECT_EQ(Picture(), "Tree_2");
    // The shipped zone has three pictures: GetSprite(hp / 2) clamps to the last.
    struct Case {
        float damage;
        int hp;
        const char* picture;
    };
    // Halving is whole-number division: 7 / 2 = 3 clamps to picture 2, 3 and 2 give picture 1, and
    // 1 gives picture 0. The damage column holds zero, negative and infinite values to show that
    // the amount plays no part.
    const Case cases[] = {
        {10, 7, "Tree_2"},
        {0, 6, "Tree_2"},
        {-5, 5, "Tree_2"},
        {1e9f, 4, "Tree_2"},
        {std::numeric_limits<float>::infinity(), 3, "Tree_1"},
        {0.5f, 2, "Tree_1"},
        {3, 1, "Tree_0"},
    };
    for (const Case& c : cases) {
        HitAndRecover(c.damage);
        EXPECT_EQ(Cut().Hp(), c.hp) << "damage " << c.damage;
        EXPECT_EQ(Picture(), c.picture) << "hp " << c.hp;
    }
}

TEST_F(CutControllerTest, HitsWhileRecoveringOrFromOutsideTheZoneDoNotCount) {
    Cut().TakeDamage(10);
    ASSERT_EQ(Cut().Hp(), 7);
    EXPECT_FALSE(Cut().Damagable());
    // This stops about 0.03 s after the hit, inside the recovery; the 0.03 s wait further down
    // then passes the 0.05 s mark.
    world.TickSeconds(CutController::kRecoverSeconds - 0.02);
    Cut().TakeDamage(10);
    EXPECT_EQ(Cut().Hp(), 7) << "within 0.05 s of the last hit";
    world.TickSeconds(0.03);
    EXPECT_TRUE(Cut().Damagable());
    Cut().TakeDamage(10);
    EXPECT_EQ(Cut().Hp(), 6);
    // Lets the second hit's recovery run out, so that the refusal below can only come from the
    // missing zone.
    world.TickSeconds(0.1);

    chef->SetCurrentFarmZone(nullptr);
    EXPECT_FALSE(Cut().CheckDmgable());
    Cut().TakeDamage(10);
    EXPECT_EQ(Cut().Hp(), 6) << "the chef is not in the tree's zone";
    EXPECT_EQ(AddTree(engine::Vec3(8, 5, 0), 2).Cut->CheckDmgable(), false);
}

TEST_F(CutControllerTest, AHitFlashesTheTreeWhiteForAOneTwentiethOfASecond) {
    Cut().TakeDamage(1);
    EXPECT_FLOAT_EQ(Cut().HitFxStrength(), 1);
    EXPECT_EQ(tree.Sprite->WhiteFlash(), 0) << "the flash shows one physics step later";
    // Waits one physics step plus a frame, enough for the flash to reach the sprite but not to
    // fade far.
    world.TickSeconds(engine::Time::kFixedDeltaTime + 1.0 / 70);
    EXPECT_GT(tree.Sprite->WhiteFlash(), 0.5f);
    world.TickSeconds(1.0 / 20);
    EXPECT_EQ(tree.Sprite->WhiteFlash(), 0);
    EXPECT_EQ(Cut().HitFxStrength(), 0);
    // The flash must take itself off the shared loop once it is over, or it would go on being
    // called for a tree with nothing to show.
    EXPECT_FALSE(ProductZoneController::LoopAction_.Contains(Cut(), &CutController::HitFx));
}

TEST_F(CutControllerTest, TheEighthHitFellsTheTreeAndHealingStandsItUpWhole) {
    for (int i = 0; i < 7; ++i) HitAndRecover();
    ASSERT_EQ(Cut().Hp(), 1);
    // Seven hits have neither shaken the camera nor made a sound, so the shake and the sound below
    // belong to the felling hit alone.
    ASSERT_FALSE(shake->IsShaking());
    ASSERT_TRUE(HubAudio().OneShots().empty());
    Cut().TakeDamage(1);
    EXPECT_EQ(Cut().Hp(), 0);
    EXPECT_TRUE(Cut().CheckDead());
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_EQ(HubAudio().OneShots(),
              (std::vector<GameEnum::UISoundType>{GameEnum::UISoundType::TreeDestroySound}));
    EXPECT_FALSE(tree.Sprite->Enabled());
    EXPECT_FALSE(tree.Shadow->ActiveSelf());
    // Waits far longer than a recovery, so the hit is refused because the tree is down and not
    // because it came too soon.
    world.TickSeconds(1);
    Cut().TakeDamage(1);
    EXPECT_EQ(Cut().Hp(), 0) << "a fallen tree takes no hits";
    EXPECT_FALSE(Cut().Damagable());

    // The zone heals its trees through the interface when the chef leaves.
    static_cast<IHealable&>(Cut()).HealingTree();
    EXPECT_EQ(Cut().Hp(), 8);
    EXPECT_TRUE(Cut().Damagable());
    EXPECT_FALSE(Cut().CheckDead());
    EXPECT_TRUE(tree.Sprite->Enabled());
    EXPECT_TRUE(tree.Shadow->ActiveSelf());
    EXPECT_EQ(Picture(), "Tree_2");
    // A hit straight after healing shows that the tree really takes damage again, not just that
    // its flags were reset.
    Cut().TakeDamage(1);
    EXPECT_EQ(Cut().Hp(), 7);
}

TEST_F(CutControllerTest, TheSwordFellsATreeInEightHitsEachAfterItsRecovery) {
    const TreeRig::Tree near = AddTree(kInReach);
    EnterZone();
    const double start = world->GetTime().GameTime();
    // The sword swings by itself once the chef is in the zone; the limit of 500 ends the wait if
    // the tree never falls.
    ASSERT_TRUE(world.TickUntil([&] { return near.Cut->CheckDead(); }, 500));
    // Eight hits, each at least 0.05 s after the last.
    EXPECT_GE(world->GetTime().GameTime() - start, 7 * CutController::kRecoverSeconds);
    EXPECT_FALSE(near.Sprite->Enabled());
}

}  // namespace
}  // namespace quill::test

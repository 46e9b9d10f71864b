/*
 * Drives a health bar through damage, changes of maximum and a moving target, then reads back its
 * hit points, fills and transform. The fixture hangs two fills under the bar and starts each test
 * at 100 of 100. Hit points are read right after a call, while following the target is checked
 * after a frame.
 */
#include "game/combat/HealthBar.h"

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "game/ui/SpriteBarFill.h"
#include "tests/support/TestWorld.h"

namespace quill {
namespace {

class HealthBarTest : public ::testing::Test {
  protected:
    HealthBarTest() {
        engine::Entity& root = world->CreateEntity("Bar");
        trail = &root.CreateChild("Trail").AddComponent<SpriteBarFill>();
        fill = &root.CreateChild("Fill").AddComponent<SpriteBarFill>();
        bar = &root.AddComponent<HealthBar>();
        bar->trailingFill = trail;
        bar->immediateFill = fill;
        bar->SetMaxHp(100);
    }
    test::TestWorld world;
    HealthBar* bar = nullptr;
    SpriteBarFill* trail = nullptr;
    SpriteBarFill* fill = nullptr;
};

TEST_F(HealthBarTest, LosingEverythingEmptiesTheBarAndRunsTheDieEvent) {
    int died = 0;
    bar->dieEvent = [&died] { ++died; };
    bar->ChangeHp(60);
    world.Tick();
    EXPECT_FLOAT_EQ(bar->HP(), 40);
    EXPECT_FLOAT_EQ(fill->Fill(), 0.4f) << "the immediate fill shows the new value at once";
    EXPECT_EQ(died, 0);
    // 40 - 39.95 leaves 0.05, which becomes exactly 0, and the die event has run before the next
    // frame.
    bar->ChangeHp(39.95f);
    EXPECT_FLOAT_EQ(bar->HP(), 0) << "below 0.1 is nothing";
    EXPECT_EQ(died, 1);
    world.TickSeconds(0.5);
    EXPECT_FLOAT_EQ(fill->Fill(), 0);
}

TEST_F(HealthBarTest, MaximumChanges) {
    bar->ChangeHp(30);
    // 100 - 30 = 70, and both sides gain 50: 120 of 150.
    bar->PlusMax(50);
    EXPECT_FLOAT_EQ(bar->Max(), 150);
    EXPECT_FLOAT_EQ(bar->HP(), 120) << "grows with the maximum";
    bar->ChangeMaxHp(100);
    EXPECT_FLOAT_EQ(bar->HP(), 120) << "kept";
    // The maximum goes from 100 to 110, still under the 120 held, so no points are added.
    bar->PlusMax(10);
    EXPECT_FLOAT_EQ(bar->HP(), 120) << "above the new maximum: not grown";
    bar->SetMaxHp(80);
    EXPECT_TRUE(bar->IsFull());
    EXPECT_FLOAT_EQ(trail->Fill(), 1) << "a fresh bar shows full at once";
}

TEST_F(HealthBarTest, FollowsItsTargetUpright) {
    engine::Entity& target = world->CreateEntity("Target");
    target.GetTransform().SetPosition({3, 4, 0});
    bar->SetTarget(&target);
    bar->GetTransform().SetLocalRotation(engine::Quat::FromZ(30));
    world.Tick();
    EXPECT_EQ(bar->GetTransform().Position(), engine::Vec3(3, 4, 0));
    EXPECT_EQ(bar->GetTransform().Rotation(), engine::Quat::Identity());
}

}  // namespace
}  // namespace quill

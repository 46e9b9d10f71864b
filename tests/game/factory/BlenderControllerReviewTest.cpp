/*
 * Covers a single race at a full stack: the chef takes the 37th product while it is still flying
 * to the machine. The landing must still be counted, but must not pull the product out of the
 * chef's hands.
 */
#include <gtest/gtest.h>

#include "game/core/GameConfig.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill {
namespace {

using test::FactoryAreaFixture;

class BlenderControllerReviewTest : public FactoryAreaFixture {
  protected:
    // The machine is opened here because a closed one keeps its products from the chef.
    BlenderControllerReviewTest() : machine(AddMachine(1, {0, 0, 0})) { machine.DoActivateZone(); }

    BlenderController& machine;
};

TEST_F(BlenderControllerReviewTest, AProductTakenWhileFlyingOntoAFullStackStaysWithTheTaker) {
    for (int i = 0; i < 36; ++i) machine.SpawnItem();
    TickSeconds(GameConfig::ProductionMotionTime() + 0.05);
    machine.SpawnItem();  // the 37th, still on its way to be counted only
    ASSERT_EQ(Children(machine.ItemGroup_), 37);
    ASSERT_EQ(machine.ProductionAmount(), 36);

    StepOn(machine.GetEntity());
    StepPhysics();  // the chef takes the stack's last child: the one still flying
    StepOff();
    ASSERT_EQ(Children(zone->MovingObjGroup_), 1);
    // A weak reference turns null if the product is destroyed, so the later check can tell without
    // touching a dead object.
    engine::WeakRef<engine::Entity> taken(&zone->MovingObjGroup_->GetTransform().GetChild(0)->GetEntity());

    ASSERT_TRUE(world.TickUntil([&] { return machine.ProductionAmount() == 36; }));
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->ActiveSelf()) << "the machine does not pool a product the chef is carrying";
    EXPECT_EQ(taken->Parent(), zone->MovingObjGroup_);

    TickSeconds(GameConfig::ProductionMotionTime() + 0.1);
    // 37 were made: 1 ends with the chef and 36 with the machine.
    EXPECT_EQ(Products(1), 1);
    EXPECT_EQ(machine.ProductionAmount(), 36);
    EXPECT_EQ(Children(machine.ItemGroup_), 36);
}

}  // namespace
}  // namespace quill

/*
 * Follows a waiter through its round: wait at the machine point, take a finished product, carry it
 * to the shelf point, then walk back and wait again. The tests feed the machine real ingredients
 * and tick the world until a state is reached, with a limit on ticks so that a stuck waiter fails
 * the test instead of hanging it. A waiter's state is read through Waiting, Walking and
 * ProductObj, and both Waiting and Walking are false while a product flies to its hands.
 */
#include <gtest/gtest.h>

#include "tests/game/guests/StaffFixture.h"

namespace quill::test {
namespace {

class WaiterControllerTest : public StaffFixture {
  protected:
    /// Feeds the machine one product's worth and ticks until that product is counted at its
    /// output (its flight onto the stack has landed), checking the waiter each frame.
    bool FinishOneProduct(WaiterController& waiter) {
        // Exactly one product's ingredients go in, so the count cannot pass 1 and a later count of
        // 0 means the waiter took it.
        FeedMachine(machine->Config().IngredientsPerProduct());
        return world.TickUntil(
            [&] {
                EXPECT_TRUE(waiter.Waiting());
                return machine->ProductionAmount() > 0;
            },
            70 * 30);
    }
};

TEST_F(WaiterControllerTest, StartsOnlyWithinAQuarterUnitOfItsMachinePoint) {
    // Offsets are along x from the machine point (1, -1): 0.24 is inside the limit of 0.25 and
    // 0.26 is just outside it.
    for (auto [offset, starts] : {std::pair{0.0f, true}, {0.24f, true}, {0.26f, false}, {3.0f, false}}) {
        WaiterController& waiter = AddWaiter(engine::Vec3(1 + offset, -1, 0));
        EXPECT_EQ(waiter.OnBlender(), starts) << offset;
        EXPECT_EQ(waiter.Waiting(), starts) << offset;
        // Each waiter is removed, and the world ticked, before the next one is added, so two never
        // stand at the machine together.
        W().Destroy(waiter.GetEntity());
        world.Tick();
    }
}

TEST_F(WaiterControllerTest, AWaiterPlacedAwayNeverTakesAProduct) {
    // One unit below the machine point, well outside the quarter unit, so this waiter never starts
    // its round.
    WaiterController& waiter = AddWaiter({1, -2, 0});
    FeedMachine(machine->Config().IngredientsPerProduct());
    ASSERT_TRUE(world.TickUntil([&] { return machine->ProductionAmount() > 0; }, 70 * 30));
    TickSeconds(5);
    EXPECT_EQ(machine->ProductionAmount(), 1);
    EXPECT_EQ(waiter.GetTransform().Position(), engine::Vec3(1, -2, 0));
    EXPECT_FALSE(waiter.Walking());
}

TEST_F(WaiterControllerTest, WaitsForTheFirstProductAndTakesItOnTheNextPhysicsStep) {
    WaiterController& waiter = AddWaiter({1, -1, 0});
    TickSeconds(3);
    EXPECT_TRUE(waiter.Waiting()) << "an empty machine keeps the waiter waiting";
    EXPECT_EQ(waiter.ProductObj(), nullptr);
    ASSERT_TRUE(FinishOneProduct(waiter));
    // The product is already counted when FinishOneProduct returns, with the waiter still waiting;
    // one physics step is what makes it take the product.
    StepPhysics();
    EXPECT_EQ(machine->ProductionAmount(), 0);
    EXPECT_NE(waiter.ProductObj(), nullptr);
    EXPECT_FALSE(waiter.Waiting());
    EXPECT_FALSE(waiter.Walking()) << "neither while the product flies to its hands";
}

TEST_F(WaiterControllerTest, CarriesTheProductToTheShelfAndComesBack) {
    WaiterController& waiter = AddWaiter({1, -1, 0});
    ASSERT_TRUE(FinishOneProduct(waiter));
    ASSERT_TRUE(world.TickUntil([&] { return waiter.Walking(); }, 70));
    // The pointer is kept because ProductObj becomes null at the shelf, and the same entity must
    // then be found under the shelf's group.
    engine::Entity* product = waiter.ProductObj();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->Parent(), waiter.ItemRoot_);
    // 2 units to the shelf point at 1 unit per second.
    const engine::Vec3 start = waiter.GetTransform().Position();
    // 25 steps of 0.02 s are 0.5 s, so the waiter has covered 0.5 units. It walks towards lower y,
    // hence start minus current.
    StepPhysics(25);
    EXPECT_NEAR(start.y - waiter.GetTransform().Position().y, 0.5f, 1e-3f);
    EXPECT_EQ(waiter.Render_->SortingOrder(),
              GuestController::SortingOrderAt(waiter.GetTransform().Position().y));
    ASSERT_TRUE(world.TickUntil([&] { return waiter.ProductObj() == nullptr; }, 70 * 3));
    // Compared exactly: the walk must end on the point itself, or small errors would add up over
    // many rounds.
    EXPECT_EQ(waiter.GetTransform().Position(), waiter.ShelfPos_->GetTransform().Position());
    EXPECT_EQ(product->Parent(), shelf->ItemGroup_);
    EXPECT_TRUE(waiter.Walking()) << "on its way back";
    ASSERT_TRUE(world.TickUntil([&] { return waiter.Waiting(); }, 70 * 3));
    EXPECT_EQ(waiter.GetTransform().Position(), waiter.BlenderPos_->GetTransform().Position());
}

}  // namespace
}  // namespace quill::test

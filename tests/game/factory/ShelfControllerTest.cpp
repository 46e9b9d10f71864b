#include "game/factory/ShelfController.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GameConfig.h"
#include "game/factory/ShelfWaitingArea.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill {
namespace {

using test::FactoryAreaFixture;

class ShelfTest : public FactoryAreaFixture {
  protected:
    ShelfTest() : shelf(AddShelf(1, {0, 0, 0})) { world.Tick(); }

    /// Products put on the shelf and landed.
    void Stock(int count) {
        StockShelf(shelf, count);
        TickSeconds(GameConfig::ProductionMotionTime() + 0.15);
    }
    /// A guest sent to the shelf; it joins the queue at the next physics step.
    GuestController& Queue(int wanted) {
        GuestController& guest = AddGuest(1, wanted);
        guest.SetEntry(nullptr, &shelf);
        StepPhysics();
        return guest;
    }
    int Shown() { return Children(shelf.ItemGroup_); }
    static int Held(const GuestController& guest) { return static_cast<int>(guest.ListProduct().size()); }

    ShelfController& shelf;
};

TEST_F(ShelfTest, ServesOneProductPerServiceTimeThenSendsTheGuestToTheDeskWithItsPay) {
    Stock(5);
    shelf.SetGuestOnComing(1);
    GuestController& guest = Queue(3);
    ASSERT_EQ(shelf.CurrentGuest(), &guest);

    // The game time of each hand-over: one per ServiceTime (to a frame), from the queueing.
    std::vector<double> handedAt;
    const double queuedAt = W().GetTime().GameTime();
    while (handedAt.size() < 3 && W().GetTime().GameTime() < queuedAt + 2) {
        world.Tick();
        if (Held(guest) > static_cast<int>(handedAt.size())) handedAt.push_back(W().GetTime().GameTime());
    }
    ASSERT_EQ(handedAt.size(), 3u);
    double previous = queuedAt - test::TestWorld::kFrame;  // The queueing frame counted too.
    for (double at : handedAt) {
        EXPECT_NEAR(at - previous, GameConfig::ServiceTime(), test::TestWorld::kFrame * 1.01);
        previous = at;
    }
    EXPECT_EQ(shelf.GetServicableAmount(), 2);
    EXPECT_EQ(shelf.CurrentGuest(), nullptr);
    EXPECT_EQ(shelf.GuestOnComing(), 0);
    const double income = DataManager::CurrentLeveConfig().Machine(1).CurrentIncome();
    EXPECT_DOUBLE_EQ(guest.PayRequire(), 3 * income);
    EXPECT_EQ(guest.DestinationArea(), desk);

    ASSERT_TRUE(world.TickUntil([&] { return desk->arrivals == 1; }));  // walked over to the desk
    EXPECT_EQ(desk->CurrentGuest(), &guest);

    TickSeconds(GameConfig::ProductionMotionTime() + 0.05);
    for (const auto& held : guest.ListProduct()) {
        ASSERT_TRUE(held);
        EXPECT_NE(held->GetEntity().Parent(), shelf.ItemGroup_) << "the products are in the guest's hands";
    }
}

TEST_F(ShelfTest, ShowsThirtySixOfMoreAndServesHiddenOnesFirst) {
    Stock(40);
    EXPECT_EQ(shelf.GetServicableAmount(), 40);
    EXPECT_EQ(Shown(), 36);
    EXPECT_EQ(shelf.TxtAmount_->Text(), "40");

    engine::Entity* top = &shelf.ItemGroup_->GetTransform().GetChild(35)->GetEntity();
    GuestController& guest = Queue(1);
    TickSeconds(GameConfig::ServiceTime() + 0.02);
    ASSERT_EQ(Held(guest), 1);
    EXPECT_NE(&guest.ListProduct()[0]->GetEntity(), top) << "a new object is handed out";
    EXPECT_EQ(Shown(), 36);
    EXPECT_EQ(shelf.GetServicableAmount(), 39);
}

TEST_F(ShelfTest, ChefHandsOverOnlyProductsOfTheLine) {
    Products(2) = 4;
    StepOn(shelf.GetEntity());
    const float primed = shelf.TimeCountSelling();
    StepPhysics(20);
    EXPECT_EQ(Products(2), 4);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FLOAT_EQ(shelf.TimeCountSelling(), primed) << "the hand-over timer does not run";
    StepOff();

    Products(1) = 2;
    StepOn(shelf.GetEntity());
    StepPhysics();
    EXPECT_EQ(Products(1), 1) << "the first on the first physics step";
    TickSeconds(GameConfig::ProductionMotionTime() * 0.25 + 0.03);
    EXPECT_EQ(Products(1), 0);
    TickSeconds(GameConfig::ProductionMotionTime() + 0.05);
    EXPECT_EQ(shelf.GetServicableAmount(), 2);
    EXPECT_EQ(shelf.Amount(), 2) << "put on while no guest was queued";
}

TEST_F(ShelfTest, AProductServedWhileFlyingOntoAFullShelfStaysWithTheGuest) {
    Stock(36);
    StockShelf(shelf, 1);  // the 37th, still on its way to be counted only
    ASSERT_EQ(shelf.GetServicableAmount(), 36);
    shelf.SetGuestOnComing(1);
    GuestController& guest = AddGuest(1, 1);
    guest.SetEntry(nullptr, &shelf);

    // Served after one ServiceTime: the shelf's last child, the one still flying, goes to the guest.
    ASSERT_TRUE(world.TickUntil([&] { return !guest.ListProduct().empty(); }));
    TickSeconds(GameConfig::ProductionMotionTime() + 0.2);
    ASSERT_EQ(guest.ListProduct().size(), 1u);
    ASSERT_TRUE(guest.ListProduct()[0]);
    EXPECT_EQ(guest.ListProduct()[0]->GetEntity().Parent(), guest.ItemRoot1_);
    EXPECT_EQ(zone->PoolProduct().CountInactive(), 0u)
        << "the shelf does not pool a product a guest is carrying";
    EXPECT_EQ(shelf.GetServicableAmount(), 36);
    EXPECT_EQ(Children(shelf.ItemGroup_), 36);
}

TEST_F(ShelfTest, NoServiceFromAnEmptyShelf) {
    GuestController& guest = Queue(1);
    TickSeconds(1.0);
    EXPECT_EQ(Held(guest), 0);
    EXPECT_EQ(shelf.CurrentGuest(), &guest);
    EXPECT_FLOAT_EQ(shelf.TimeCount(), 0);
}

TEST_F(ShelfTest, ServableCountAtZeroIsResetToTheVisibleProductsAtAGuestArrival) {
    StockShelf(shelf, 3);  // Still flying: on show, not yet servable.
    ASSERT_EQ(shelf.GetServicableAmount(), 0);
    Queue(1);
    EXPECT_EQ(shelf.GetServicableAmount(), 3);
}

// Counted by the resync at the guest's arrival while they flew in, the products are not counted
// again when they land: the guest gets all three, and the shelf is left empty, not owing three
// it does not have to the guests after it.
TEST_F(ShelfTest, ProductsLandingAfterAResyncAreCountedOnce) {
    StockShelf(shelf, 3);
    shelf.SetGuestOnComing(2);
    GuestController& first = Queue(3);
    ASSERT_EQ(shelf.GetServicableAmount(), 3);
    ASSERT_TRUE(world.TickUntil([&] { return Held(first) == 3; }, 400));
    TickSeconds(GameConfig::ProductionMotionTime() + 0.15);  // every flight over
    EXPECT_EQ(shelf.GetServicableAmount(), 0) << "the landings added nothing to what the resync counted";
    EXPECT_EQ(Shown(), 0);

    // The next guest waits for the next product, which it then gets at once.
    GuestController& second = Queue(1);
    TickSeconds(2 * GameConfig::ServiceTime());
    EXPECT_EQ(Held(second), 0);
    Stock(1);
    ASSERT_TRUE(world.TickUntil([&] { return Held(second) == 1; }, 400));
    EXPECT_EQ(shelf.GetServicableAmount(), 0);
}

TEST_F(ShelfTest, ServableCountAtZeroIsResetAtTheBubbleTick) {
    engine::Entity& other = AddShelf(1, {10, 0, 0}).GetEntity();
    auto& second = *other.GetComponent<ShelfController>();
    world.Tick();  // Started with nothing on show.
    // Products put on the stack by the scene, never counted.
    for (int i = 0; i < 2; ++i)
        ProductZoneController::SpawnProduct()->GetTransform().SetParent(&second.ItemGroup_->GetTransform());
    ASSERT_EQ(second.GetServicableAmount(), 0);
    TickSeconds(10.1);
    EXPECT_EQ(second.GetServicableAmount(), 2);
}

TEST_F(ShelfTest, WaitingAreaListsTheGuestsStandingInIt) {
    engine::Entity& e = W().CreateEntity("WaitingArea");
    e.GetTransform().SetPosition({0, -3, 0});
    e.AddComponent<engine::BoxCollider>(engine::Vec2(2, 1)).SetTrigger(true);
    e.AddComponent<ShelfWaitingArea>().ShelfController_ = &shelf;

    GuestController& guest = AddGuest(1, 1);
    guest.GetTransform().SetPosition({0, -3, 0});
    StepPhysics();
    ASSERT_EQ(shelf.ListGuestWaiting().size(), 1u);
    EXPECT_EQ(shelf.ListGuestWaiting()[0], &guest);
    guest.GetTransform().SetPosition({20, 20, 0});
    StepPhysics();
    EXPECT_TRUE(shelf.ListGuestWaiting().empty());
}

}  // namespace
}  // namespace quill

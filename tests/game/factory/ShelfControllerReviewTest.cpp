#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill {
namespace {

using test::FactoryAreaFixture;

class ShelfControllerReviewTest : public FactoryAreaFixture {
  protected:
    ShelfControllerReviewTest() : shelf(AddShelf(1, {0, 0, 0})) { world.Tick(); }

    ShelfController& shelf;
};

TEST_F(ShelfControllerReviewTest, AProductServedWhileFlyingOntoAFullShelfStaysWithTheGuest) {
    StockShelf(shelf, 36);
    TickSeconds(GameConfig::ProductionMotionTime() + 0.15);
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
    EXPECT_EQ(zone->PoolProduct().CountInactive(), 0u) << "the shelf does not pool a product a guest is carrying";
    EXPECT_EQ(shelf.GetServicableAmount(), 36);
    EXPECT_EQ(Children(shelf.ItemGroup_), 36);
}

}  // namespace
}  // namespace quill

/*
 * Checks how the level controller's pools hand out and take back products, guests, drops and
 * income texts. The tests go through the controller's static spawn and despawn calls, then compare
 * object pointers to tell a reused object from a new one, or read a pool's counters. The setup
 * builds the hub, then the zone, and ticks once, so each test body starts with an awake
 * controller.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextRenderer.h"
#include "game/combat/DropObject.h"
#include "game/combat/DropObjectMerge.h"
#include "game/factory/ProductTrail.h"
#include "tests/game/factory/ProductZoneFixture.h"

namespace quill::test {
namespace {

class ProductZonePoolsTest : public ProductZoneFixture {
  protected:
    void SetUp() override {
        BuildHub(ShippedContent());
        BuildZone();
        world.Tick();
    }
};

TEST_F(ProductZonePoolsTest, ProductOverflowIsDestroyedAndTheNewestKeptComesBackFirst) {
    std::vector<engine::Entity*> products;
    // All 351 are taken before any is returned; releasing inside this loop would hand out the same
    // object again and never fill the pool.
    for (int i = 0; i < 351; ++i) products.push_back(ProductZoneController::SpawnProduct());
    for (engine::Entity* p : products) {
        EXPECT_TRUE(p->ActiveSelf());
        ProductZoneController::DespawnProduct(p);
    }
    // Released in index order, products 0 to 349 fill the pool's 350 places and product 350 finds
    // it full.
    ProductZoneController::Pool& pool = zone->PoolProduct();
    EXPECT_EQ(pool.CountInactive(), 350u);
    // Destruction is only requested at this point. No tick has passed since the release, so the
    // pointer can still be read.
    EXPECT_TRUE(products[350]->IsDestroyRequested());
    EXPECT_FALSE(products[349]->IsDestroyRequested());
    EXPECT_FALSE(products[349]->ActiveSelf());

    // The pool works as a stack: product 349 went in last and comes out first, leaving 349 inside.
    engine::Entity* reused = ProductZoneController::SpawnProduct();
    EXPECT_EQ(reused, products[349]);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 349u);
}

TEST_F(ProductZonePoolsTest, AReusedProductShowsNoTrailOfItsLastFlight) {
    engine::Entity* product = ProductZoneController::SpawnProduct();
    // The trail sits on the product's first child, not on the product itself, so the child can be
    // switched off on its own.
    engine::Entity& holder = product->GetTransform().GetChild(0)->GetEntity();
    auto* trail = holder.GetComponent<ProductTrail>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(holder.ActiveSelf());

    // A flight: the trail on, the product moving.
    holder.SetActive(true);
    trail->SetEmitting(true);
    // Moves the product from x = 0 to 0.8 in steps of 0.2, with a tick after each step so that the
    // trail can record points.
    for (int i = 0; i < 5; ++i) {
        product->GetTransform().SetPosition(engine::Vec3(0.2f * static_cast<float>(i), 0, 0));
        world.Tick();
    }
    EXPECT_GT(trail->PointCount(), 1);

    ProductZoneController::DespawnProduct(product);
    // The same pointer must come back, or the trail checks below would be looking at a product
    // that was not reused.
    EXPECT_EQ(ProductZoneController::SpawnProduct(), product);
    EXPECT_FALSE(holder.ActiveSelf());
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(ProductZonePoolsTest, ReleasedObjectsLeaveTheirParent) {
    engine::Entity& stack = world->CreateEntity("Stack");
    engine::Entity* product = ProductZoneController::SpawnProduct();
    // Stands for a product lying on a stack. Without the detachment on release, the stack would go
    // on counting a pooled product as its child.
    product->GetTransform().SetParent(&stack.GetTransform());
    ASSERT_EQ(stack.GetTransform().ChildCount(), 1);
    ProductZoneController::DespawnProduct(product);
    EXPECT_EQ(stack.GetTransform().ChildCount(), 0);
    EXPECT_EQ(product->GetTransform().Parent(), nullptr);
}

TEST_F(ProductZonePoolsTest, GuestReleaseLowersTheLiveCount) {
    engine::Entity* guest = ProductZoneController::SpawnPoolGuest();
    EXPECT_TRUE(guest->CompareTag("Guest"));
    // Set by hand so that the result does not depend on what spawning did to the counter: one
    // release takes it from 4 to 3.
    ProductZoneController::CurrentGuestAmount_ = 4;
    ProductZoneController::DespawnGuest(guest);
    EXPECT_EQ(ProductZoneController::CurrentGuestAmount_, 3);
    EXPECT_FALSE(guest->ActiveSelf());
    EXPECT_EQ(ProductZoneController::SpawnPoolGuest(), guest);
}

TEST_F(ProductZonePoolsTest, MergedDropsComeBackOnlyAsMergedDrops) {
    engine::Entity* pile = ProductZoneController::SpawnDropItemMerge("Ing_1", engine::Vec3(1, 2, 0), 4);
    auto* merge = pile->GetComponent<DropObjectMerge>();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->DropId(), "Ing_1");
    EXPECT_EQ(merge->Amount(), 4);
    // Released before the single drop is requested. If both kinds shared a pool, this pile would
    // be the next object handed out.
    ProductZoneController::DespawnDropItemMerge(pile);

    engine::Entity* single = ProductZoneController::SpawnDropItem("Ing_2", engine::Vec3(0, 0, 0), 1, true);
    EXPECT_NE(single, pile);
    EXPECT_EQ(single->GetComponent<DropObjectMerge>(), nullptr);
    ASSERT_NE(single->GetComponent<DropObject>(), nullptr);
    EXPECT_EQ(single->GetComponent<DropObject>()->DropId(), "Ing_2");
    EXPECT_TRUE(single->CompareTag("DropObject"));

    // The pile was still waiting in its own pool, and it is reused even though the drop id and
    // amount differ.
    EXPECT_EQ(ProductZoneController::SpawnDropItemMerge("Ing_3", engine::Vec3(0, 0, 0), 2), pile);
}

TEST_F(ProductZonePoolsTest, AThrownMergedDropTakesItsAmountOnLanding) {
    engine::Entity* pile = ProductZoneController::SpawnDropItemMerge("Ing_1", engine::Vec3(0, 0, 0),
                                                                     engine::Vec3(2, 0, 0), 3, false);
    auto* merge = pile->GetComponent<DropObjectMerge>();
    ASSERT_NE(merge, nullptr);
    // Movement stays blocked during the throw, which makes this flag the sign of landing that the
    // wait below relies on.
    EXPECT_FALSE(merge->AllowMove());
    ASSERT_TRUE(world.TickUntil([&] { return merge->AllowMove(); }, 200));
    EXPECT_EQ(merge->Amount(), 3);
    EXPECT_NEAR(pile->GetTransform().Position().x, 2.0f, 1e-3f);
}

TEST_F(ProductZonePoolsTest, AnIncomeTextShowsAtItsRootForHalfARealSecondWhateverTheTimeScale) {
    engine::Entity& desk = world->CreateEntity("Desk");
    desk.GetTransform().SetPosition(engine::Vec3(2, 3, 0));
    ProductZoneController::SpawnTxtIncome(desk, "+12");
    ProductZoneController::Pool& pool = zone->PoolTxtIncome();
    ASSERT_EQ(pool.CountActive(), 1u);
    engine::TextRenderer* shown = nullptr;
    // The income text is found by its string, which no other label here carries.
    for (engine::TextRenderer* label : world->FindAll<engine::TextRenderer>()) {
        if (label->Text() == "+12") shown = label;
    }
    ASSERT_NE(shown, nullptr);
    // The label is a child of the pooled root, and it is the root that is placed at the desk.
    const engine::Vec3 at = shown->GetEntity().Parent()->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 3.0f);

    // Game time now stands still, so the text can expire only by real time. It must still be out
    // after 0.45 s and be back in the pool after 0.55 s.
    world->GetTime().SetTimeScale(0);
    world.TickSeconds(0.45);
    EXPECT_EQ(pool.CountInactive(), 0u);
    world.TickSeconds(0.1);
    EXPECT_EQ(pool.CountInactive(), 1u);
    // Asked through the hierarchy, because switching off the root hides the label without changing
    // the label's own flag.
    EXPECT_FALSE(shown->GetEntity().ActiveInHierarchy());
}

}  // namespace
}  // namespace quill::test

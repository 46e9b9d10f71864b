#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/DataManager.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelConfig.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/guests/GuestController.h"
#include "game/guests/PayOffController.h"
#include "tests/scenario/GameplayFixture.h"

namespace quill::test {
namespace {

class FactoryLineScenarioTest : public GameplayFixture {
  protected:
    void SetUp() override {
        FirstLinePaid();
        objects = Build();
        world.Tick();  // the level starts: line 1 is open, lines 2 and 3 wait for star levels
        ASSERT_NE(objects.Chef, nullptr);
        line = objects.Lines[0];
    }

    /// Puts the chef's body on `spot` (its next physics step reports the trigger changes).
    void WalkTo(engine::Entity& spot) {
        objects.Chef->GetTransform().SetPosition(spot.GetTransform().Position());
    }
    void WalkAway() { objects.Chef->GetTransform().SetPosition(engine::Vec3(0, -7.5f, 0)); }

    int Ingredients() { return objects.Chef->CollectedIngredients()[1]; }
    int Products() { return objects.Chef->CollectedProducts()[1]; }

    GameplaySceneObjects objects;
    GameplaySceneObjects::Line line;
};

TEST_F(FactoryLineScenarioTest, IngredientsBecomeProductsOnTheShelf) {
    ASSERT_TRUE(line.Machine->OnActive());
    ASSERT_TRUE(line.Machine->GetEntity().ActiveInHierarchy());
    EXPECT_FALSE(objects.Lines[1].Machine->GetEntity().ActiveInHierarchy());  // line 2: star level 2
    const int perProduct = DataManager::CurrentLeveConfig().Machine(1).IngredientsPerProduct();
    ASSERT_EQ(perProduct, 3);

    // A full floor keeps guests away, so the shelf keeps what the chef puts on it.
    ProductZoneController::CurrentGuestAmount_ = 51;

    // The chef comes back from the farm with 7 jelly ingredients.
    objects.Chef->CollectedIngredients()[1] = 7;
    objects.Chef->UpdateSlot();
    objects.Chef->UpdateInventory();
    ProductZoneController& zone = *objects.Zone;
    EXPECT_TRUE(zone.Txt_IngJelly_->Node().ActiveSelf());

    // On the ingredient pad: one ingredient every ProductionMotionTime / 3, all seven handed over.
    WalkTo(line.IngredientPad->GetEntity());
    const double stepOn = world->GetTime().GameTime();
    ASSERT_TRUE(world.TickUntil([&] { return Ingredients() == 0; }, 200));
    const double handOver = world->GetTime().GameTime() - stepOn;
    const double interval = GameConfig::ProductionMotionTime() / 3;
    EXPECT_GE(handOver, 6 * interval);  // the first at once, six more one interval apart
    EXPECT_LE(handOver, 6 * interval + 0.15);
    EXPECT_FALSE(zone.Txt_IngJelly_->Node().ActiveSelf());

    // Two cycles back to back make two products; one ingredient waits.
    ASSERT_TRUE(world.TickUntil([&] { return line.Machine->ProductionAmount() == 2; }, 3000));
    EXPECT_EQ(line.Machine->IngredientAmount(), 1);
    world.TickSeconds(1.0);
    EXPECT_FALSE(line.Machine->OnProduction());
    EXPECT_EQ(line.Machine->ProductionAmount(), 2);

    // On the product pad: both products fly to the chef.
    WalkTo(line.ProductPad->GetEntity());
    ASSERT_TRUE(world.TickUntil([&] { return Products() == 2; }, 300));
    EXPECT_EQ(line.Machine->ProductionAmount(), 0);
    EXPECT_EQ(objects.Chef->Sum(), 2);
    EXPECT_TRUE(zone.Txt_ProJelly_->Node().ActiveSelf());

    // At the shelf: one product every ProductionMotionTime / 4; each counts once it lands.
    WalkTo(line.Shelf->GetEntity());
    ASSERT_TRUE(world.TickUntil([&] { return line.Shelf->GetServicableAmount() == 2; }, 300));
    WalkAway();
    world.TickSeconds(1.0);

    EXPECT_EQ(Ingredients(), 0);
    EXPECT_EQ(Products(), 0);
    EXPECT_EQ(objects.Chef->Sum(), 0);
    EXPECT_EQ(line.Shelf->GetServicableAmount(), 2);
    EXPECT_EQ(line.Shelf->ItemGroup_->GetTransform().ChildCount(), 2);
    EXPECT_EQ(line.Machine->IngredientAmount(), 1);
    EXPECT_EQ(line.Machine->ProductionAmount(), 0);
    EXPECT_FALSE(zone.Txt_ProJelly_->Node().ActiveSelf());
    EXPECT_EQ(ProductZoneController::GuestAmount_, 0);
}

TEST_F(FactoryLineScenarioTest, AGuestTakesItsOrderFromTheStockedShelf) {
    ProductZoneController::CurrentGuestAmount_ = 51;
    objects.Chef->CollectedProducts()[1] = 4;
    objects.Chef->UpdateSlot();
    WalkTo(line.Shelf->GetEntity());
    ASSERT_TRUE(world.TickUntil([&] { return line.Shelf->GetServicableAmount() == 4; }, 300));
    WalkAway();
    world.Tick();

    // Room for one guest (it fills the floor again): it comes within one spawn period and walks
    // the level's graph to the shelf's queue.
    ProductZoneController::CurrentGuestAmount_ = 50;
    ASSERT_TRUE(world.TickUntil([] { return ProductZoneController::GuestAmount_ == 1; }, 300));
    ASSERT_TRUE(world.TickUntil([&] { return line.Shelf->CurrentGuest() != nullptr; }, 70 * 30));
    GuestController* guest = line.Shelf->CurrentGuest();
    const int wanted = guest->RequireAmount();
    ASSERT_GE(wanted, 1);
    ASSERT_LE(wanted, 3);

    // Served one product per ServiceTime; with all it wanted it pays and walks on.
    engine::Entity& guestEntity = guest->GetEntity();
    ASSERT_TRUE(world.TickUntil([&] { return guest->CurrentRequireAmount() == 0; }, 300));
    const double income = DataManager::CurrentLeveConfig().Machine(1).CurrentIncome();
    EXPECT_DOUBLE_EQ(guest->PayRequire(), wanted * income);
    EXPECT_EQ(line.Shelf->GetServicableAmount(), 4 - wanted);
    EXPECT_EQ(line.Shelf->GuestOnComing(), 0);

    // It walks on to the cash desk and queues there until someone serves it.
    ASSERT_TRUE(world.TickUntil([&] { return objects.Desk->QueueCount() == 1; }, 70 * 40));
    EXPECT_TRUE(guestEntity.ActiveSelf());
    EXPECT_EQ(ProductZoneController::CurrentGuestAmount_, 51);
    EXPECT_EQ(line.Shelf->ItemGroup_->GetTransform().ChildCount(), 4 - wanted);
}

}  // namespace
}  // namespace quill::test

/*
 * Checks how much the chef can carry and how drops and machine products get to it. Stock is set
 * through `Carry` or gathered by walking the chef onto things, so that physics reports the
 * contact. Received items fly to the chef and count towards the load on arrival, which is why the
 * tests let time pass before reading the totals. Ingredients and products share one capacity,
 * while money and diamonds go to the player's data and take no room.
 */
#include <gtest/gtest.h>

#include "game/core/PlayerData.h"
#include "game/factory/ProductZoneController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

using Sound = GameEnum::UISoundType;

class ChefControllerTest : public ChefFixture {};

TEST_F(ChefControllerTest, StartsEmptyWithTheLoadTextAtZeroOfTwenty) {
    EXPECT_EQ(loadText->Text(), "0/20");
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(chef->CollectedIngredients().at(line), 0);
        EXPECT_EQ(chef->CollectedProducts().at(line), 0);
    }
    EXPECT_FLOAT_EQ(chef->BagCapacity(), 20);
    EXPECT_FALSE(chef->MeetLimitSlot());
}

TEST_F(ChefControllerTest, FullAtExactlyTheCapacityWithMarkerInPlaceOfTheLoadText) {
    struct Case {
        int ingredients, products;
        const char* text;
        bool full;
    };
    // The cases run on the same chef, one after another: 10 + 9 = 19 leaves room, 12 + 8 = 20 is
    // full at the limit, and 21 is beyond it. The last case empties the chef again, so the marker
    // has to give way to the load text.
    for (const Case& c : {Case{10, 9, "19/20", false}, Case{12, 8, "20/20", true}, Case{0, 21, "21/20", true},
                          Case{0, 0, "0/20", false}}) {
        Carry(c.ingredients, c.products);
        EXPECT_EQ(loadText->Text(), c.text);
        EXPECT_EQ(chef->MeetLimitSlot(), c.full) << c.text;
        EXPECT_EQ(ChefController::IsFullInventory(), c.full) << c.text;
        EXPECT_EQ(MaxMarkerShown(), c.full) << c.text;
        EXPECT_EQ(LoadTextShown(), !c.full) << c.text;
    }
}

TEST_F(ChefControllerTest, CapacityFollowsTheBagCapacityStat) {
    // The modifier goes in before `Carry`, whose slot update writes the text: 20 + 5 gives room
    // for 25, so a load of 20 is no longer full.
    player->bagCapacity.AddModifier(StatModifier{5, StatModifierType::Flat, "SkillNote1"});
    Carry(0, 20);
    EXPECT_EQ(loadText->Text(), "20/25");
    EXPECT_FALSE(chef->MeetLimitSlot());
}

TEST_F(ChefControllerTest, MergedDropBeyondTheRoomIsTakenInPartAndTheRestThrownBack) {
    Carry(0, 18);
    ProductZoneController::SpawnDropItemMerge("Ing_1", engine::Vec3(3, 0, 0), 5);
    world.TickSeconds(0.3);
    ASSERT_EQ(chef->CollectedIngredients()[1], 0) << "the pile lies out of reach";

    // From x = 2 the pile at x = 3 is 1 away, inside the collect radius of 1.5. With 18 carried
    // there is room for 2 of its 5, so 3 go back to the floor.
    WalkTo(engine::Vec3(2, 0, 0));
    world.TickSeconds(1.5);

    EXPECT_EQ(chef->CollectedIngredients()[1], 2);
    EXPECT_EQ(chef->Sum(), 20);
    EXPECT_EQ(loadText->Text(), "20/20");
    EXPECT_FALSE(LoadTextShown());
    EXPECT_TRUE(MaxMarkerShown());
    EXPECT_EQ(Played(Sound::CollectSound), 1);
    const std::vector<DropObjectMerge*> piles = Piles();
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_EQ(piles[0]->DropId(), "Ing_1");
    EXPECT_EQ(piles[0]->Amount(), 3);
    EXPECT_TRUE(piles[0]->AllowMove());
    // Thrown from the chef beyond where the pile lay: 1.2 times as far out.
    EXPECT_NEAR(piles[0]->GetTransform().Position().x, 2 + 1.2f * 1, 1e-3);

    // The chef stays full, so the thrown-back pile stays on the floor.
    world.TickSeconds(1.0);
    // The pile now lies 1.2 from the chef, still inside the radius of 1.5. It is the full bag and
    // not the distance that keeps it there.
    EXPECT_EQ(chef->CollectedIngredients()[1], 2);
    EXPECT_EQ(Piles().size(), 1u);
}

TEST_F(ChefControllerTest, FullChefLeavesIngredientsButPicksUpMoneyAndDiamonds) {
    Carry(0, 20);
    const double money = PlayerData::Money();
    const float diamonds = PlayerData::Diamond();
    const engine::Vec3 spot(0.5f, 0, 0);
    // The number in a money or diamond id is its value: one `Money_12` adds 12. For an ingredient
    // it is the line.
    for (const char* id : {"Ing_1", "Money_12", "Diamond_2"}) {
        ProductZoneController::SpawnDropItem(id, spot, engine::Vec3::Zero(), 1, false);
    }
    world.TickSeconds(1.5);

    EXPECT_DOUBLE_EQ(PlayerData::Money(), money + 12);
    EXPECT_FLOAT_EQ(PlayerData::Diamond(), diamonds + 2);
    EXPECT_EQ(Played(Sound::CollectSound), 2);
    EXPECT_EQ(chef->CollectedIngredients()[1], 0);
    const std::vector<DropObject*> left = SingleDrops();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->DropId(), "Ing_1");
    EXPECT_TRUE(left[0]->AllowMove());

    // With room again, the ingredient is picked up when the chef passes by once more.
    Carry(0, 0);
    // Leaving and coming back gives the area a fresh contact with the drop.
    WalkTo(kAway);
    WalkTo(engine::Vec3::Zero());
    world.TickSeconds(0.3);
    EXPECT_EQ(chef->CollectedIngredients()[1], 1);
    EXPECT_EQ(loadText->Text(), "1/20");
    EXPECT_TRUE(SingleDrops().empty());
}

// The second vector is an offset from the first, not a target: -4 + 4.5 lands at x = 0.5, within
// the radius of 1.5, while the start lies outside it.
TEST_F(ChefControllerTest, DropIsReceivedOnlyOnceItHasLandedInsideTheArea) {
    // Thrown across the area from outside: in the air it passes through, landing inside it counts.
    ProductZoneController::SpawnDropItem("Ing_2", engine::Vec3(-4, 0, 0), engine::Vec3(4.5f, 0, 0), 3, false);
    world.TickSeconds(0.6);
    EXPECT_EQ(chef->CollectedIngredients()[2], 0) << "still flying";
    world.TickSeconds(0.5);
    EXPECT_EQ(chef->CollectedIngredients()[2], 3);
    EXPECT_EQ(chef->Sum(), 3);
}

TEST_F(ChefControllerTest, DropNotYetCollectableIsRememberedUntilItLandsInside) {
    engine::Entity* placed = ProductZoneController::SpawnDropItem("Ing_3", engine::Vec3(0.5f, 0, 0), 2, true);
    DropObject& drop = *placed->GetComponent<DropObject>();
    // Two steps let physics report the contact. The drop cannot be taken yet, so the area keeps it
    // in its near list instead.
    StepPhysics(2);
    EXPECT_EQ(chef->CollectedIngredients()[3], 0);
    ASSERT_EQ(collectArea->ListNearDropItem().size(), 1u);
    EXPECT_EQ(collectArea->ListNearDropItem()[0].Get(), &drop);

    // A zero offset lands the drop where it already lay. The chef has not moved either, so the
    // pickup follows from the landing, and the entry then leaves the list.
    drop.Drop(engine::Vec3(0.5f, 0, 0), engine::Vec3::Zero(), false, {});
    world.TickSeconds(1.2);
    EXPECT_EQ(chef->CollectedIngredients()[3], 2);
    EXPECT_TRUE(collectArea->ListNearDropItem().empty());
}

TEST_F(ChefControllerTest, ProductThatMakesTheChefFullArrivesWithoutTheCollectSound) {
    BlenderController& machine = WireMachine(1, engine::Vec3(8, 0, 0), engine::Vec2(2, 2));
    Cook(machine, 2);
    // With 18 carried, the first product makes 19 and plays the sound. The second makes 20, which
    // fills the chef, and arrives silently.
    Carry(0, 18);

    WalkTo(engine::Vec3(8, 0, 0));
    world.TickSeconds(1.5);

    EXPECT_EQ(chef->CollectedProducts()[1], 2);
    EXPECT_EQ(chef->Sum(), 20);
    EXPECT_EQ(Played(Sound::CollectSound), 1) << "only the first product, which left room, plays it";
    EXPECT_FALSE(LoadTextShown());
    EXPECT_TRUE(MaxMarkerShown());
    EXPECT_EQ(loadText->Text(), "20/20");
}

TEST_F(ChefControllerTest, ProductsInFlightAreNotCountedSoQuickTakesPassTheLimit) {
    BlenderController& machine = WireMachine(1, engine::Vec3(8, 0, 0), engine::Vec2(2, 2));
    Cook(machine, 2);
    Carry(0, 19);

    WalkTo(engine::Vec3(8, 0, 0));
    // Stops once both products have left the machine. The load still reads 19 because a product in
    // flight is not counted, so the second take passes the limit check too and the total ends at
    // 21.
    ASSERT_TRUE(world.TickUntil([&] { return machine.ProductionAmount() == 0; }));
    EXPECT_EQ(chef->Sum(), 19) << "both products are still in the air";
    EXPECT_FALSE(chef->MeetLimitSlot());

    world.TickSeconds(1.0);
    EXPECT_EQ(chef->CollectedProducts()[1], 2);
    EXPECT_EQ(chef->Sum(), 21);
    EXPECT_EQ(loadText->Text(), "21/20");
    EXPECT_TRUE(MaxMarkerShown());
}

TEST_F(ChefControllerTest, CheckHaveIngredientReadsTheLevelsChef) {
    Carry(4, 0);
    EXPECT_TRUE(ChefController::CheckHaveIngredient(1, 4));
    EXPECT_FALSE(ChefController::CheckHaveIngredient(1, 5));
    EXPECT_FALSE(ChefController::CheckHaveIngredient(7, 0));
}

}  // namespace
}  // namespace quill::test

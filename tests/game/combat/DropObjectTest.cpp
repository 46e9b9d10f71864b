/*
 * Follows pooled drops and piles through their whole life: spawned by ProductZoneController,
 * flying, landed, picked up by an owner, handed over as text and returned to the pool. A drop can
 * be taken only after landing or a call to Collectable, and it hands over once per life. Since the
 * pools give the same objects back, several tests run a second life to show that no state of the
 * first remains. The rest cover how landed ingredients gather into piles while the chef is full,
 * and that no ingredient is doubled or lost on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/render/TextRenderer.h"
#include "game/combat/DropObject.h"
#include "game/combat/DropObjectMerge.h"
#include "game/factory/ProductZoneController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

/// Drops far from the chef, so only the test picks them up.
class DropObjectTest : public ChefFixture {
  protected:
    static constexpr engine::Vec3 kField{-20, 0, 0};

    // The flag is passed on inverted: dropping true makes the drop fly along direction, while
    // false places it without a jump. Each drop has an amount of 1.
    DropObject& Spawn(const std::string& id, engine::Vec3 direction, bool dropping = true) {
        engine::Entity* e = ProductZoneController::SpawnDropItem(id, kField, direction, 1, !dropping);
        return *e->GetComponent<DropObject>();
    }
};

TEST_F(DropObjectTest, LandsAlongItsDirectionWithinThirtyDegrees) {
    for (int i = 0; i < 20; ++i) {
        DropObject& drop = Spawn("Money_1", engine::Vec3(2, 0, 0));
        EXPECT_FALSE(drop.AllowMove());
        EXPECT_FALSE(drop.collider->Enabled()) << "no collider while flying";
        world.TickSeconds(drop.duration + 0.1);
        EXPECT_TRUE(drop.AllowMove());
        const engine::Vec3 offset = drop.GetTransform().Position() - kField;
        // The random turn changes only the angle: with direction (2, 0, 0) the drop lands 2 units
        // away whichever way it turns.
        EXPECT_NEAR(std::hypot(offset.x, offset.y), 2, 1e-3f);
        EXPECT_LE(std::abs(std::atan2(offset.y, offset.x)) * 180 / std::numbers::pi_v<float>, 30.001f);
        // Returned by hand because nothing here picks it up; left lying, twenty drops would pile
        // up in the field.
        ProductZoneController::DespawnDropItem(&drop.GetEntity());
    }
}

TEST_F(DropObjectTest, IsTakenOnlyOnceLandedAndHandsOverOnce) {
    DropObject& drop = Spawn("Ing_2", engine::Vec3(1, 0, 0));
    engine::Entity& owner = world->CreateEntity("Owner");
    owner.GetTransform().SetPosition(kField + engine::Vec3(0, 3, 0));
    std::vector<std::string> handed;
    auto record = [&](const std::string& text) { handed.push_back(text); };

    // This call comes in mid-flight and must be dropped, not remembered: nothing may be handed
    // over even after the landing.
    drop.PickUp(owner, record);
    world.TickSeconds(drop.duration + 0.1);
    EXPECT_TRUE(handed.empty()) << "a flying drop cannot be taken";
    EXPECT_TRUE(drop.GetEntity().ActiveSelf());

    drop.PickUp(owner, record);
    // The second call arrives while the drop is already on its way to the owner and must not lead
    // to a second hand-over.
    drop.PickUp(owner, record);
    world.TickSeconds(DropObject::kPickUpTime + 0.05);
    ASSERT_EQ(handed.size(), 1u);
    // The text is the drop's id followed by its amount: Ing_2 with an amount of 1.
    EXPECT_EQ(handed[0], "Ing_2_1");
    EXPECT_TRUE(drop.Picked());
    EXPECT_FALSE(drop.GetEntity().ActiveSelf()) << "back in its pool";
    EXPECT_EQ(zone->PoolDropItem().CountInactive(), 1u);
}

TEST_F(DropObjectTest, AReusedDropPlacedWithoutAJumpWaitsForCollectableAndThenPays) {
    // A first life: landed, taken and handed over, back in the pool.
    DropObject& first = Spawn("Money_1", engine::Vec3(1, 0, 0));
    world.TickSeconds(first.duration + 0.1);
    engine::Entity& owner = world->CreateEntity("Owner");
    owner.GetTransform().SetPosition(kField);
    // An empty callback is accepted: the drop is still marked as picked and goes back to its pool.
    first.PickUp(owner, {});
    world.TickSeconds(DropObject::kPickUpTime + 0.05);
    ASSERT_TRUE(first.Picked());

    DropObject& again = Spawn("Diamond_2", engine::Vec3(), false);
    ASSERT_EQ(&again, &first) << "the pool gives the same drop back";
    // The first life left the drop collectable and picked, so both marks must be cleared when the
    // pool gives it out again.
    EXPECT_FALSE(again.AllowMove()) << "not collectable until told";
    EXPECT_FALSE(again.Picked());
    std::vector<std::string> handed;
    // Tried before Collectable so that the refused call is seen to hand over nothing; the same
    // call succeeds below.
    again.PickUp(owner, [&](const std::string& text) { handed.push_back(text); });
    world.TickSeconds(0.2);
    EXPECT_TRUE(handed.empty());
    again.Collectable();
    again.PickUp(owner, [&](const std::string& text) { handed.push_back(text); });
    world.TickSeconds(DropObject::kPickUpTime + 0.05);
    EXPECT_EQ(handed, (std::vector<std::string>{"Diamond_2_1"})) << "handed over, not lost";
}

TEST_F(DropObjectTest, APileReusedFromItsPoolIsHandedOverAgain) {
    // A pile taken once goes back to its pool marked as handed over; gathered anew from the pool
    // it must hand over its ingredients, not vanish with them.
    engine::Entity& owner = world->CreateEntity("Owner");
    owner.GetTransform().SetPosition(kField);
    auto& first =
        *ProductZoneController::SpawnDropItemMerge("Ing_1", kField, 2)->GetComponent<DropObjectMerge>();
    // A fresh pile cannot be assumed ready at once, so time is given before it is picked up.
    world.TickSeconds(0.3);
    first.PickUp(owner, {});
    world.TickSeconds(DropObject::kPickUpTime + 0.05);
    ASSERT_TRUE(first.Picked());

    auto& again =
        *ProductZoneController::SpawnDropItemMerge("Ing_3", kField, 4)->GetComponent<DropObjectMerge>();
    ASSERT_EQ(&again, &first) << "the pool gives the same pile back";
    EXPECT_FALSE(again.Picked());
    world.TickSeconds(0.3);
    std::vector<std::string> handed;
    again.PickUp(owner, [&](const std::string& text) { handed.push_back(text); });
    world.TickSeconds(DropObject::kPickUpTime + 0.05);
    // The text ends in the amount given at the second spawn's own hand-over, and its id is that of
    // the second life, not Ing_1 from the first.
    EXPECT_EQ(handed, (std::vector<std::string>{"Ing_3_1"}));
    EXPECT_EQ(zone->PoolDropItemMerge().CountActive(), 0u) << "back in its pool, not switched off beside it";
}

TEST_F(DropObjectTest, AnIngredientGatheringIntoAPileOfItsOwnIsNeverOnTheFloorTwice) {
    // With the chef full, an ingredient landing beside one of another line grows a pile of its
    // own from its amount and looks the other over a frame later: in between it must not count
    // both as a drop and as the pile.
    const float land = Spawn("Ing_2", engine::Vec3::Zero()).duration + 0.3f;
    Carry(0, 20);
    world.TickSeconds(land);
    Spawn("Ing_1", engine::Vec3::Zero());
    int most = 0;
    for (int frame = 0; frame < static_cast<int>(land * 70); ++frame) {
        world.Tick();
        // Summed over drops and piles alike, since a pile is found as a DropObject too; picked
        // ones are skipped because they are no longer on the floor.
        int lying = 0;
        for (DropObject* drop : world->FindAll<DropObject>())
            if (!drop->Picked()) lying += drop->Amount();
        most = std::max(most, lying);
    }
    // One Ing_2 and one Ing_1 lie here. If the second counted both as a drop and as its new pile,
    // a frame would reach 3.
    EXPECT_EQ(most, 2);
    ASSERT_EQ(Piles().size(), 1u);
    EXPECT_EQ(Piles()[0]->DropId(), "Ing_1");
}

TEST_F(DropObjectTest, AnIngredientFlyingIntoAPileTakenMeanwhileStaysOnTheFloor) {
    const float land = Spawn("Ing_1", engine::Vec3::Zero()).duration + 0.3f;
    Carry(0, 20);
    world.TickSeconds(land);
    Spawn("Ing_1", engine::Vec3::Zero());
    world.TickSeconds(land);
    ASSERT_EQ(Piles().size(), 1u);
    DropObjectMerge& pile = *Piles()[0];
    // With the chef full, the second ingredient joined the first, so exactly one pile is there to
    // aim at.
    ASSERT_EQ(pile.Amount(), 2);

    // A third lands and flies in; the pile is taken before it gets there.
    Spawn("Ing_1", engine::Vec3::Zero());
    ASSERT_TRUE(world.TickUntil(
        [&] {
            // Flying and AllowMove together mean a drop that has landed and is now on its way to
            // the pile; during the first fall AllowMove is still false.
            return SingleDrops().size() == 1 && SingleDrops()[0]->Flying() && SingleDrops()[0]->AllowMove();
        },
        static_cast<int>(land * 70)));
    // Removing the pile in mid-flight leaves the ingredient without its target.
    ProductZoneController::DespawnDropItemMerge(&pile.GetEntity());
    world.TickSeconds(DropObject::kPickUpTime + 0.1);
    int lying = 0;
    for (DropObject* drop : world->FindAll<DropObject>())
        if (!drop->Picked()) lying += drop->Amount();
    // The pile's own two went with it, so the one still lying is the third.
    EXPECT_EQ(lying, 1) << "the third ingredient is not lost with the pile";
}

TEST_F(DropObjectTest, PileShowsItsAmountFromTwoOn) {
    engine::Entity* e = ProductZoneController::SpawnDropItemMerge("Ing_1", kField, 1);
    auto& pile = *e->GetComponent<DropObjectMerge>();
    world.TickSeconds(0.3);
    EXPECT_FALSE(pile.TxtAmount_->Enabled());
    // The label is hidden for an amount of 1 and appears as soon as the amount reaches 2, without
    // waiting for a tick.
    pile.SetAmount(2);
    EXPECT_TRUE(pile.TxtAmount_->Enabled());
    EXPECT_EQ(pile.TxtAmount_->Text(), "x2");
    pile.AddAmount(3);
    EXPECT_EQ(pile.TxtAmount_->Text(), "x5");
    EXPECT_TRUE(pile.AllowMove());
    EXPECT_FLOAT_EQ(pile.GetTransform().LocalScale().x, 1) << "the pop settles back to the pile's scale";
}

TEST_F(DropObjectTest, LandedIngredientsGatherIntoPilesOnlyWhileTheChefIsFull) {
    // The time for one drop to land, with 0.3 s added for it to gather into a pile; it is reused
    // for the later drops.
    const float land = Spawn("Ing_1", engine::Vec3::Zero()).duration + 0.3f;
    world.TickSeconds(land);
    Spawn("Ing_1", engine::Vec3::Zero());
    world.TickSeconds(land);
    EXPECT_EQ(SingleDrops().size(), 2u) << "with room in the stack nothing gathers";
    EXPECT_TRUE(Piles().empty());
    // Clears the two singles first, as otherwise they would join the piles once the chef is full
    // and spoil the counts.
    for (DropObject* drop : SingleDrops()) ProductZoneController::DespawnDropItem(&drop->GetEntity());

    Carry(0, 20);
    for (int i = 0; i < 2; ++i) {
        Spawn("Ing_1", engine::Vec3::Zero());
        world.TickSeconds(land);
    }
    EXPECT_TRUE(SingleDrops().empty());
    ASSERT_EQ(Piles().size(), 1u);
    // The reference is kept through the next steps, so the later check of 3 proves that the third
    // joined this very pile.
    DropObjectMerge& pile = *Piles()[0];
    EXPECT_EQ(pile.DropId(), "Ing_1");
    EXPECT_EQ(pile.Amount(), 2);
    EXPECT_EQ(pile.TxtAmount_->Text(), "x2");

    // A third joins the pile; another kind makes a pile of its own beside it.
    Spawn("Ing_1", engine::Vec3::Zero());
    world.TickSeconds(land);
    Spawn("Ing_2", engine::Vec3::Zero());
    world.TickSeconds(land);
    EXPECT_TRUE(SingleDrops().empty());
    ASSERT_EQ(Piles().size(), 2u);
    EXPECT_EQ(pile.Amount(), 3);
    EXPECT_TRUE(pile.collider->Enabled()) << "set aside for the other kind, then given back";

    // With room again the chef takes both piles when it comes by.
    Carry(0, 0);
    WalkTo(kField);
    world.TickSeconds(0.3);
    // The list is indexed by ingredient id: three of Ing_1 from the first pile and one of Ing_2
    // from the second.
    EXPECT_EQ(chef->CollectedIngredients()[1], 3);
    EXPECT_EQ(chef->CollectedIngredients()[2], 1);
    EXPECT_TRUE(Piles().empty());
}

}  // namespace
}  // namespace quill::test

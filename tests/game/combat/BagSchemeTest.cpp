#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/TextRenderer.h"
#include "game/combat/BagManager.h"
#include "game/combat/DropObject.h"
#include "game/combat/Factory.h"
#include "game/combat/Item.h"
#include "game/combat/PickUpItemControll.h"
#include "game/factory/ProductZoneController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

/// The bag of the level's chef, a pick-up point out in the field and a drop-off point (`Factory`)
/// the chef walks into.
class BagSchemeTest : public ChefFixture {
  protected:
    static constexpr engine::Vec3 kField{-20, 0, 0};
    static constexpr engine::Vec3 kFactory{20, 0, 0};

    void SetUp() override {
        ChefFixture::SetUp();
        BagManager::Instance().SetPlayer(player);
    }

    BagManager& Bag() { return BagManager::Instance(); }

    /// An ingredient with an `Item`, landing about a unit from the pick-up point.
    DropObject& SpawnItem() {
        engine::Entity* e =
            ProductZoneController::SpawnDropItem("Ing_1", kField, engine::Vec3(1, 0, 0), 1, false);
        e->AddComponent<Item>().itemType = ItemType::jelly;
        return *e->GetComponent<DropObject>();
    }
};

TEST_F(BagSchemeTest, ABagOfCapacityTenAndAHalfTakesEleven) {
    player->bagCapacity = Stat(10.5f);
    std::vector<Item*> items;
    for (int i = 0; i < 12; ++i) {
        items.push_back(&world->CreateEntity("Item" + std::to_string(i)).AddComponent<Item>());
        Bag().AddItem(*items.back());
    }
    EXPECT_EQ(Bag().ItemAmount(), 11);
    EXPECT_TRUE(Bag().IsFull());
    Bag().RemoveItem(*items[4]);
    EXPECT_FALSE(Bag().IsFull());
    Bag().RemoveItem(*items[11]);  // never got in
    EXPECT_EQ(Bag().ItemAmount(), 10);

    // The next item is the first one that still exists.
    EXPECT_EQ(Bag().GetNextItem(), items[0]);
    items[0]->GetEntity().Destroy();
    world.Tick();
    EXPECT_EQ(Bag().GetNextItem(), items[1]);
}

TEST_F(BagSchemeTest, APickUpPointFillsTheBagAndTheFactoryEmptiesItWhileTheChefStandsInIt) {
    player->bagCapacity = Stat(3);
    engine::Entity& point = world->CreateEntity("PickUpPoint");
    point.GetTransform().SetPosition(kField);
    auto& picker = point.AddComponent<PickUpItemControll>();
    picker.range = 2;
    picker.capacityTxt = &point.AddComponent<engine::TextRenderer>();
    std::vector<DropObject*> drops;
    for (int i = 0; i < 4; ++i) drops.push_back(&SpawnItem());

    world.TickSeconds(drops[0]->duration + 0.5);
    EXPECT_EQ(Bag().ItemAmount(), 3);
    EXPECT_EQ(picker.capacityTxt->Text(), "3/3");
    std::vector<DropObject*> left;
    for (DropObject* drop : drops) {
        if (drop->GetEntity().ActiveSelf()) left.push_back(drop);
    }
    ASSERT_EQ(left.size(), 1u) << "the fourth flew in too, found the bag full and stayed";
    EXPECT_TRUE(left[0]->AllowMove());

    engine::Entity& factory = world->CreateEntity("Factory");
    factory.GetTransform().SetPosition(kFactory);
    factory.AddComponent<engine::BoxCollider>(engine::Vec2(2, 2)).SetTrigger(true);
    factory.AddComponent<Factory>();
    WalkTo(kFactory);
    // One hops out on entering and leaves the bag on landing, then one every 0.15 s; the room it
    // leaves lets the point take the drop that stayed.
    ASSERT_TRUE(world.TickUntil([&] { return Bag().ItemAmount() == 2; }, 30));
    WalkTo(kAway);
    world.TickSeconds(0.3);
    EXPECT_FALSE(left[0]->GetEntity().ActiveSelf());
    EXPECT_TRUE(left[0]->Picked());
    const int kept = Bag().ItemAmount();
    EXPECT_GE(kept, 2);
    world.TickSeconds(1);
    EXPECT_EQ(Bag().ItemAmount(), kept) << "nothing is handed over once the chef has left";

    WalkTo(kFactory);
    world.TickSeconds(kept * Factory::kHandOverPeriod + 0.1);
    EXPECT_EQ(Bag().ItemAmount(), 0);
    for (DropObject* drop : drops) {
        EXPECT_FALSE(drop->GetEntity().ActiveSelf());
        EXPECT_NEAR(drop->GetTransform().Position().x, kFactory.x, 1e-3f) << "landed in the factory";
    }
}

}  // namespace
}  // namespace quill::test

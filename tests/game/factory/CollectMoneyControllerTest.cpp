/*
 * Checks the money pile, where payments lie as bundles until the chef stands on it and takes them.
 * `CreateMoney` puts a pooled bundle into the next grid slot and writes its value into its name.
 * While the chef is on the pile, bundles leave newest first at a fixed interval, travel through
 * the level's moving group and add their value on arrival. Stepping off saves the player's record.
 */
#include <gtest/gtest.h>

#include "game/core/Constant.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ProductZoneController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

class CollectMoneyControllerTest : public ChefFixture {
  protected:
    void SetUp() override {
        ChefFixture::SetUp();
        engine::Entity& entity = world->CreateEntity("MoneyPile");
        entity.GetTransform().SetPosition(kPile);
        // The pile lies 6 below the chef's starting point, so nothing is collected until a test
        // moves the chef there.
        entity.AddComponent<engine::BoxCollider>(engine::Vec2(2, 2)).SetTrigger(true);
        pile = &entity.AddComponent<CollectMoneyController>();
        world.Tick();
    }

    int Bundles() const { return pile->GetTransform().ChildCount(); }
    // Needs at least one bundle: on an empty pile the index would be -1.
    engine::Entity& Newest() const { return pile->GetTransform().GetChild(Bundles() - 1)->GetEntity(); }

    static constexpr engine::Vec3 kPile{0, -6, 0};
    CollectMoneyController* pile = nullptr;
};

TEST_F(CollectMoneyControllerTest, BundlesFillTheGridAndThe141stPaymentIsLost) {
    // The grid holds 7 columns x 2 rows x 10 layers = 140 bundles, so the last of these payments
    // finds no slot.
    for (int i = 0; i < 141; ++i) pile->CreateMoney(10);
    EXPECT_EQ(Bundles(), 140);
    EXPECT_EQ(pile->Amount(), 140);
    EXPECT_EQ(zone->PoolMoneyObj().CountAll(), 140u) << "no bundle was taken for the lost payment";

    // Rows of 7 going left, rows going down, layers of 14 stacked 0.15 higher.
    struct Slot {
        int index;
        engine::Vec3 position;
    };
    // Index 139 is the last slot: 139 / 14 gives layer 9 with 13 left over, which is row 1, column
    // 6. Its height is -0.785 + 9 * 0.15 = 0.565.
    for (const Slot& slot : {Slot{0, {0, 0, 0}}, Slot{6, {-1.32f * 6, 0, 0}}, Slot{8, {-1.32f, -0.785f, 0}},
                             Slot{14, {0, 0.15f, 0}}, Slot{139, {-1.32f * 6, -0.785f + 0.15f * 9, 0}}}) {
        const engine::Vec3 at = pile->GetTransform().GetChild(slot.index)->LocalPosition();
        EXPECT_NEAR(at.x, slot.position.x, 1e-4f) << slot.index;
        EXPECT_NEAR(at.y, slot.position.y, 1e-4f) << slot.index;
    }
}

TEST_F(CollectMoneyControllerTest, BundleCarriesItsValueInItsNameAndAddsItWhenCollected) {
    pile->CreateMoney(12.5);
    ASSERT_EQ(Bundles(), 1);
    EXPECT_EQ(Newest().Name(), "M_12.5");
    const double before = PlayerData::Money();

    WalkTo(kPile);
    world.TickSeconds(1.0);

    EXPECT_DOUBLE_EQ(PlayerData::Money(), before + 12.5);
    EXPECT_EQ(Bundles(), 0);
    EXPECT_EQ(pile->Amount(), 0);
    EXPECT_EQ(zone->PoolMoneyObj().CountInactive(), 1u) << "the bundle went back to its pool";
    EXPECT_EQ(Played(GameEnum::UISoundType::CollectSound), 1);
}

TEST_F(CollectMoneyControllerTest, HandsOverNewestFirstOnePerFifthOfTheMotionTimeStartingOnTheFirstStep) {
    for (double value : {1.0, 2.0, 3.0}) pile->CreateMoney(value);
    // `WalkTo` would run two physics steps, and the first bundle could leave unseen. Moving the
    // chef directly and stopping at its arrival keeps all three bundles for the checks below.
    chef->GetTransform().SetPosition(kPile);
    ASSERT_TRUE(world.TickUntil([&] { return pile->CurrentChef() != nullptr; }));
    ASSERT_EQ(Bundles(), 3) << "the chef's arrival is reported after a step";

    StepPhysics(1);
    ASSERT_EQ(Bundles(), 2) << "the first bundle leaves on the first physics step";
    engine::Entity* moving = ProductZoneController::MovingGroup();
    ASSERT_EQ(moving->GetTransform().ChildCount(), 1);
    EXPECT_EQ(moving->GetTransform().GetChild(0)->GetEntity().Name(), "M_3");

    const double period = GameConfig::ProductionMotionTime() / 5;
    const double firstAt = world->GetTime().FixedTime();
    ASSERT_TRUE(world.TickUntil([&] { return Bundles() == 1; }));
    const double gap = world->GetTime().FixedTime() - firstAt;
    // Bundles leave on physics steps, so the gap may exceed the period by up to one step but never
    // fall short of it. The 1e-6 absorbs rounding.
    EXPECT_GE(gap, period - 1e-6);
    EXPECT_LE(gap, period + engine::Time::kFixedDeltaTime + 1e-6);
    EXPECT_EQ(Newest().Name(), "M_1");

    world.TickSeconds(1.0);
    EXPECT_EQ(Bundles(), 0);
}

TEST_F(CollectMoneyControllerTest, LeavingThePileSavesTheRecordEvenWithNothingCollected) {
    PlayerData::SetOnTutorial(1);
    engine::Preferences& prefs = GM::DataManager().Prefs();
    // Clears a record that may have been written earlier, so its presence at the end proves that
    // stepping off wrote it. The check in between shows that stepping on does not.
    prefs.Delete(Constant::Pre_PlayerData);
    WalkTo(kPile);
    EXPECT_FALSE(prefs.Has(Constant::Pre_PlayerData));
    WalkTo(kAway);
    EXPECT_TRUE(prefs.Has(Constant::Pre_PlayerData));
    EXPECT_EQ(pile->CurrentChef(), nullptr);
}

}  // namespace
}  // namespace quill::test

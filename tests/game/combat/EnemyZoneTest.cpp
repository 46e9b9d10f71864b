#include "game/combat/EnemyZone.h"

#include <gtest/gtest.h>

#include "game/factory/TriggerGiveIngredients.h"
#include "tests/game/combat/FarmZoneFixture.h"

namespace quill {
namespace {

using test::FarmZoneFixture;

class EnemyZoneTest : public FarmZoneFixture {
  protected:
    /// An open zone of line `id` whose pad stays out of the way (the zone opened directly).
    void BuildOpenZone(int id = 1) {
        BuildFarm(id);
        PadEntity().SetActive(false);
        Zone().DoActivateZone();
    }
    /// Frames until the zone has `count` drops out, at most `seconds` of game time.
    bool WaitForDrops(int count, double seconds) {
        return world.TickUntil([&] { return Zone().DropsLying() >= count; },
                               static_cast<int>(seconds / test::TestWorld::kFrame) + 1);
    }
    bool InsideSpawnArea(engine::Vec3 p) const {
        const float halfX = kZoneSize.x * 0.5f - FarmZoneRig::Options().SpawnInset;
        const float halfY = kZoneSize.y * 0.5f - FarmZoneRig::Options().SpawnInset;
        return p.x >= kZoneCentre.x - halfX - 1e-4f && p.x <= kZoneCentre.x + halfX + 1e-4f &&
               p.y >= kZoneCentre.y - halfY - 1e-4f && p.y <= kZoneCentre.y + halfY + 1e-4f;
    }
};

TEST_F(EnemyZoneTest, AClosedZoneDropsNothingAnOpenOneKeepsUpToSixLying) {
    BuildFarm(2);
    EXPECT_FALSE(Zone().OnActive());
    EXPECT_TRUE(Zone().ObjClosed_->ActiveSelf());
    TickSeconds(5);
    EXPECT_EQ(Zone().DropsLying(), 0);

    PadEntity().SetActive(false);
    Zone().DoActivateZone();
    EXPECT_FALSE(Zone().ObjClosed_->ActiveSelf());
    world.Tick();
    EXPECT_EQ(Zone().DropsLying(), 1) << "the first drop comes at once";
    // Then one every 2 s of game time: the sixth 10 s after the first, then no more.
    TickSeconds(9.9);
    EXPECT_EQ(Zone().DropsLying(), 5);
    TickSeconds(0.2);
    EXPECT_EQ(Zone().DropsLying(), 6);
    TickSeconds(6);
    ASSERT_EQ(Zone().DropsLying(), 6);
    for (DropObject* drop : LyingDrops()) {
        EXPECT_EQ(drop->DropId(), "Ing_2");
        EXPECT_EQ(drop->Amount(), 1);
        EXPECT_TRUE(drop->AllowMove()) << "landed and collectable";
        EXPECT_TRUE(InsideSpawnArea(drop->GetTransform().Position()));
    }
    EXPECT_EQ(LyingDrops().size(), 6u);
}

TEST_F(EnemyZoneTest, TheChefInsideIsTheZonesFarmerAndGetsTheWeapon) {
    BuildOpenZone(3);
    MoveChef(kZoneCentre + engine::Vec3(1.5f, -2, 0));
    StepPhysics();
    EXPECT_TRUE(Zone().PlayerInside());
    EXPECT_EQ(Zone().Player(), chef);
    EXPECT_EQ(chef->CurrentEnemyZone(), &Zone());
    EXPECT_EQ(chef->CurrentFarmZoneID(), 3);
    EXPECT_TRUE(weapon->ActiveSelf());

    StepOff();
    EXPECT_FALSE(Zone().PlayerInside());
    EXPECT_EQ(Zone().Player(), nullptr);
    EXPECT_EQ(chef->CurrentFarmZoneID(), 0);
    EXPECT_FALSE(weapon->ActiveSelf());
}

TEST_F(EnemyZoneTest, ThePickedUpDropsAreCarriedAndRefilledTwiceAsFastWithTheChefInside) {
    BuildOpenZone(1);
    ASSERT_TRUE(WaitForDrops(6, 12));
    TickSeconds(1);  // the last one lands
    // The timer holds while the zone is full.
    const float held = Zone().SpawnTimer();
    TickSeconds(1);
    EXPECT_FLOAT_EQ(Zone().SpawnTimer(), held);

    DropObject* first = LyingDrops().front();
    MoveChef(first->GetTransform().Position());
    ASSERT_TRUE(world.TickUntil([&] { return Ingredients(1) >= 1; }, 70));
    EXPECT_LT(Zone().DropsLying(), 6);
    // The timer goes on from what was left of it; at the next drop it restarts at half the
    // interval, as the chef is inside.
    int frames = 0;
    for (float last = Zone().SpawnTimer(); frames < 400; ++frames) {
        world.Tick();
        if (Zone().SpawnTimer() > last) break;
        last = Zone().SpawnTimer();
    }
    EXPECT_NEAR(static_cast<float>(frames + 1) * test::TestWorld::kFrame, held, 0.05f);
    EXPECT_FLOAT_EQ(Zone().SpawnTimer(), 1.0f);
}

TEST_F(EnemyZoneTest, TheTutorialZoneHidesTheHandAndEndsItsStepWithEightIngredients) {
    PlayerData::SetOnTutorial(0);
    FarmZoneRig::Options options;
    options.IsTutorial = true;
    BuildFarm(1, options);
    tutorial->SetCurrentStep(EnemyZone::kTutorialFarmStep);
    tutorial->ObjHand_->SetActive(true);
    const engine::Vec3 inside = kZoneCentre + engine::Vec3(0, 1, 0);

    MoveChef(inside);
    StepPhysics();
    EXPECT_FALSE(tutorial->ObjHand_->ActiveSelf());
    Ingredients(1) = 7;
    StepOff();
    EXPECT_EQ(tutorial->CurrentStep(), EnemyZone::kTutorialFarmStep) << "seven are not enough";

    MoveChef(inside);
    StepPhysics();
    Ingredients(1) = 8;
    StepOff();
    EXPECT_EQ(tutorial->CurrentStep(), EnemyZone::kTutorialFarmStep + 1);
}

// The road the farm opens: pay the pad, farm the zone, hand the ingredients to the machine.
TEST_F(EnemyZoneTest, PayThePadFarmTheZoneAndFeedTheMachine) {
    BlenderController& machine = AddMachine(1, {-6, 0, 0});
    machine.DoActivateZone();
    auto& ingredientPad = AddPad<TriggerGiveIngredients>(machine, {-6, -2, 0});
    BuildFarm(1);
    PlayerData::SetMoney(Pad().UnlockPrice() * 2);
    PayFor(100);
    ASSERT_TRUE(Zone().OnActive());
    EXPECT_FALSE(PadEntity().ActiveSelf());

    // Walk to each drop as it lands until three are carried.
    for (int carried = 1; carried <= 3; ++carried) {
        ASSERT_TRUE(
            world.TickUntil([&] { return !LyingDrops().empty() && LyingDrops().front()->AllowMove(); }, 300));
        MoveChef(LyingDrops().front()->GetTransform().Position());
        ASSERT_TRUE(world.TickUntil([&] { return Ingredients(1) >= carried; }, 140)) << carried;
    }
    EXPECT_EQ(chef->CurrentFarmZoneID(), 1);

    StepOn(ingredientPad.GetEntity());
    ASSERT_TRUE(world.TickUntil([&] { return Ingredients(1) == 0; }, 400));
    TickSeconds(0.3);
    EXPECT_TRUE(machine.OnProduction()) << "three ingredients start a cycle";
}

}  // namespace
}  // namespace quill

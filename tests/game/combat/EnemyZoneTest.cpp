/*
 * Covers the zone as a place, without monsters: what the chef gains and loses at its border, the
 * tutorial step tied to it, and the fences and trees built with it. The tests build a farm through
 * the fixture, move the chef in or out, and run a physics step so that the zone's trigger notices.
 * Leaving does real work, as it takes the weapon away, checks the tutorial goal and heals the
 * trees. Several tests therefore end with StepOff followed by their checks.
 */
#include "game/combat/EnemyZone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/CutController.h"
#include "game/combat/PlayerController.h"
#include "tests/game/combat/FarmZoneFixture.h"

namespace quill {
namespace {

using test::FarmZoneFixture;

class EnemyZoneTest : public FarmZoneFixture {
  protected:
    /// An open zone of line `id` whose pad stays out of the way (the zone opened directly).
    void BuildOpenZone(int id = 1) {
        // The pad exists only once the farm is built, and it is hidden before the zone is opened
        // by hand, so it can neither charge the chef nor open the zone itself.
        BuildFarm(id);
        PadEntity().SetActive(false);
        Zone().DoActivateZone();
    }
};

TEST_F(EnemyZoneTest, TheChefInsideIsTheZonesFarmerAndGetsTheWeapon) {
    BuildOpenZone(3);
    MoveChef(kZoneCentre + engine::Vec3(1.5f, -2, 0));
    StepPhysics();
    EXPECT_TRUE(Zone().PlayerInside());
    EXPECT_EQ(Zone().Player(), chef);
    EXPECT_EQ(chef->CurrentEnemyZone(), &Zone());
    // The id reported is the zone's own line, here 3, and it falls back to 0 when the chef stands
    // in no zone.
    EXPECT_EQ(chef->CurrentFarmZoneID(), 3);
    EXPECT_TRUE(weapon->ActiveSelf());

    StepOff();
    EXPECT_FALSE(Zone().PlayerInside());
    EXPECT_EQ(Zone().Player(), nullptr);
    EXPECT_EQ(chef->CurrentFarmZoneID(), 0);
    EXPECT_FALSE(weapon->ActiveSelf());
}

TEST_F(EnemyZoneTest, TheTutorialZoneHidesTheHandAndEndsItsStepWithEightIngredients) {
    // Zero means that the tutorial is still running. It is set before the farm is built with the
    // tutorial option.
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
    // The ingredients are counted as the chef leaves, so each case needs its own visit: seven on
    // the first way out, eight on the second.
    StepOff();
    EXPECT_EQ(tutorial->CurrentStep(), EnemyZone::kTutorialFarmStep) << "seven are not enough";

    MoveChef(inside);
    StepPhysics();
    Ingredients(1) = 8;
    StepOff();
    EXPECT_EQ(tutorial->CurrentStep(), EnemyZone::kTutorialFarmStep + 1);
}

// The rig's fence: four solid runs named for the zone that hold a body in, and may be jumped
// only while the zone is open; its trees are the zone's and stand whole again when the chef leaves.
TEST_F(EnemyZoneTest, TheRigFencesTheZoneAndItsTreesHealWhenTheChefLeaves) {
    FarmZoneRig::Options options;
    options.Trees = {{1, 1}};
    BuildFarm(2, options);
    ASSERT_EQ(built.Fences.size(), 4u);
    for (const engine::Entity* run : built.Fences) {
        EXPECT_EQ(run->Name(), "Fence_2");
        EXPECT_TRUE(run->CompareTag("Fence"));
        const auto* box = run->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->IsTrigger());
        // With no body attached, the fence cannot be pushed along by whatever runs into it.
        EXPECT_EQ(box->AttachedBody(), nullptr) << "static";
    }
    // Jumping is decided from the fence's name, whose number leads to the zone, so a wrong name
    // would break the link between the two.
    EXPECT_FALSE(PlayerController::FenceJumpable("Fence_2", zone));
    Zone().DoActivateZone();
    EXPECT_TRUE(PlayerController::FenceJumpable("Fence_2", zone));

    // A body pushing at the fence from inside, each way, stays in.
    engine::Entity& ball = W().CreateEntity("Ball");
    ball.GetTransform().SetPosition(kZoneCentre);
    auto& body = ball.AddComponent<engine::Body>(engine::BodyType::Dynamic);
    ball.AddComponent<engine::CircleCollider>(0.3f);
    for (const engine::Vec2 push :
         {engine::Vec2(6, 0), engine::Vec2(-6, 0), engine::Vec2(0, 6), engine::Vec2(0, -6)}) {
        for (int frame = 0; frame < 70; ++frame) {
            // Set again before each tick, because the collision with the fence takes the speed
            // away; the ball has to keep pushing for all 70 frames.
            body.SetVelocity(push);
            world.Tick();
        }
        const engine::Vec3 at = ball.GetTransform().Position();
        // The test is on the ball's centre against half the zone's size, for both axes after each
        // push, so slipping out sideways would be caught too.
        EXPECT_LT(std::abs(at.x - kZoneCentre.x), kZoneSize.x * 0.5f) << push.x << ", " << push.y;
        EXPECT_LT(std::abs(at.y - kZoneCentre.y), kZoneSize.y * 0.5f) << push.x << ", " << push.y;
    }
    ball.Destroy();

    ASSERT_EQ(built.Trees.size(), 1u);
    CutController& tree = *built.Trees.front();
    EXPECT_TRUE(tree.GetEntity().CompareTag("Cuttable"));
    EXPECT_EQ(tree.FarmID_, 2);
    // Tree positions in the options are offsets from the zone's centre: {1, 1} ends up at the
    // centre plus (1, 1, 0).
    EXPECT_EQ(tree.GetTransform().Position(), kZoneCentre + engine::Vec3(1, 1, 0));
    EXPECT_EQ(Zone().TreeCount(), 1);
    MoveChef(kZoneCentre);
    StepPhysics();
    ASSERT_EQ(chef->CurrentFarmZoneID(), 2);
    tree.TakeDamage(1);
    EXPECT_EQ(tree.Hp(), CutController::kMaxHp - 1);
    StepOff();
    EXPECT_EQ(tree.Hp(), CutController::kMaxHp);
}

}  // namespace
}  // namespace quill

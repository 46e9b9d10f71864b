// The tutorial's hand and diamond gift on a small level with a chef: how the hand follows the chef
// toward the step's goal, how a component that placed it keeps it, and the five diamond drops.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/combat/DropObject.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/PlayerData.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/factory/ChefFixture.h"

namespace quill::test {
namespace {

using engine::Vec3;

// Adds a controller, its hand and a goal to the chef's level. The two steps are copies with the
// same goal, so NextStep has a step to move to.
class TutorialGuideTest : public ChefFixture {
  protected:
    void SetUp() override {
        ChefFixture::SetUp();
        PlayerData::SetOnTutorial(0);
        engine::Entity& entity = world->CreateEntity("Tutorial");
        tutorial = &entity.AddComponent<TutorialController>();
        hand = &entity.CreateChild("Hand");
        // The hand starts hidden, so the tests can tell that activating the navigation is what
        // shows it.
        hand->SetActive(false);
        tutorial->ObjHand_ = hand;
        goal = &world->CreateEntity("Goal");
        zone->TutorialController_ = tutorial;
        TutorialStep step;
        step.CameraFocusPoint_ = goal;
        step.StrTutorialDescription_ = "over there";
        tutorial->ListStep_ = {step, step};
    }

    float HandToChef() const {
        return (hand->GetTransform().Position() - chef->GetTransform().Position()).Length();
    }

    TutorialController* tutorial = nullptr;
    engine::Entity* hand = nullptr;
    engine::Entity* goal = nullptr;
};

TEST_F(TutorialGuideTest, TheHandCirclesTheChefUntilTheChefIsNearTheGoalThenSitsOnTheGoal) {
    goal->GetTransform().SetPosition(Vec3(12, 0, 0));
    tutorial->StartTutorial();
    tutorial->ActivateNavigationHand();
    EXPECT_TRUE(hand->ActiveSelf());
    // The chef walks to the goal a little each frame and stops short of its near ring; the hand
    // leads it on the goal's side.
    float largest = 0;
    // The walk ends at about x = 8.9, still 3.1 from the goal at 12, so the hand has to stay with
    // the chef all the way. The largest distance is taken every frame, to catch a hand that swings
    // out only for a moment.
    while (chef->GetTransform().Position().x < 8.9f) {
        chef->GetTransform().SetPosition(chef->GetTransform().Position() + Vec3(0.04f, 0, 0));
        world.Tick();
        largest = std::max(largest, HandToChef());
    }
    // The chef now stands still, which gives the hand time to settle before its resting distance,
    // side and scale are measured.
    world.TickSeconds(3);
    EXPECT_LE(largest, TutorialController::kHandOrbit + 1e-4f);
    EXPECT_NEAR(HandToChef(), TutorialController::kHandOrbit, 0.1f);
    EXPECT_GT(hand->GetTransform().Position().x, chef->GetTransform().Position().x) << "on the goal's side";
    EXPECT_NEAR(hand->GetTransform().LocalScale().x, TutorialController::kHandScaleFar, 0.02f);

    // At x = 10 the chef is 2 from the goal, which counts as near: the hand leaves the orbit and
    // comes to rest at (12, 0.1), just above the goal's own centre.
    chef->GetTransform().SetPosition(Vec3(10, 0, 0));
    world.TickSeconds(3);
    const Vec3 at = hand->GetTransform().Position();
    EXPECT_NEAR(at.x, 12, 0.01f);
    EXPECT_NEAR(at.y, 0.1f, 0.01f);
    EXPECT_NEAR(hand->GetTransform().LocalScale().x, TutorialController::kHandScaleNear, 0.01f);

    tutorial->NextStep();
    EXPECT_FALSE(hand->ActiveSelf());
    world.TickSeconds(1);
    EXPECT_NEAR(hand->GetTransform().Position().x, 12, 0.01f) << "the next step stops the hand";
}

TEST_F(TutorialGuideTest, WithTheNavigationLockedTheHandShowsWhereAComponentPutIt) {
    goal->GetTransform().SetPosition(Vec3(12, 0, 0));
    tutorial->StartTutorial();
    // The spot is well away from the goal, so a hand that stays there was not drawn toward it.
    const Vec3 placed(4, -2, 0);
    hand->GetTransform().SetPosition(placed);
    TutorialController::LockNavigation_ = true;
    tutorial->ActivateNavigationHand();
    EXPECT_TRUE(hand->ActiveSelf());
    world.TickSeconds(1);
    EXPECT_EQ(hand->GetTransform().Position(), placed);

    // A hand already following the chef stops when a component takes it over.
    TutorialController::LockNavigation_ = false;
    tutorial->ActivateNavigationHand();
    world.TickSeconds(0.5);
    // Proves that the hand really was following before the lock goes on again; otherwise the last
    // check would also pass for a hand that never moved.
    EXPECT_NE(hand->GetTransform().Position(), placed);
    TutorialController::LockNavigation_ = true;
    // The lock is set before the hand is placed, as a component taking over would do, so a second
    // of frames must not pull it away.
    hand->GetTransform().SetPosition(placed);
    world.TickSeconds(1);
    EXPECT_EQ(hand->GetTransform().Position(), placed);
}

// Starting from 0 diamonds, 5 drops of 2 make the 10 that the end of the test expects.
TEST_F(TutorialGuideTest, FiveDropsOfTwoDiamondsBringANewPlayerToTenAndTheStepEnds) {
    PlayerData::SetDiamond(0);
    goal->GetTransform().SetPosition(Vec3(0, 8, 0));
    tutorial->StartTutorial();
    tutorial->SpawnDiamond();
    std::vector<DropObject*> drops = SingleDrops();
    ASSERT_EQ(drops.size(), 5u);
    for (const DropObject* drop : drops) {
        EXPECT_EQ(drop->DropId(), "Diamond_2");
        EXPECT_EQ(drop->Amount(), 2);
    }
    world.TickSeconds(1);
    for (const DropObject* drop : drops) {
        EXPECT_TRUE(drop->AllowMove()) << "landed and collectable";
        // The drops land in a ring around the goal at (0, 8), between 1.5 and 2 units out. The
        // 1e-3 on either side allows for float rounding.
        const float out = (drop->GetTransform().Position() - Vec3(0, 8, 0)).Length();
        EXPECT_GE(out, 1.5f - 1e-3f);
        EXPECT_LE(out, 2.0f + 1e-3f);
    }
    // Spawning and landing do not finish the step; it moves on only after the drops have been
    // picked up.
    EXPECT_EQ(tutorial->CurrentStep(), 0);
    for (const DropObject* drop : drops) {
        WalkTo(drop->GetTransform().Position());
        world.TickSeconds(0.3);
    }
    // Leaves time for the last pickup to be counted before the balance and the step are read.
    world.TickSeconds(0.5);
    EXPECT_FLOAT_EQ(PlayerData::Diamond(), 10);
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_) << "the step after the gift starts with the joystick locked";
}

}  // namespace
}  // namespace quill::test

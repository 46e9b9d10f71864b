/*
 * Drives one machine through its whole round: ingredients arrive, cycles run, products fly onto
 * the stack and are handed to the chef, and the upgrade panel opens from a point inside the area.
 * Most tests either deliver ingredients and wait for cycles or make products directly, then
 * compare the counted amount with the objects on the stack. The two can differ, because a product
 * is counted when it lands and at most 36 landed ones are shown.
 */
#include "game/factory/BlenderController.h"

#include <gtest/gtest.h>

#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill {
namespace {

using test::FactoryAreaFixture;

class BlenderTest : public FactoryAreaFixture {
  protected:
    // The machine starts closed. It still cooks and stacks, but a test in which the chef collects
    // products must call DoActivateZone first.
    BlenderTest() : machine(AddMachine(1, {0, 0, 0})) {}

    void Deliver(int count) {
        for (int i = 0; i < count; ++i) machine.UpdateIngredients();
    }
    /// Products finished and landed on the stack, `count` of them made directly.
    void FillStack(int count) {
        // SpawnItem skips the ingredients and the cycle time. The wait afterwards is needed
        // because products are counted on landing, not when they are made.
        for (int i = 0; i < count; ++i) machine.SpawnItem();
        TickSeconds(GameConfig::ProductionMotionTime() + 0.05);
    }
    // Counts the objects under the stack, including those still flying to it, so it can run ahead
    // of ProductionAmount.
    int Shown() { return Children(machine.ItemGroup_); }

    BlenderController& machine;
};

TEST_F(BlenderTest, SevenIngredientsMakeTwoBackToBackCyclesAndLeaveOne) {
    ASSERT_EQ(machine.Config().IngredientsPerProduct(), 3);
    const float duration = machine.Config().CurrentDuration();
    // A cycle takes its three ingredients as it starts: 7 - 3 = 4 remain during the first and 4 -
    // 3 = 1 during the second, too few for a third.
    Deliver(7);
    EXPECT_TRUE(machine.OnProduction());
    EXPECT_EQ(machine.IngredientAmount(), 4);
    EXPECT_EQ(machine.TxtAmount_->Text(), "4");

    TickSeconds(duration + 0.05);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(machine.OnProduction()) << "the second cycle follows at once";
    EXPECT_EQ(machine.IngredientAmount(), 1);

    // The second product needs its cycle and then its flight before it is counted.
    TickSeconds(duration + GameConfig::ProductionMotionTime() + 0.05);
    EXPECT_EQ(machine.ProductionAmount(), 2);
    EXPECT_FALSE(machine.OnProduction());
    EXPECT_EQ(machine.IngredientAmount(), 1);
    // An idle machine must take its cooking step out of the shared physics loop action.
    EXPECT_FALSE(
        ProductZoneController::FixLoopAction_.Contains(machine, &BlenderController::CookingSequence));
}

TEST_F(BlenderTest, NextCycleStartsOnePhysicsStepAfterAProduct) {
    Deliver(6);
    double madeAt = -1;
    double restartedAt = -1;
    // Frames of 1/70 s hold at most one physics step, so the step that made the product is the
    // frame's last.
    for (int frame = 0; frame < 1000 && restartedAt < 0; ++frame) {
        world.Tick();
        const double now = W().GetTime().GameTime();
        // Being one if/else chain, this never looks for the restart in the frame that first shows
        // the product, when the machine must be idle.
        if (madeAt < 0 && Shown() == 1) {
            madeAt = W().GetTime().FixedTime();
            EXPECT_FALSE(machine.OnProduction());
        } else if (madeAt >= 0 && machine.OnProduction()) {
            restartedAt = now;
        }
    }
    ASSERT_GE(restartedAt, 0);
    // The product is timed by the physics clock and the restart by the frame clock. The next cycle
    // begins one physics step later but is seen at the end of a frame, so up to one frame of delay
    // is allowed on top.
    EXPECT_GE(restartedAt - madeAt, engine::Time::kFixedDeltaTime - 1e-6);
    EXPECT_LE(restartedAt - madeAt, engine::Time::kFixedDeltaTime + test::TestWorld::kFrame);
}

TEST_F(BlenderTest, RaisingTheCycleTimeLevelShortensTheRunningCycle) {
    const float slow = machine.Config().CurrentDuration();
    Deliver(3);
    TickSeconds(1.0);
    DataManager::LevelUpCurrentBlenderDuration(machine.Config().MachineIndex());
    const float fast = machine.Config().CurrentDuration();
    ASSERT_LT(fast, slow);

    // One second has already run, so this stops 0.05 s before the new end, and the 0.1 s that
    // follows passes it by 0.05 s. A cycle that kept its old, longer duration would still show
    // nothing then.
    TickSeconds(fast - 1.0 - 0.05);
    EXPECT_EQ(Shown(), 0);
    TickSeconds(0.1);
    EXPECT_EQ(Shown(), 1) << "finished at the new duration, not the one it started with";
}

TEST_F(BlenderTest, StackShowsThirtySixAndTakingFromMoreKeepsTheStack) {
    FillStack(37);
    EXPECT_EQ(machine.ProductionAmount(), 37);
    EXPECT_EQ(Shown(), 36) << "the 37th is counted, not shown";

    // Child 35 is the 36th and last, so it is the top of the stack.
    engine::Entity* top = &machine.ItemGroup_->GetTransform().GetChild(35)->GetEntity();
    // With 37 counted and 36 shown, the hidden one leaves first as a separate object, and the
    // visible stack does not shrink.
    engine::Entity* taken = machine.TakeProduct();
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, top) << "a new object leaves while more wait than are shown";
    EXPECT_EQ(taken->Parent(), zone->MovingObjGroup_);
    EXPECT_EQ(Shown(), 36);
    EXPECT_EQ(machine.ProductionAmount(), 36);

    taken = machine.TakeProduct();
    EXPECT_EQ(taken, top) << "from 36 down the top of the stack goes";
    EXPECT_EQ(Shown(), 35);
}

TEST_F(BlenderTest, AProductTakenWhileFlyingOntoAFullStackStaysWithTheTaker) {
    machine.DoActivateZone();
    for (int i = 0; i < 36; ++i) machine.SpawnItem();
    TickSeconds(GameConfig::ProductionMotionTime() + 0.05);
    // From here until it lands the stack holds 37 children but counts 36, the short window this
    // test needs.
    machine.SpawnItem();  // the 37th, still on its way to be counted only
    ASSERT_EQ(Children(machine.ItemGroup_), 37);
    ASSERT_EQ(machine.ProductionAmount(), 36);

    StepOn(machine.GetEntity());
    StepPhysics();  // the chef takes the stack's last child: the one still flying
    StepOff();
    ASSERT_EQ(Children(zone->MovingObjGroup_), 1);
    // Held weakly, so a product destroyed on landing shows up as null instead of a dangling
    // pointer.
    engine::WeakRef<engine::Entity> taken(&zone->MovingObjGroup_->GetTransform().GetChild(0)->GetEntity());

    ASSERT_TRUE(world.TickUntil([&] { return machine.ProductionAmount() == 36; }));
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->ActiveSelf()) << "the machine does not pool a product the chef is carrying";
    EXPECT_EQ(taken->Parent(), zone->MovingObjGroup_);

    TickSeconds(GameConfig::ProductionMotionTime() + 0.1);
    // The total must hold: 37 made, 1 with the chef and 36 left, both counted and shown.
    EXPECT_EQ(Products(1), 1);
    EXPECT_EQ(machine.ProductionAmount(), 36);
    EXPECT_EQ(Children(machine.ItemGroup_), 36);
}

TEST_F(BlenderTest, NothingToTakeFromAnEmptyMachine) {
    EXPECT_EQ(machine.TakeProduct(), nullptr);
    machine.SpawnItem();
    EXPECT_EQ(machine.TakeProduct(), nullptr) << "a product still flying onto the stack is not ready";
}

TEST_F(BlenderTest, ChefInTheAreaHandsOverIngredientsUntilLeaving) {
    Ingredients(1) = 10;
    StepOn(machine.GetEntity());
    EXPECT_EQ(Ingredients(1), 9) << "the first flies as the chef enters";
    // One every ProductionMotionTime / 3, each wait ending on the first frame past it.
    TickSeconds(GameConfig::ProductionMotionTime() / 3 * 2.4);
    EXPECT_EQ(Ingredients(1), 7);
    StepOff();
    TickSeconds(1.0);
    EXPECT_EQ(Ingredients(1), 7);
    EXPECT_TRUE(machine.OnProduction()) << "the three that flew in make a cycle";
    // The three delivered ingredients went straight into the running cycle, so none are waiting.
    EXPECT_EQ(machine.IngredientAmount(), 0);
}

TEST_F(BlenderTest, OpenMachineHandsProductsToTheChefInItsArea) {
    FillStack(2);
    StepOn(machine.GetEntity());
    StepPhysics();
    EXPECT_EQ(machine.ProductionAmount(), 2) << "a closed machine keeps its products";
    StepOff();

    // Opened while the chef is away, so stepping on again is a fresh entry into an open area.
    machine.DoActivateZone();
    StepOn(machine.GetEntity());
    StepPhysics();
    EXPECT_EQ(machine.ProductionAmount(), 1) << "the first on the first physics step";
    // Handovers are half a motion time apart, and the small extra covers the frame on which the
    // wait ends.
    TickSeconds(GameConfig::ProductionMotionTime() * 0.5 + 0.03);
    EXPECT_EQ(machine.ProductionAmount(), 0);
    TickSeconds(GameConfig::ProductionMotionTime() + 0.05);
    // The chef is credited when the products land, so the second one's flight has to finish first.
    EXPECT_EQ(Products(1), 2);
}

TEST_F(BlenderTest, UpgradePointInsideTheAreaOpensThePanelAndLeavingClosesIt) {
    machine.DoActivateZone();
    StepOn(machine.GetEntity());
    StepPhysics();
    EXPECT_FALSE(panel->IsShown());
    // Standing in the area is not enough for the panel: the chef has to reach this point while
    // still inside.
    MoveChef(machine.UpgradePoint_->GetTransform().Position());
    StepPhysics(2);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->MachineConfig_, machine.Config_);
    StepOff();
    EXPECT_FALSE(panel->IsShown());
}

}  // namespace
}  // namespace quill

/*
 * Walks a chef on and off the pads of one machine and advances physics by exact step counts. The
 * ingredient and product pads act on a timer that runs while the chef stands there; the upgrade
 * pad reacts to entering and leaving. Results are read from the chef's stock, the machine's
 * amounts and the pad's timer, and anything that flies needs extra time before it is counted.
 */
#include "game/factory/FunctionalTriggerZone.h"

#include <gtest/gtest.h>

#include "game/core/GameConfig.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/factory/TriggerUpgradeFunctionality.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill {
namespace {

using test::FactoryAreaFixture;

/// Physics steps between two actions of a pad: the timer runs in 0.02 s steps up to
/// ProductionMotionTime / 3.
int StepsPerPadAction() {
    const float period = GameConfig::ProductionMotionTime() / 3;
    int steps = 0;
    // Counts the steps a running timer needs, rounded up: a period of 0.05 s gives 3, for t = 0,
    // 0.02 and 0.04.
    for (float t = 0; t < period; t += engine::Time::kFixedDeltaTime) ++steps;
    return steps;
}

class PadTest : public FactoryAreaFixture {
  protected:
    PadTest() : machine(AddMachine(1, {0, 0, 0})) {}
    BlenderController& machine;
};

TEST_F(PadTest, IngredientPadHandsOverOnTheFirstStepThenOnePerThirdOfTheMotionTime) {
    auto& pad = AddPad<TriggerGiveIngredients>(machine, {4, 0, 0});
    Ingredients(1) = 5;
    StepOn(pad.GetEntity());
    EXPECT_EQ(pad.CurrentChef(), chef);
    EXPECT_EQ(Ingredients(1), 5) << "the entry step itself hands over nothing";

    StepPhysics();
    EXPECT_EQ(Ingredients(1), 4) << "the first ingredient leaves on the first physics step";

    const int period = StepsPerPadAction();
    // One step short of the period nothing more may leave; the step after it must hand over, which
    // pins the period exactly.
    StepPhysics(period - 1);
    EXPECT_EQ(Ingredients(1), 4);
    StepPhysics();
    EXPECT_EQ(Ingredients(1), 3);

    // Each one flies 0.15 s and is counted by the machine on arrival; the third starts a cycle.
    StepPhysics(period);
    EXPECT_EQ(Ingredients(1), 2);
    StepOff();
    // Outlasts the 0.15 s flight of the last ingredient. The cycle then uses up all three, and the
    // chef keeps 5 - 3 = 2.
    TickSeconds(0.2);
    EXPECT_TRUE(machine.OnProduction());
    EXPECT_EQ(machine.IngredientAmount(), 0);
    EXPECT_EQ(chef->Sum(), 2);
}

TEST_F(PadTest, IngredientPadIgnoresIngredientsOfAnotherLine) {
    auto& pad = AddPad<TriggerGiveIngredients>(machine, {4, 0, 0});
    Ingredients(2) = 5;
    StepOn(pad.GetEntity());
    // Read after entry because stepping on already primes the timer, so a stopped timer shows this
    // value and not 0.
    const float primed = pad.TimeCount();
    StepPhysics(30);
    EXPECT_EQ(Ingredients(2), 5);
    EXPECT_EQ(machine.IngredientAmount(), 0);
    EXPECT_FLOAT_EQ(pad.TimeCount(), primed) << "the timer does not run without an ingredient of the line";
}

TEST_F(PadTest, LeavingThePadStopsTheHandOver) {
    auto& pad = AddPad<TriggerGiveIngredients>(machine, {4, 0, 0});
    Ingredients(1) = 5;
    StepOn(pad.GetEntity());
    StepPhysics();
    StepOff();
    EXPECT_EQ(pad.CurrentChef(), nullptr);
    StepPhysics(40);
    EXPECT_EQ(Ingredients(1), 4);
}

TEST_F(PadTest, ProductPadOfAnEmptyMachineWaitsForTheNextTickAfterAProductIsFinished) {
    auto& pad = AddPad<TriggerTakeProducts>(machine, {4, 0, 0});
    StepOn(pad.GetEntity());
    StepPhysics(20);
    EXPECT_EQ(Products(1), 0);

    // Feeds the machine directly with the three ingredients that start a cycle, so no second pad
    // or flight is involved.
    for (int i = 0; i < 3; ++i) machine.UpdateIngredients();
    int finishedAt = -1;
    int takenAt = -1;
    for (int step = 0; step < 400 && takenAt < 0; ++step) {
        StepPhysics();
        // Needs the product to stay for at least one step: if it came and went within a single
        // step, finishedAt would remain -1 and the loop would run out.
        if (finishedAt < 0 && machine.ProductionAmount() == 1) finishedAt = step;
        if (finishedAt >= 0 && machine.ProductionAmount() == 0) takenAt = step;
    }
    ASSERT_GE(finishedAt, 0);
    ASSERT_GE(takenAt, 0);
    EXPECT_GT(takenAt, finishedAt) << "not handed over in the step it arrived unless the timer ticks then";
    EXPECT_LE(takenAt - finishedAt, StepsPerPadAction());
    EXPECT_FLOAT_EQ(pad.TimeCount(), 0) << "taken on a tick of the pad's timer";

    TickSeconds(GameConfig::ProductionMotionTime() + 0.05);
    EXPECT_EQ(Products(1), 1);
}

TEST_F(PadTest, UpgradePadOpensThePanelOnlyAfterTheTutorial) {
    auto& pad = AddPad<TriggerUpgradeFunctionality>(machine, {4, 0, 0});
    PlayerData::SetOnTutorial(0);
    StepOn(pad.GetEntity());
    EXPECT_FALSE(panel->IsShown());
    StepOff();

    // The chef has to leave and enter again, since the pad decides at the moment of entry.
    PlayerData::SetOnTutorial(1);
    StepOn(pad.GetEntity());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->MachineConfig_, &machine.Config());
    EXPECT_EQ(zone->UpgradeMoney_->GetTransform().Position(), pad.GetTransform().Position());

    StepOff();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(panel->OnHide());
}

}  // namespace
}  // namespace quill

#include <gtest/gtest.h>

#include "tests/game/guests/StaffFixture.h"

namespace quill::test {
namespace {

class AutoIngredientAreaTest : public StaffFixture {
  protected:
    /// An automatic chef standing at the area's waiting node, not yet enabled (so it walks nowhere
    /// until the test hands it to the area).
    AutoChefController& ChefAtArea() {
        AutoChefController& c = AddAutoChef(area->WaitingBox_->GetTransform().Position(), area->WaitingBox_);
        return c;
    }
    std::string StockText() const { return area->TxtAmount_->Text(); }
};

TEST_F(AutoIngredientAreaTest, GrowsOneIngredientPerPeriodWithNoLimit) {
    EXPECT_EQ(StockText(), "0");
    StepPhysics(500);  // 10 s
    EXPECT_EQ(area->IngredientsAmount(), 10);
    EXPECT_EQ(StockText(), "10");
    area->TimeToSpawn_ = 0.1f;
    StepPhysics(50 * 100);  // 100 s more at 10 per second
    EXPECT_EQ(area->IngredientsAmount(), 1010);
}

TEST_F(AutoIngredientAreaTest, ChefAtAnEmptyAreaIsSentOnAtOnce) {
    // The chef starts on the area's node: it arrives at once, finds nothing and goes on.
    AutoChefController& c = ChefAtArea();
    EXPECT_EQ(c.DestinationArea(), machine);
    EXPECT_EQ(c.FinalNode(), machine->WaitingBox_);
    EXPECT_TRUE(c.Walking());
    EXPECT_EQ(c.CollectedIngredients()[1], 0);
    EXPECT_EQ(area->CurrentChef(), nullptr);
}

TEST_F(AutoIngredientAreaTest, HandsItsStockOverOneEvery0Point3SecondsThenSendsTheChefOn) {
    StepPhysics(250);  // 5 ingredients
    ASSERT_EQ(area->IngredientsAmount(), 5);
    area->TimeToSpawn_ = 1000;  // no more while the chef is served
    AutoChefController& c = ChefAtArea();
    EXPECT_EQ(c.CollectedIngredients()[1], 1) << "the first at once";
    EXPECT_EQ(area->IngredientsAmount(), 4);
    EXPECT_EQ(StockText(), "4");
    EXPECT_FALSE(c.Walking());
    TickSeconds(0.31);
    EXPECT_EQ(c.CollectedIngredients()[1], 2);
    TickSeconds(1.0);
    EXPECT_EQ(c.CollectedIngredients()[1], 5);
    EXPECT_EQ(area->IngredientsAmount(), 0);
    EXPECT_EQ(c.DestinationArea(), machine);
    EXPECT_TRUE(c.Walking());
}

TEST_F(AutoIngredientAreaTest, AFullChefIsSentOnAndGetsNoMore) {
    StepPhysics(50 * 30);  // 30 ingredients
    AutoChefController& c =
        AddAutoChef(area->WaitingBox_->GetTransform().Position(), area->WaitingBox_, false);
    c.CollectedIngredients()[2] = 19;
    c.GetEntity().SetActive(true);
    TickSeconds(0.35);
    EXPECT_EQ(c.CollectedIngredients()[1], 2) << "19 + 2 = 21 is more than 20: full";
    EXPECT_TRUE(c.MeetLimitSlot());
    EXPECT_EQ(c.DestinationArea(), machine);
    TickSeconds(3);
    EXPECT_EQ(c.CollectedIngredients()[1], 2) << "a chef that was sent on is handed nothing more";
    EXPECT_GE(area->IngredientsAmount(), 28);
}

TEST_F(AutoIngredientAreaTest, FinishServiceReportsAnError) {
    const int before = area->IngredientsAmount();
    area->FinishService();
    EXPECT_TRUE(log.Contains("FinishService is not supported"));
    EXPECT_EQ(area->IngredientsAmount(), before);
}

}  // namespace
}  // namespace quill::test

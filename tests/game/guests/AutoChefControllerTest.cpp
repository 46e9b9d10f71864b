#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "tests/game/guests/StaffFixture.h"

namespace quill::test {
namespace {

class AutoChefControllerTest : public StaffFixture {
  protected:
    /// Lines 2 and 3 with machines and areas of their own, closed until opened.
    void AddLines2And3() {
        // Line k stands at x = 8k, so the machines are at 16 and 24 with their farm areas 3 units
        // above.
        for (int k = 2; k <= 3; ++k) {
            BlenderController& m = AddMachine(k, {8.0f * static_cast<float>(k), 0, 0});
            AutoIngredientArea& a = AddArea(k, m, {8.0f * static_cast<float>(k), 3, 0});
            (k == 2 ? zone->ProductString2_ : zone->ProductString3_) = {&a, &m, nullptr};
        }
    }
    /// Shares of 20000 draws per line id.
    std::map<int, double> Shares() {
        // At least one line must be open here: with none open the draw returns null, and the loop
        // dereferences it. A line that was never drawn has no key in the result.
        std::map<int, int> counts;
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) {
            auto* drawn = static_cast<AutoIngredientArea*>(AutoChefController::GetRandomOpenFarmArea(*zone));
            counts[drawn->ProductionID()] += 1;
        }
        std::map<int, double> shares;
        for (auto [line, count] : counts) shares[line] = static_cast<double>(count) / kDraws;
        return shares;
    }
};

TEST_F(AutoChefControllerTest, IsFullOnlyWhenCarryingMoreThanItsLimit) {
    AutoChefController& c = AddAutoChef({30, 30, 0}, nullptr, false);
    // The load is split over two lines to show that the total counts: 21 becomes 11 + 10, neither
    // above 20 alone, yet the chef is full. Exactly 20 still leaves room.
    for (auto [carried, full] : {std::pair{0, false}, {20, false}, {21, true}}) {
        c.CollectedIngredients()[1] = carried - carried / 2;
        c.CollectedIngredients()[3] = carried / 2;
        EXPECT_EQ(c.MeetLimitSlot(), full) << carried;
    }
}

TEST_F(AutoChefControllerTest, DrawsFarmAreasOfOpenLinesOnlyKeepingTheirOdds) {
    AddLines2And3();
    EXPECT_EQ(Shares()[1], 1.0) << "only line 1 open";
    zone->ProductString3_.CookArea()->DoActivateZone();
    auto shares = Shares();
    EXPECT_NEAR(shares[1], 51.0 / 75.5, 0.015);
    EXPECT_NEAR(shares[3], 24.5 / 75.5, 0.015);
    // count() is used because shares[2] would insert the key it looks for.
    EXPECT_EQ(shares.count(2), 0u);
    zone->ProductString2_.CookArea()->DoActivateZone();
    shares = Shares();
    EXPECT_NEAR(shares[1], 0.51, 0.015);
    EXPECT_NEAR(shares[2], 0.245, 0.015);
    EXPECT_NEAR(shares[3], 0.245, 0.015);
    machine->DoDeactivateZone();
    zone->ProductString2_.CookArea()->DoDeactivateZone();
    zone->ProductString3_.CookArea()->DoDeactivateZone();
    EXPECT_EQ(AutoChefController::GetRandomOpenFarmArea(*zone), nullptr);
}

TEST_F(AutoChefControllerTest, ChoosesItsFirstFarmAreaOnceWhenFirstEnabled) {
    AddLines2And3();
    zone->ProductString2_.CookArea()->DoActivateZone();
    zone->ProductString3_.CookArea()->DoActivateZone();
    AutoChefController& c = AddAutoChef(begin->GetTransform().Position(), nullptr, false);
    EXPECT_EQ(c.DestinationArea(), nullptr);
    c.GetEntity().SetActive(true);
    FunctionalAreaController* first = c.DestinationArea();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(c.CollectedIngredients(), (AutoChefController::Stock{{1, 0}, {2, 0}, {3, 0}}));
    // With all three lines open, a new draw on each activation would repeat the first area five
    // times with a chance of at most 0.51^5, about 3.5 %.
    for (int i = 0; i < 5; ++i) {
        c.GetEntity().SetActive(false);
        world.Tick();
        c.GetEntity().SetActive(true);
        world.Tick();
        EXPECT_EQ(c.DestinationArea(), first);
    }
}

TEST_F(AutoChefControllerTest, WalksTheGraphAtOneUnitPerSecondDrawnByHeight) {
    AutoChefController& c = AddAutoChef(begin->GetTransform().Position());
    ASSERT_EQ(c.DestinationArea(), area);
    EXPECT_TRUE(c.Walking());
    const engine::Vec3 start = c.GetTransform().Position();
    StepPhysics(50);
    EXPECT_NEAR(engine::Vec3::Distance(start, c.GetTransform().Position()), 1.0f, 1e-3f);
    EXPECT_EQ(c.Render_->SortingOrder(), GuestController::SortingOrderAt(c.GetTransform().Position().y));
    EXPECT_FALSE(c.Render_->FlipX());
    // 4 units from the begin node to the farm node: there after about 4 s, handed the stock.
    area->TimeToSpawn_ = 0.5f;
    // One unit is already walked, so about 3 s of walking and 0.5 s of waiting remain, within the
    // limit of about 5 s.
    ASSERT_TRUE(world.TickUntil([&] { return c.CollectedIngredients()[1] > 0; }, 70 * 5));
    EXPECT_EQ(c.GetTransform().Position(), area->WaitingBox_->GetTransform().Position());
}

TEST_F(AutoChefControllerTest, HandsItsLoadInAtTheMachineAndGoesBackToWork) {
    AutoChefController& c =
        AddAutoChef(machine->WaitingBox_->GetTransform().Position(), machine->WaitingBox_, false);
    c.CollectedIngredients()[1] = 4;
    c.GetEntity().SetActive(true);
    // The first walk goes to the farm; send it to the machine instead, where it stands already.
    c.SetFunctionalZone(machine->WaitingBox_, machine);
    EXPECT_TRUE(c.HandingIn());
    const int cooked = machine->IngredientAmount();
    ASSERT_TRUE(world.TickUntil([&] { return !c.HandingIn(); }, 70 * 3));
    EXPECT_EQ(c.CollectedIngredients()[1], 0);
    world.TickSeconds(0.2);  // the last flight lands
    const int perProduct = machine->Config().IngredientsPerProduct();
    // Starting a product takes its ingredients out of the machine at once, so they are added back.
    // If a product took 2, the amount would have risen by just 2 of the 4 delivered.
    EXPECT_EQ(machine->IngredientAmount() - cooked + (machine->OnProduction() ? perProduct : 0), 4);
    EXPECT_EQ(c.DestinationArea(), area) << "back to a farm area of an open line";
    EXPECT_TRUE(c.Walking());
}

}  // namespace
}  // namespace quill::test

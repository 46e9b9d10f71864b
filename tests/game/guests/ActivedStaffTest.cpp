#include "game/guests/ActivedStaff.h"

#include <gtest/gtest.h>

#include "game/guests/PayOffController.h"
#include "tests/game/guests/PayOffFixture.h"

namespace quill::test {
namespace {

constexpr float kFrame = TestWorld::kFrame;
constexpr int kSlack = 3;  ///< Frames of slack either side of an expected end.
int FramesOf(float seconds) {
    return static_cast<int>(seconds / kFrame);
}

using Cashiers = PayOffFixture;

TEST_F(Cashiers, FirstCashierServiceTakesOnePointThreeThenOnePointSevenTimesTheChefs) {
    BuildDesk();
    desk->AddStaff();
    GuestController& a = Arrive();
    GuestController& b = Arrive();
    const ActivedStaff& seat = desk->ListStaff()[0];
    ASSERT_EQ(seat.CurrentGuest(), &a);
    EXPECT_EQ(desk->QueueCount(), 1);
    EXPECT_FALSE(desk->ListStaff()[1].Actived());

    const float first = kChefSeconds * PayOffController::kFirstStaffFactor;
    world.Tick(FramesOf(first) - kSlack);
    EXPECT_EQ(Served(), 0);
    EXPECT_FALSE(a.Collider_->Enabled());
    EXPECT_TRUE(seat.ObjTimer_->ActiveSelf());
    world.Tick(2 * kSlack);
    ASSERT_EQ(Served(), 1);
    EXPECT_DOUBLE_EQ(PileMoney(), a.PayRequire());
    EXPECT_EQ(seat.CurrentGuest(), &b);  // the seat takes the next guest at once
    EXPECT_FLOAT_EQ(desk->TimeServiceStaff(), kChefSeconds * PayOffController::kStaffFactor);

    const float later = kChefSeconds * PayOffController::kStaffFactor;
    world.Tick(FramesOf(later) - 2 * kSlack);
    EXPECT_EQ(Served(), 1);
    world.Tick(2 * kSlack);
    EXPECT_EQ(Served(), 2);
    EXPECT_DOUBLE_EQ(PileMoney(), a.PayRequire() + b.PayRequire());
    EXPECT_EQ(seat.CurrentGuest(), nullptr);
    EXPECT_FALSE(seat.ObjTimer_->ActiveSelf());
}

TEST_F(Cashiers, HiringACashierRestartsTheServicesUnderWay) {
    BuildDesk();
    desk->AddStaff();
    GuestController& a = Arrive();
    GuestController& b = Arrive();
    world.TickSeconds(1);
    ASSERT_GT(desk->ListStaff()[0].TimeCount(), 0.9f);

    desk->AddStaff();
    EXPECT_EQ(desk->CurrentStaffAmount(), 2);
    EXPECT_FLOAT_EQ(desk->ListStaff()[0].TimeCount(), 0);
    EXPECT_EQ(desk->ListStaff()[0].CurrentGuest(), &a);
    EXPECT_EQ(desk->ListStaff()[1].CurrentGuest(), &b);  // the new seat is offered the next guest
    EXPECT_TRUE(desk->ListStaff()[1].Staff_->ActiveSelf());

    // A's service starts over: the full 1.3 × from the hire, not the 0.3 s left.
    const float first = kChefSeconds * PayOffController::kFirstStaffFactor;
    world.Tick(FramesOf(first) - kSlack);
    EXPECT_EQ(Served(), 0);
    world.Tick(2 * kSlack);
    EXPECT_EQ(Served(), 1);
    EXPECT_EQ(desk->ListStaff()[0].CurrentGuest(), nullptr);
    // B's seat counted on: once the level's first cashier service is done its time is 1.7 ×.
    const float later = kChefSeconds * PayOffController::kStaffFactor;
    world.Tick(FramesOf(later - first) - 2 * kSlack);
    EXPECT_EQ(Served(), 1);
    world.Tick(2 * kSlack);
    EXPECT_EQ(Served(), 2);
}

TEST_F(Cashiers, ChefAndCashierServeFromOneQueueInArrivalOrder) {
    BuildDesk();
    desk->AddStaff();
    ChefIn();
    GuestController& a = Arrive();
    GuestController& b = Arrive();
    GuestController& c = Arrive();
    EXPECT_EQ(desk->CurrentGuest(), &a);
    EXPECT_EQ(desk->ListStaff()[0].CurrentGuest(), &b);
    EXPECT_EQ(desk->QueueCount(), 1);

    // The chef steps out: A queues again behind C, so the cashier takes C when it is free.
    ChefOut();
    EXPECT_EQ(desk->QueueCount(), 2);
    world.Tick(FramesOf(kChefSeconds * PayOffController::kFirstStaffFactor) + kSlack);
    EXPECT_EQ(Served(), 1);
    EXPECT_EQ(desk->ListStaff()[0].CurrentGuest(), &c);
    EXPECT_TRUE(a.GetEntity().ActiveSelf());
}

TEST_F(Cashiers, NoChefAndNoCashierHidesAndResetsEveryTimer) {
    BuildDesk();
    Arrive();
    ChefIn();
    world.TickSeconds(0.5);
    EXPECT_TRUE(desk->ObjTimer_->ActiveSelf());
    ChefOut();
    world.Tick();
    EXPECT_FALSE(desk->ObjTimer_->ActiveSelf());
    EXPECT_FLOAT_EQ(desk->TimeCount(), 0);
    EXPECT_FALSE(desk->AllowMakeService());
}

}  // namespace
}  // namespace quill::test

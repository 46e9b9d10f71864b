#include "game/guests/PayOffController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/DataManager.h"
#include "game/core/PlayerData.h"
#include "game/tutorial/TutorialController.h"
#include "tests/game/guests/PayOffFixture.h"

namespace quill::test {
namespace {

constexpr float kFrame = TestWorld::kFrame;
/// Frames of a service of `seconds`, with a few frames of slack either side.
int FramesOf(float seconds) {
    return static_cast<int>(seconds / kFrame);
}

using PayOffDesk = PayOffFixture;

TEST_F(PayOffDesk, GuestWaitsForTheChefThenPaysOntoThePile) {
    BuildDesk();
    GuestController& guest = Arrive(12.5);
    world.TickSeconds(5);
    EXPECT_EQ(desk->CurrentGuest(), nullptr);
    EXPECT_EQ(desk->QueueCount(), 1);
    EXPECT_EQ(Served(), 0);

    ChefIn();
    EXPECT_EQ(desk->CurrentGuest(), &guest);
    EXPECT_TRUE(desk->ObjTimer_->ActiveSelf());
    EXPECT_FALSE(guest.Collider_->Enabled());  // the body is off while it is served
    world.Tick(FramesOf(kChefSeconds) - 5);
    EXPECT_EQ(Served(), 0);
    EXPECT_GT(desk->RingFill(), 0.9f);
    world.Tick(5);
    ASSERT_EQ(Served(), 1);

    // The pile holds exactly the guest's pay; the income text shows and the guest walks out.
    EXPECT_DOUBLE_EQ(PileMoney(), guest.PayRequire());
    EXPECT_EQ(zone->PoolTxtIncome().CountActive(), 1u);
    EXPECT_EQ(desk->CurrentGuest(), nullptr);
    EXPECT_FALSE(desk->ObjTimer_->ActiveSelf());
    ASSERT_TRUE(world.TickUntil([&] { return !guest.GetEntity().ActiveSelf(); }));  // back in the pool
    EXPECT_NEAR(guest.GetTransform().Position().y, -6, 0.5f);                       // at the spawn zone
    EXPECT_EQ(zone->PoolDropItem().CountActive(), 0u);  // a casual guest drops nothing
}

TEST_F(PayOffDesk, ChefSteppingOutPutsTheServedGuestBackAtTheEndOfTheQueue) {
    BuildDesk();
    GuestController& a = Arrive();
    GuestController& b = Arrive();
    GuestController& c = Arrive();
    ChefIn();
    ASSERT_EQ(desk->CurrentGuest(), &a);
    world.TickSeconds(1);
    EXPECT_FALSE(a.Collider_->Enabled());

    ChefOut();
    EXPECT_EQ(desk->CurrentGuest(), nullptr);
    EXPECT_EQ(desk->QueueCount(), 3);
    EXPECT_TRUE(a.Collider_->Enabled());  // standing in the queue again
    EXPECT_FALSE(desk->ObjTimer_->ActiveSelf());
    world.TickSeconds(3);
    EXPECT_EQ(Served(), 0);  // nobody serves while the chef is away

    // Back in: the next in line first, and A only after C; each service takes the full time.
    ChefIn();
    EXPECT_EQ(desk->CurrentGuest(), &b);
    world.Tick(FramesOf(kChefSeconds) - 5);
    EXPECT_EQ(Served(), 0);
    world.Tick(5);
    EXPECT_EQ(Served(), 1);
    EXPECT_EQ(desk->CurrentGuest(), &c);
    world.Tick(FramesOf(kChefSeconds) + 3);
    EXPECT_EQ(desk->CurrentGuest(), &a);
    world.Tick(FramesOf(kChefSeconds) + 3);
    EXPECT_EQ(Served(), 3);
    EXPECT_EQ(desk->CurrentGuest(), nullptr);
}

TEST_F(PayOffDesk, ASpecialGuestDropsItsDiamonds) {
    BuildDesk();
    ProductZoneController::GuestAmount_ = 28;  // the next guest is the run's 29th
    GuestController& guest = Arrive();
    ASSERT_EQ(guest.GType(), GameEnum::GuestType::Influencer);
    ChefIn();
    world.Tick(FramesOf(kChefSeconds) + 3);
    EXPECT_EQ(Served(), 1);
    EXPECT_EQ(zone->PoolDropItem().CountActive(), 1u);
}

TEST_F(PayOffDesk, SpeedUpgradeCountsFromTheNextGuest) {
    BuildDesk();
    Arrive();
    Arrive();
    ChefIn();
    world.TickSeconds(1);
    PlayerData::CurrentLevelUpdateData().PayOffDurationLevel_ = 1;
    auto& rows =
        const_cast<PayOffConfig&>(DataManager::CurrentLeveConfig().PayOffConfig()).ListProcessUpgrade_;
    ASSERT_GT(rows.size(), 1u);
    rows[1].Duration_ = 1.0f;
    world.Tick(FramesOf(kChefSeconds - 1) + 3);  // the first guest still takes the old time
    EXPECT_EQ(Served(), 1);
    EXPECT_FLOAT_EQ(desk->TimeServicePlayer(), 1.0f);
    world.Tick(FramesOf(1.0f) + 3);
    EXPECT_EQ(Served(), 2);
}

/// Which till rings: the one nearest the chef, skipping till 1 while seat 1 is hired; ties keep
/// the lower index.
struct TillCase {
    float chefX;
    bool seatOneHired;
    int till;
};

class PayOffTill : public PayOffFixture, public ::testing::WithParamInterface<TillCase> {};

TEST_P(PayOffTill, TheTillNearestTheChefRings) {
    engine::AnimationLibrary library;
    ASSERT_TRUE(library.Load((ContentDir() / "anim").string()));
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        auto& till =
            Node("Till", {x, 1, 0}).AddComponent<engine::Animator>(library.Controller("money_machine"));
        desk->ListMoneyMachine_.push_back(&till);
    }
    BuildDesk();
    if (GetParam().seatOneHired) {
        desk->AddStaff();
        desk->AddStaff();
    }
    ChefIn(GetParam().chefX);
    Arrive();
    ASSERT_NE(desk->CurrentGuest(), nullptr);
    world.TickUntil([&] { return Served() == 1; }, FramesOf(kChefSeconds) + 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(desk->ListMoneyMachine_[static_cast<size_t>(i)]->CurrentStateName(),
                  i == GetParam().till ? "Active" : "Idle")
            << "till " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PayOffTill,
                         ::testing::Values(TillCase{-3, false, 0}, TillCase{0, false, 1},
                                           TillCase{3, false, 2}, TillCase{0, true, 0},
                                           TillCase{0.5f, true, 2}),
                         [](const ::testing::TestParamInfo<TillCase>& info) {
                             return "Case" + std::to_string(info.index) + "Till" +
                                    std::to_string(info.param.till) +
                                    (info.param.seatOneHired ? "SeatOneHired" : "");
                         });

/// Stress toasts, checked 5 s after the start: `queued` guests waiting (the served ones not
/// counted) with `staff` cashiers hired.
struct StressCase {
    int queued;
    int staff;
    bool deskToast;
};

class PayOffStress : public PayOffFixture, public ::testing::WithParamInterface<StressCase> {
  protected:
    float ChefSeconds() const override { return 60; }  // nobody finishes while the test looks
};

TEST_P(PayOffStress, ToastsShowFromEightQueued) {
    const StressCase c = GetParam();
    BuildDesk();
    for (int i = 0; i < c.staff; ++i) desk->AddStaff();
    for (int i = 0; i < c.queued + c.staff; ++i) Arrive();
    ASSERT_EQ(desk->QueueCount(), c.queued);
    world.TickSeconds(PayOffController::kStressDelay + 0.05);
    const bool stressed = c.queued >= PayOffController::kStressQueue;
    EXPECT_EQ(desk->ObjToast_->ActiveSelf(), c.deskToast);
    for (int i = 0; i < 2; ++i) {
        const ActivedStaff& seat = desk->ListStaff()[static_cast<size_t>(i)];
        EXPECT_EQ(seat.ObjToast_->ActiveSelf(), stressed && i < c.staff) << "seat " << i;
        if (seat.ObjToast_->ActiveSelf()) {
            // One of the two pictures, never both.
            const engine::Transform& t = seat.ObjToast_->GetTransform();
            EXPECT_NE(t.GetChild(0)->GetEntity().ActiveSelf(), t.GetChild(1)->GetEntity().ActiveSelf());
        }
    }
    // The toasts go again within 4.5 s of real time (no "Hide" animation here: switched off).
    world.TickSeconds(ActivedStaff::kToastMaxSeconds + 0.05);
    EXPECT_FALSE(desk->ObjToast_->ActiveSelf());
    EXPECT_FALSE(desk->ListStaff()[0].ObjToast_->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, PayOffStress,
                         ::testing::Values(StressCase{7, 0, false}, StressCase{8, 0, true},
                                           StressCase{7, 1, false}, StressCase{8, 1, true},
                                           StressCase{8, 2, false}, StressCase{12, 2, false}),
                         [](const ::testing::TestParamInfo<StressCase>& info) {
                             return "Queued" + std::to_string(info.param.queued) + "Staff" +
                                    std::to_string(info.param.staff);
                         });

TEST_F(PayOffDesk, TutorialMovesOnAtTheFirstArrivalAndTheFirstChefServiceOnly) {
    auto& tutorial = world->CreateEntity("Tutorial").AddComponent<TutorialController>();
    zone->TutorialController_ = &tutorial;
    BuildDesk();
    ASSERT_EQ(PlayerData::OnTutorial(), 0);
    EXPECT_TRUE(desk->HardLockAll_->ActiveSelf());

    tutorial.SetCurrentStep(PayOffController::kArrivalTutorialStep);
    Arrive();
    EXPECT_EQ(tutorial.CurrentStep(), PayOffController::kServiceTutorialStep);
    EXPECT_FALSE(desk->HardLockAll_->ActiveSelf());
    EXPECT_TRUE(desk->HardLockUpgrade_->ActiveSelf());

    ChefIn();
    world.Tick(FramesOf(kChefSeconds) + 3);
    EXPECT_TRUE(desk->OnStaffTutorial());
    EXPECT_EQ(tutorial.CurrentStep(), PayOffController::kServiceTutorialStep + 1);
    EXPECT_FALSE(desk->HardLockUpgrade_->ActiveSelf());

    // A later chef service never advances step 6 again.
    tutorial.SetCurrentStep(PayOffController::kServiceTutorialStep);
    Arrive();
    world.Tick(FramesOf(kChefSeconds) + 3);
    EXPECT_EQ(Served(), 2);
    EXPECT_EQ(tutorial.CurrentStep(), PayOffController::kServiceTutorialStep);
}

TEST_F(PayOffDesk, TheDeskStartsWithTheCashiersOfTheStaffLevel) {
    PlayerData::CurrentLevelUpdateData().PayOffStaffLevel_ = 1;
    BuildDesk();
    EXPECT_EQ(desk->CurrentStaffAmount(), 1);
    EXPECT_TRUE(desk->ListStaff()[0].Actived());
    EXPECT_TRUE(desk->ListStaff()[0].Staff_->ActiveSelf());
    EXPECT_FALSE(desk->ListStaff()[1].Actived());
    EXPECT_FALSE(desk->ListStaff()[1].Staff_->ActiveSelf());
    EXPECT_FLOAT_EQ(desk->TimeServiceStaff(), kChefSeconds * PayOffController::kFirstStaffFactor);
}

}  // namespace
}  // namespace quill::test

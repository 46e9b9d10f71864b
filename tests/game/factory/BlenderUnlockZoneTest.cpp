/*
 * Exercises the zone that sells a factory machine in instalments while the chef stands on it. The
 * tests build a machine, its shelf and the zone, then run physics steps and count how often the
 * player's money drops. The amount still owed is kept in the player's level record, and
 * `CheckStatus` reads it back, so a test prepares the record and the star level before that call.
 * Paying the price off opens machine and shelf and hides the zone. Further cases cover the star
 * level lock, the tutorial and the analytics event.
 */
#include "game/factory/BlenderUnlockZone.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/render/ParticleEmitter.h"

#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/StaticFunction.h"
#include "game/ui/RippleEffect2.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill {
namespace {

using test::FactoryAreaFixture;

// Reads what is still owed from the player's record and not from the zone, so a test sees what was
// really stored. A `line` other than 1 or 2 reads the third field.
double StoredRemaining(int line) {
    const LevelUpgradeData& record = PlayerData::CurrentLevelUpdateData();
    return line == 1   ? record.Blender1UnlockMoney_
           : line == 2 ? record.Blender2UnlockMoney_
                       : record.Blender3UnlockMoney_;
}

class UnlockZoneTest : public FactoryAreaFixture {
  protected:
    /// Line `line`'s machine, shelf and unlock zone, checked at the player's star level.
    BlenderUnlockZone& Build(int line) {
        machine = &AddMachine(line, {0, 6, 0});
        shelf = &AddShelf(line, {3, 6, 0});
        BlenderUnlockZone& zone = AddUnlockZone(*machine, shelf, {0, 0, 0});
        // `AddUnlockZone` leaves the zone unchecked. This call decides from the current record and
        // star level whether it is for sale, locked or already paid, so a test that needs another
        // starting state sets it before `Build`.
        zone.CheckStatus();
        world.Tick();
        return zone;
    }
    /// Stands in `zone` counting instalments (drops of the player's money) until `maxSteps`.
    int PayFor(BlenderUnlockZone& zone, int maxSteps, int stopAfter = 1000) {
        int instalments = 0;
        // `StepOn` already runs one physics step. A payment in that step would not be counted,
        // because the loop takes its first balance afterwards.
        StepOn(zone.GetEntity());
        for (int step = 0; step < maxSteps && instalments < stopAfter; ++step) {
            const double before = PlayerData::Money();
            StepPhysics();
            if (PlayerData::Money() < before) ++instalments;
        }
        return instalments;
    }

    // Both are null until `Build` has run.
    BlenderController* machine = nullptr;
    ShelfController* shelf = nullptr;
};

TEST_F(UnlockZoneTest, PaysFifteenInstalmentsThenOpensTheMachine) {
    BlenderUnlockZone& zone = Build(1);
    const double price = DataManager::CurrentLeveConfig().Machine(1).UnlockPrice();
    ASSERT_GT(price, 0);
    EXPECT_FALSE(machine->OnActive());
    EXPECT_FALSE(machine->GetEntity().ActiveSelf());
    EXPECT_FALSE(shelf->GetEntity().ActiveSelf());
    PlayerData::SetMoney(price * 3);
    RippleEffect2& ripple = RippleEffect2::Build(W(), W().ActiveScene(), 0);
    // The local `zone` is the unlock zone and hides the fixture's level controller of the same
    // name, hence `this->`.
    this->zone->RippleEffect_ = &ripple;

    // 0.05 s in 0.02 s steps: one instalment every third step.
    StepOn(zone.GetEntity());
    int instalments = 0;
    int lastAt = -1;
    // Fifteen instalments at three steps each need about 45 steps, so 100 leaves ample time for a
    // sixteenth to show up.
    for (int step = 0; step < 100; ++step) {
        const double before = PlayerData::Money();
        StepPhysics();
        if (PlayerData::Money() < before) {
            EXPECT_DOUBLE_EQ(before - PlayerData::Money(), price / 15);
            // -1 means no instalment has been seen yet: the first one has no predecessor to
            // measure the gap from.
            if (lastAt >= 0) {
                EXPECT_EQ(step - lastAt, 3);
            }
            lastAt = step;
            ++instalments;
            if (instalments < 15) {
                EXPECT_EQ(ripple.Plays(), 0) << "the ripple waits for the last instalment";
            }
        }
    }
    EXPECT_EQ(instalments, 15);
    EXPECT_EQ(ripple.Plays(), 1);
    EXPECT_EQ(ripple.GetTransform().Position(), zone.GetTransform().Position());
    EXPECT_GT(ripple.Emitter_->LiveCount(), 0);
    EXPECT_DOUBLE_EQ(PlayerData::Money(), price * 2);
    EXPECT_DOUBLE_EQ(StoredRemaining(1), 0);
    EXPECT_TRUE(machine->OnActive());
    EXPECT_TRUE(machine->GetEntity().ActiveSelf());
    EXPECT_TRUE(shelf->GetEntity().ActiveSelf());
    EXPECT_FALSE(zone.GetEntity().ActiveSelf());
    EXPECT_EQ(analytics->Count("UNLOCK_MACHINE"), 1);
}

TEST_F(UnlockZoneTest, MoneyEqualToOneInstalmentPaysNothing) {
    BlenderUnlockZone& zone = Build(1);
    // The balance has to exceed one instalment, not just match it. 50 steps would be time for
    // about 16 payments, so the zero below comes from the money and not from the clock.
    PlayerData::SetMoney(zone.PayPerTime());
    EXPECT_EQ(PayFor(zone, 50), 0);
    EXPECT_DOUBLE_EQ(zone.CurrentUnlockPrice(), zone.UnlockPrice());
}

TEST_F(UnlockZoneTest, HalfPaidZoneResumesFromTheStoredRemainingPrice) {
    BlenderUnlockZone& zone = Build(1);
    const double price = zone.UnlockPrice();
    PlayerData::SetMoney(price * 3);
    // The cap makes `PayFor` return right after the seventh payment. The next one is due three
    // steps later, so the single step inside `StepOff` cannot add an eighth.
    EXPECT_EQ(PayFor(zone, 100, 7), 7);
    StepOff();
    EXPECT_DOUBLE_EQ(StoredRemaining(1), price - 7 * zone.PayPerTime());
    EXPECT_NE(Prefs().GetString("PlayerData", ""), "") << "leaving saves the record";

    zone.CheckStatus();
    EXPECT_DOUBLE_EQ(zone.CurrentUnlockPrice(), price - 7 * zone.PayPerTime());
    // 7 + 8 = 15: an instalment stays a fifteenth of the full price after resuming. A fifteenth of
    // the remainder would have taken 15 more payments.
    EXPECT_EQ(PayFor(zone, 100), 8);
    EXPECT_TRUE(machine->OnActive());
    EXPECT_DOUBLE_EQ(PlayerData::Money(), price * 2);
}

TEST_F(UnlockZoneTest, IceCreamZoneIsLockedBelowStarLevelThree) {
    // Has to precede `Build`, whose status check depends on the star level.
    DataManager::Player().LevelStar_ = 2;
    BlenderUnlockZone& zone = Build(3);
    EXPECT_FALSE(zone.IsAvailable());
    EXPECT_TRUE(zone.ObjLock_->ActiveSelf());
    EXPECT_FALSE(zone.TxtUnlockPrice_->GetEntity().ActiveSelf());
    EXPECT_FALSE(machine->GetEntity().ActiveSelf());
    // With this much money, a refusal cannot be due to the balance.
    PlayerData::SetMoney(1e9);
    EXPECT_EQ(PayFor(zone, 20), 0) << "a zone not offered takes no money";
    StepOff();

    DataManager::Player().LevelStar_ = 3;
    zone.CheckStatus();
    EXPECT_TRUE(zone.IsAvailable());
    EXPECT_FALSE(zone.ObjLock_->ActiveSelf());
    EXPECT_TRUE(zone.TxtUnlockPrice_->GetEntity().ActiveSelf());
    EXPECT_EQ(zone.TxtUnlockPrice_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\">\n" +
                                                StaticFunction::ConvertGold(zone.UnlockPrice(), "Free"));
}

TEST_F(UnlockZoneTest, PaidZoneOpensItsMachineAtTheStatusCheck) {
    // The argument is the sum still owed, not a sum to subtract: 0 marks the machine as paid, and
    // the status check inside `Build` then opens it without any payment.
    PlayerData::CurrentLevelUpdateData().ReduceBlender1UnlockMoney(0);
    BlenderUnlockZone& zone = Build(1);
    EXPECT_TRUE(machine->OnActive());
    EXPECT_TRUE(machine->GetEntity().ActiveSelf());
    EXPECT_FALSE(zone.GetEntity().ActiveSelf());
}

struct UnlockEventCase {
    int line;
    const char* machine;
};

class UnlockEventTest : public UnlockZoneTest, public ::testing::WithParamInterface<UnlockEventCase> {};

TEST_P(UnlockEventTest, SendsTheMachineUnlockEvent) {
    DataManager::Player().LevelStar_ = 3;
    BlenderUnlockZone& zone = Build(GetParam().line);
    PlayerData::SetMoney(zone.UnlockPrice() * 2);
    PayFor(zone, 100);
    const auto events = analytics->Named("UNLOCK_MACHINE");
    // Stops the test here on a wrong count, since `events[0]` is read next.
    ASSERT_EQ(events.size(), 1u);
    const AnalyticsParam* param = events[0].Find("machine");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(std::get<std::string>(param->value), GetParam().machine);
}

INSTANTIATE_TEST_SUITE_P(Lines, UnlockEventTest,
                         ::testing::Values(UnlockEventCase{1, "machine_jellycake"},
                                           UnlockEventCase{2, "machine_caramelcake"},
                                           UnlockEventCase{3, "machine_icecreamcake"}));

TEST_F(UnlockZoneTest, DuringTheTutorialOnlyTheTutorialZoneWorksAndOnlyAtItsStep) {
    // The fixture marks the tutorial as finished. 0 puts the player back into it before `Build`
    // checks the zone.
    PlayerData::SetOnTutorial(0);
    BlenderUnlockZone& zone = Build(1);
    zone.IsTutorial_ = true;
    PlayerData::SetMoney(zone.UnlockPrice() * 2);
    EXPECT_FALSE(zone.Collider_->Enabled());
    EXPECT_EQ(PayFor(zone, 40), 0);
    StepOff();

    tutorial->SetCurrentStep(2);
    // No `CheckStatus` call here: the zone has to notice the new tutorial step by itself while the
    // world ticks.
    TickSeconds(0.6);
    EXPECT_TRUE(zone.Collider_->Enabled());
    // Stopping at the fifteenth payment matters. All 100 steps last 2 s and the payments take
    // about 0.9 s of them, so without the cap the one-second delay would be over and the step
    // already 3.
    EXPECT_EQ(PayFor(zone, 100, 15), 15);
    EXPECT_EQ(tutorial->CurrentStep(), 2);
    TickSeconds(1.05);
    EXPECT_EQ(tutorial->CurrentStep(), 3) << "the tutorial moves on a second after the unlock";
    EXPECT_EQ(analytics->Count("LEVEL_COMPLETE"), 1);
}

TEST_F(UnlockZoneTest, PayingTheTutorialZoneOffLocksCameraAndJoystickUntilTheNextStep) {
    PlayerData::SetOnTutorial(0);
    BlenderUnlockZone& zone = Build(1);
    zone.IsTutorial_ = true;
    tutorial->SetCurrentStep(2);
    TickSeconds(0.6);
    PlayerData::SetMoney(zone.UnlockPrice() * 2);
    // Both flags are static, so a value left set earlier would let the checks after the payment
    // pass without the zone doing anything.
    ASSERT_FALSE(CameraFollow2D::OnLock_);
    ASSERT_FALSE(VitualJoystick::DoLockJotStick_);
    EXPECT_EQ(PayFor(zone, 100, 15), 15);
    EXPECT_TRUE(CameraFollow2D::OnLock_);
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_);
    TickSeconds(1.05);
    EXPECT_EQ(tutorial->CurrentStep(), 3);
}

}  // namespace
}  // namespace quill

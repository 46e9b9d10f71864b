/*
 * Tests the pad on which the chef pays for a zone bit by bit until it opens. While the chef stands
 * on it, physics steps move money out of the player's record in instalments, and the remaining
 * price is stored after each one. CheckStatus reads that stored price and the star level again and
 * chooses between locked, for sale and open. Most tests therefore set up the record first, then
 * build or re-check the pad, and only then step on it. Saving is tested through the preference
 * store, including a second world that starts from the saved text.
 */
#include "game/combat/EnemyZoneUnlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/ParticleEmitter.h"

#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/Constant.h"
#include "game/core/SilentAudioService.h"
#include "game/ui/RippleEffect2.h"
#include "tests/game/combat/FarmZoneFixture.h"

namespace quill {
namespace {

using test::FarmZoneFixture;

class EnemyZoneUnlockTest : public FarmZoneFixture {
  protected:
    /// The caramel zone (price 1,500 in the shipped level) at star level 2.
    void BuildCaramel() {
        // Below star level 2 this zone's pad shows only its lock, so the level is raised before
        // the pad is built.
        DataManager::Player().LevelStar_ = 2;
        BuildFarm(2);
    }
    int PopSounds() {
        const auto& played = W().FindAll<SilentAudioService>().front()->OneShots();
        return static_cast<int>(std::count(played.begin(), played.end(), GameEnum::UISoundType::PopSound));
    }
};

TEST_F(EnemyZoneUnlockTest, PaysFifteenInstalmentsOfAHundredThenOpensTheZone) {
    BuildCaramel();
    ASSERT_DOUBLE_EQ(Pad().UnlockPrice(), 1500);
    EXPECT_DOUBLE_EQ(Pad().PayPerTime(), 100);
    EXPECT_FALSE(Zone().OnActive());
    EXPECT_EQ(Pad().TxtUnlockPrice_->Text(), PriceText(1500));
    PlayerData::SetMoney(3000);
    // Attached before the chef steps on, so that it is in place for the last instalment, the one
    // that plays it.
    RippleEffect2& ripple = RippleEffect2::Build(W(), W().ActiveScene(), 0);
    zone->RippleEffect_ = &ripple;

    // 0.05 s in 0.02 s steps: one instalment every third step, each flying a money object.
    StepOn(PadEntity());
    int instalments = 0;
    int lastAt = -1;
    // Fifteen instalments at three steps each need about 45 steps. The rest of the 100 show that
    // an opened zone takes nothing more.
    for (int step = 0; step < 100; ++step) {
        const double before = PlayerData::Money();
        StepPhysics();
        // Most steps pay nothing; only those on which the money fell are looked at.
        if (PlayerData::Money() >= before) continue;
        EXPECT_DOUBLE_EQ(before - PlayerData::Money(), 100);
        if (lastAt >= 0) {
            // Two steps make 0.04 s, still short of 0.05, so the payment falls on the third.
            EXPECT_EQ(step - lastAt, 3);
        }
        lastAt = step;
        ++instalments;
        // The record is lowered with each payment and not once at the end, so a pad left at any
        // point keeps the right remainder.
        EXPECT_DOUBLE_EQ(StoredRemaining(2), 1500 - 100 * instalments);
        if (instalments == 1) {
            EXPECT_EQ(Pad().TxtUnlockPrice_->Text(), PriceText(1400));
            EXPECT_EQ(zone->PoolMoneyObj().CountActive(), 1u);
        }
        if (instalments < 15) {
            EXPECT_EQ(ripple.Plays(), 0) << "the ripple waits for the last instalment";
        }
    }
    EXPECT_EQ(instalments, 15);
    EXPECT_EQ(ripple.Plays(), 1);
    EXPECT_EQ(ripple.GetTransform().Position(), kPadAt) << "it plays where the pad was";
    EXPECT_GT(ripple.Emitter_->LiveCount(), 0);
    EXPECT_EQ(PopSounds(), 15);
    // 3000 less fifteen times 100.
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 1500);
    EXPECT_TRUE(Zone().OnActive());
    EXPECT_FALSE(PadEntity().ActiveSelf());
    EXPECT_FALSE(Zone().ObjClosed_->ActiveSelf());
    EXPECT_NE(Prefs().GetString(Constant::Pre_PlayerData, ""), "") << "the unlock saves the record";
    // The money objects are still flying when the zone opens; one second is enough for the last to
    // arrive.
    TickSeconds(1.0);
    EXPECT_EQ(zone->PoolMoneyObj().CountActive(), 0u) << "the money flown to the pad goes back to its pool";
    EXPECT_EQ(analytics->Count("UNLOCK_MACHINE"), 0);
}

TEST_F(EnemyZoneUnlockTest, MoneyMustExceedOneInstalment) {
    BuildCaramel();
    struct Case {
        double money;
        int instalments;
    };
    // The comparison is strict. Exactly 100 pays nothing, 100.5 pays once and keeps 0.5, and 250
    // pays twice and keeps 50.
    for (const Case c : {Case{100, 0}, Case{100.5, 1}, Case{250, 2}}) {
        // Despite its name, the call stores the given amount as the remaining price, so each case
        // starts from 1500 again. CheckStatus then makes the pad read it.
        PlayerData::CurrentLevelUpdateData().ReduceZone2UnlockMoney(1500);
        Pad().CheckStatus();
        PlayerData::SetMoney(c.money);
        EXPECT_EQ(PayFor(60), c.instalments) << c.money;
        StepOff();
    }
    // Left by the last case: 1500 - 2 * 100 = 1300 still to pay and 250 - 200 = 50 in hand.
    EXPECT_DOUBLE_EQ(Pad().CurrentUnlockPrice(), 1300);
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 50);
}

TEST_F(EnemyZoneUnlockTest, LeavingHalfwayKeepsTheRemainingPriceAcrossARestart) {
    BuildCaramel();
    PlayerData::SetMoney(3000);
    // Seven instalments bring the price from 1500 to 800, which leaves eight for the second visit.
    EXPECT_EQ(PayFor(100, 7), 7);
    StepOff();
    EXPECT_DOUBLE_EQ(StoredRemaining(2), 800);
    const std::string saved = Prefs().GetString(Constant::Pre_PlayerData, "");
    ASSERT_NE(saved, "") << "leaving saves the record";

    // Re-entering goes on from the stored remaining price.
    Pad().CheckStatus();
    EXPECT_DOUBLE_EQ(Pad().CurrentUnlockPrice(), 800);
    EXPECT_EQ(PayFor(100), 8);
    EXPECT_TRUE(Zone().OnActive());
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 1500);

    // A new program run on the same preference store sees the half-paid zone.
    game::ResetFactoryRunState();
    test::TestWorld restarted;
    // The saved record has to be in the new world's preferences before the hub is built, because
    // the check right after the build expects the half-paid price to be loaded.
    PreferenceService::Of(*restarted).SetString(Constant::Pre_PlayerData, saved);
    CoreContent content;
    ASSERT_TRUE(CoreContent::Load(ContentDir(), content).ok);
    HubBuilder::Build(*restarted, std::move(content));
    EXPECT_DOUBLE_EQ(PlayerData::CurrentLevelUpdateData().Area2UnlockMoney_, 800);
    const FarmZoneRig::Zone again =
        FarmZoneRig::Build(*restarted, restarted->ActiveScene(), 2, kZoneCentre, kZoneSize, kPadAt);
    // One tick lets the new pad start up before its price and text are read.
    restarted.Tick();
    EXPECT_DOUBLE_EQ(again.Pad->CurrentUnlockPrice(), 800);
    EXPECT_EQ(again.Pad->TxtUnlockPrice_->Text(), PriceText(800));
    EXPECT_FALSE(again.Zone->OnActive());
}

TEST_F(EnemyZoneUnlockTest, BelowTheirStarLevelsZonesTwoAndThreeShowOnlyTheLock) {
    ASSERT_EQ(PlayerData::LevelStar(), 1);
    // Indexed by zone id, so places 0 and 1 stay empty.
    FarmZoneRig::Zone zones[4];
    for (int id = 2; id <= 3; ++id) {
        // Zones and pads lie ten units apart for each id, so the chef stands on one pad at a time.
        zones[id] =
            FarmZoneRig::Build(W(), W().ActiveScene(), id, kZoneCentre + engine::Vec3(10.0f * id, 0, 0),
                               kZoneSize, engine::Vec3(10.0f * id, 0, 0));
        FarmZoneRig::Wire(*zone, id, zones[id]);
    }
    world.Tick();
    // Plenty for either price, so the lock is the only thing left that can hold the payment back.
    PlayerData::SetMoney(1e9);
    for (int id = 2; id <= 3; ++id) {
        EnemyZoneUnlock& pad = *zones[id].Pad;
        EXPECT_TRUE(pad.GetEntity().ActiveSelf()) << id;
        EXPECT_TRUE(pad.ObjLock_->ActiveSelf()) << id;
        EXPECT_FALSE(pad.TxtUnlockPrice_->GetEntity().ActiveSelf()) << id;
        EXPECT_FALSE(zones[id].Zone->OnActive()) << id;
        StepOn(pad.GetEntity());
        StepPhysics(20);
        StepOff();
    }
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 1e9) << "a locked pad takes no money";

    // The level controller's star-level update re-checks the pads.
    DataManager::Player().LevelStar_ = 2;
    ProductZoneController::UpdateStarLevel();
    EXPECT_FALSE(zones[2].Pad->ObjLock_->ActiveSelf());
    EXPECT_TRUE(zones[2].Pad->TxtUnlockPrice_->GetEntity().ActiveSelf());
    EXPECT_EQ(zones[2].Pad->TxtUnlockPrice_->Text(), PriceText(1500));
    // Level 2 frees zone 2 alone; zone 3 keeps its lock until level 3.
    EXPECT_TRUE(zones[3].Pad->ObjLock_->ActiveSelf());
    DataManager::Player().LevelStar_ = 3;
    ProductZoneController::UpdateStarLevel();
    EXPECT_FALSE(zones[3].Pad->ObjLock_->ActiveSelf());
    EXPECT_EQ(zones[3].Pad->TxtUnlockPrice_->Text(), PriceText(15000));
}

TEST_F(EnemyZoneUnlockTest, ANothingLeftToPayShowsFreeAndOpensAtTheFirstCheck) {
    // A remaining price of zero, stored before the build, so the pad meets it at its first check.
    PlayerData::CurrentLevelUpdateData().ReduceZone1UnlockMoney(0);
    BuildFarm(1);
    EXPECT_EQ(Pad().TxtUnlockPrice_->Text(), std::string(kPriceIcon) + "\nFree");
    EXPECT_TRUE(Zone().OnActive());
    EXPECT_FALSE(PadEntity().ActiveSelf());
    // A hidden pad's check does nothing: later star-level updates leave the zone open whatever
    // the record says.
    const int checks = Pad().CheckCount();
    // Puts a price back on the record. A check that acted on it would close the zone or bring the
    // pad back.
    PlayerData::CurrentLevelUpdateData().ReduceZone1UnlockMoney(50);
    ProductZoneController::UpdateStarLevel();
    // The check was called, as the counter shows, but it returned without changing anything.
    EXPECT_EQ(Pad().CheckCount(), checks + 1);
    EXPECT_TRUE(Zone().OnActive());
    EXPECT_FALSE(PadEntity().ActiveSelf());
}

TEST_F(EnemyZoneUnlockTest, DuringTheTutorialOnlyTheTutorialPadWorksAndOnlyAtStepThree) {
    PlayerData::SetOnTutorial(0);
    FarmZoneRig::Options options;
    options.IsTutorial = true;
    BuildFarm(1, options);
    FarmZoneRig::Zone other =
        FarmZoneRig::Build(W(), W().ActiveScene(), 2, {10, 10, 0}, kZoneSize, {10, 0, 0});
    // Zone 2 would be locked at level 1. Raising the level makes the tutorial the reason its pad
    // is off.
    DataManager::Player().LevelStar_ = 2;
    world.Tick();
    PlayerData::SetMoney(5000);
    tutorial->SetCurrentStep(2);
    // The collider does not follow the tutorial step at once; 0.6 s gives the pad time to notice
    // the change.
    TickSeconds(0.6);
    EXPECT_FALSE(Pad().Collider_->Enabled());
    EXPECT_EQ(PayFor(40), 0);
    StepOff();

    tutorial->SetCurrentStep(3);
    TickSeconds(0.6);
    EXPECT_TRUE(Pad().Collider_->Enabled());
    EXPECT_FALSE(other.Pad->Collider_->Enabled()) << "only the tutorial's pad works";
    // The tutorial zone also costs fifteen instalments, and the second argument stops the run at
    // the last one.
    EXPECT_EQ(PayFor(100, 15), 15);
    EXPECT_TRUE(Zone().OnActive());
    // Opening the tutorial zone locks the camera and the joystick. Both flags are static, so they
    // belong to no single object.
    EXPECT_TRUE(CameraFollow2D::OnLock_);
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_);
    // Checked before any time passes, to show that the step does not move on together with the
    // unlock.
    EXPECT_EQ(tutorial->CurrentStep(), 3);
    TickSeconds(0.55);
    EXPECT_EQ(tutorial->CurrentStep(), 4) << "the tutorial moves on half a second after the unlock";
    EXPECT_EQ(analytics->Count("LEVEL_COMPLETE"), 1);
    EXPECT_EQ(Prefs().GetString(Constant::Pre_PlayerData, ""), "") << "nothing is saved during the tutorial";

    // Once the tutorial is over, every pad works.
    PlayerData::SetOnTutorial(1);
    // The other pad is switched on the same way, some time after the flag changes and with no call
    // from the test.
    TickSeconds(0.6);
    EXPECT_TRUE(other.Pad->Collider_->Enabled());
}

}  // namespace
}  // namespace quill

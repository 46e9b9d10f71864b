/*
 * Puts a player on a hire pad and checks when the pad shows its visual, takes its price and calls
 * the hire callback. Two lambdas stand in for the staff line: one reads lineOpen, the other counts
 * into hires, so a test steers the offer and reads the outcome from plain fields. Balances and the
 * tutorial flag live in PlayerData, outside the pad, so a test sets those it relies on before it
 * steps on.
 */
#include "game/guests/StaffHirePad.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/core/PlayerData.h"
#include "tests/game/factory/FactoryAreaFixture.h"

namespace quill::test {
namespace {

class StaffHirePadTest : public FactoryAreaFixture {
  protected:
    StaffHirePadTest() {
        engine::Entity& e = W().CreateEntity("HirePad");
        // Kept inactive while the fields below are filled, so the pad first becomes active with
        // its visual, price and callbacks in place.
        e.SetActive(false);
        e.GetTransform().SetPosition({5, 5, 0});
        e.AddComponent<engine::BoxCollider>(engine::Vec2(1, 1)).SetTrigger(true);
        pad = &e.AddComponent<StaffHirePad>();
        pad->Visual_ = &e.CreateChild("Visual");
        pad->Price_ = 300;
        pad->Offered_ = [this] { return lineOpen; };
        pad->Hire_ = [this] { ++hires; };
        e.SetActive(true);
        world.Tick();
    }
    bool Shown() const { return pad->Visual_->ActiveSelf(); }

    StaffHirePad* pad = nullptr;
    bool lineOpen = false;
    int hires = 0;
};

TEST_F(StaffHirePadTest, ShowsOnlyOnceOfferedAndHiresAChefWhoStaysWithTheMoney) {
    PlayerData::SetMoney(1000);
    EXPECT_FALSE(Shown());
    StepOn(pad->GetEntity());
    TickSeconds(1);
    EXPECT_EQ(hires, 0) << "not offered: the line is closed";
    lineOpen = true;
    StepPhysics();
    EXPECT_TRUE(Shown());
    StepPhysics(20);  // 0.4 s: still standing
    EXPECT_EQ(hires, 0);
    // The second spent on the closed pad did not count. Since the offer opened the player has
    // stood about 0.4 s, and this brings it to about 0.6 s, which is enough; 1000 - 300 leaves
    // 700.
    TickSeconds(0.2);
    EXPECT_EQ(hires, 1);
    EXPECT_EQ(PlayerData::Money(), 700);
    EXPECT_FALSE(Shown());
    TickSeconds(2);
    EXPECT_EQ(hires, 1) << "hired once";
}

TEST_F(StaffHirePadTest, WalkingAcrossHiresNobody) {
    PlayerData::SetMoney(1000);
    lineOpen = true;
    StepOn(pad->GetEntity());
    // Ten steps of 0.02 s are 0.2 s, too short to hire; the second after stepping off shows that
    // the wait does not run on without the player.
    StepPhysics(10);
    StepOff();
    TickSeconds(1);
    EXPECT_EQ(hires, 0);
    EXPECT_EQ(PlayerData::Money(), 1000);
}

TEST_F(StaffHirePadTest, WithoutTheMeansNothingIsPaidOrHired) {
    for (auto currency : {GameEnum::ResourceType::Money, GameEnum::ResourceType::Diamond}) {
        pad->Currency_ = currency;
        // The tested currency is one short of the price of 300 and the other is plentiful, so
        // charging the wrong one would hire here.
        PlayerData::SetMoney(currency == GameEnum::ResourceType::Money ? 299 : 5000);
        PlayerData::SetDiamond(currency == GameEnum::ResourceType::Diamond ? 299 : 5000);
        lineOpen = true;
        StepOn(pad->GetEntity());
        TickSeconds(1);
        EXPECT_EQ(hires, 0);
        EXPECT_EQ(currency == GameEnum::ResourceType::Money ? PlayerData::Money() : PlayerData::Diamond(),
                  299);
        EXPECT_TRUE(Shown());
        StepOff();
    }
    // The loop leaves Diamond as the currency with a balance of 299, so a price of 10 ends at 289.
    pad->Price_ = 10;
    StepOn(pad->GetEntity());
    TickSeconds(1);
    EXPECT_EQ(hires, 1);
    EXPECT_FLOAT_EQ(PlayerData::Diamond(), 289);
}

TEST_F(StaffHirePadTest, StaysHiddenDuringTheTutorialAndOnceHired) {
    lineOpen = true;
    // The offer is open throughout, so only this flag differs between the hidden and the shown
    // case: 0 hides the pad, 1 lets it show.
    PlayerData::SetOnTutorial(0);
    StepPhysics();
    EXPECT_FALSE(Shown());
    PlayerData::SetOnTutorial(1);
    StepPhysics();
    EXPECT_TRUE(Shown());
    pad->SetHired();
    StepPhysics();
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace quill::test

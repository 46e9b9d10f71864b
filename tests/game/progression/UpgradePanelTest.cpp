/*
 * Buys upgrades through the machine and desk panels and checks prices, colours, texts, sounds and
 * saving. A test sets balances and levels first, then opens the panel, because the labels are
 * filled from the record as it stands. Taps go through the real input path, so a button has to be
 * visible to be pressed. A purchase takes the price, raises one level in the record and refreshes
 * the labels, while the save waits until the panel's closing animation ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiLabel.h"
#include "game/core/DataManager.h"
#include "game/core/LevelConfig.h"
#include "game/progression/BlenderPanelController.h"
#include "game/progression/DeskPanelController.h"
#include "game/progression/PanelText.h"
#include "tests/game/progression/PanelFixture.h"

namespace quill::test {
namespace {

// Machine 1 keeps its levels in slot 0 of the record's arrays. Its current and next values follow
// those levels, so the same call gives another price after a purchase.
const FunctionalAreaConfig& Jelly() {
    return DataManager::CurrentLeveConfig().Machine(1);
}

class UpgradePanelTest : public PanelFixture {
  protected:
    BlenderPanelController& Machine() { return *panels.machine.Panel; }
    DeskPanelController& Desk() { return *panels.desk.Panel; }
    void OpenMachine() {
        BlenderPanelController::Open(Machine(), &Jelly());
        world.TickSeconds(0.5);
    }
};

TEST_F(UpgradePanelTest, MoneyEqualToTheIncomePriceBuysThoughItsPriceWasRedWhileTheDeskShowsThatCaseWhite) {
    // Stored before the purchase, because the current price moves on with the level.
    const double price = Jelly().CurrentIncomePrice();
    PlayerData::SetMoney(price);
    OpenMachine();
    EXPECT_EQ(TextOf(Machine().TxtMoneyToUpPrice_), PanelText::kMoney + PanelText::Gold(price));
    // Equality is the edge case: the machine panel paints it red although the purchase goes
    // through and leaves 0, whereas the desk panel further down paints it white.
    EXPECT_EQ(Machine().TxtMoneyToUpPrice_->Colour(), PanelText::TooDear());

    Tap(panels.machine.BtnUpPrice);
    EXPECT_EQ(Record().BlenderLevelIncome_[0], 1);
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(TextOf(Machine().TxtLevel_), "Level 1");

    const double deskPrice = DataManager::CurrentLeveConfig().PayOffConfig().UpProcessDurationPrice();
    PlayerData::SetMoney(deskPrice);
    Open(Desk());
    EXPECT_EQ(Desk().TxtMoneyToUpPaytime_->Colour(), PanelText::Affordable());
    Tap(panels.desk.BtnUpPaymentTime);
    EXPECT_EQ(Record().PayOffDurationLevel_, 1);
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 0);
}

TEST_F(UpgradePanelTest, TooLittleMoneyOrDiamondsShowsANoticeAndBuysNothing) {
    // One below the price, the nearest whole amount that must be refused.
    PlayerData::SetMoney(Jelly().CurrentIncomePrice() - 1);
    PlayerData::SetDiamond(0);
    OpenMachine();
    Tap(panels.machine.BtnUpPrice);
    // Both refusals write to the same notice label, so this text is read before the second tap
    // replaces it.
    EXPECT_EQ(zone->TxtNoti_->Text(), "Not Enough Money");
    Tap(panels.machine.BtnUpProductionTime);
    EXPECT_EQ(zone->TxtNoti_->Text(), "Not Enough Diamond");
    EXPECT_EQ(Record().BlenderLevelIncome_[0], 0);
    EXPECT_EQ(Record().BlenderLevelDuration_[0], 0);
}

TEST_F(UpgradePanelTest, ASuccessfulUpgradePlaysTheUpgradeSoundTwiceAndShowsTheNextRow) {
    PlayerData::SetMoney(1e6);
    PlayerData::SetDiamond(100);
    OpenMachine();
    // Only the difference counts, so sounds played before the tap do not matter.
    const int before = Played(GameEnum::UISoundType::UpgradeSound);
    Tap(panels.machine.BtnUpProductionTime);
    EXPECT_EQ(Played(GameEnum::UISoundType::UpgradeSound), before + 2);
    EXPECT_EQ(Record().BlenderLevelDuration_[0], 1);
    // The price stands in the row being bought: going from level 0 to 1 costs what row 1 says.
    EXPECT_FLOAT_EQ(PlayerData::Diamond(), 100 - static_cast<float>(Jelly().ListProductUpgrade_[1].Price_));
    // Read after the tap, so this is already the duration of level 1 and the label must have been
    // refreshed to show it.
    const std::string current = PanelText::Seconds(Jelly().CurrentDuration());
    EXPECT_EQ(TextOf(Machine().TxtCurProductionTime_), current);
    EXPECT_EQ(TextOf(Machine().TxtNextProductionTime_), PanelText::kClock + current + PanelText::kArrow +
                                                            PanelText::Seconds(Jelly().NextDuration()) +
                                                            "</color>");
    EXPECT_EQ(TextOf(Machine().TxtNextPrice_), std::string("<color=#FDAF2F>") +
                                                   TextOf(Machine().TxtCurPrice_) + PanelText::kArrow +
                                                   PanelText::Gold(Jelly().NextIncome()) + "</color>");
    // The fixture creates this effect inactive, so only the purchase can have switched it on.
    EXPECT_TRUE(zone->UpgradeDiamond_->ActiveSelf());
}

TEST_F(UpgradePanelTest, ANextRowPricedMinusOneHidesTheButtonAndShowsTheCurrentValueInOrangeWithoutArrow) {
    // The shipped jelly track's row 9 and the desk's process row 6 cannot be bought.
    Record().BlenderLevelIncome_[0] = 8;
    // The desk is at process level 5, so the next row is 6, which is priced -1; in the same way
    // jelly income at level 8 looks at row 9.
    Record().PayOffDurationLevel_ = 5;
    // With two cashiers there is no further one to hire, so the hire button hides and the label
    // shows a plain 2.
    Record().PayOffStaffLevel_ = 2;
    OpenMachine();
    EXPECT_FALSE(panels.machine.BtnUpPrice->ActiveSelf());
    EXPECT_EQ(TextOf(Machine().TxtNextPrice_),
              "<color=#FDAF2F>" + TextOf(Machine().TxtCurPrice_) + "</color>");

    Open(Desk());
    EXPECT_FALSE(panels.desk.BtnUpPaymentTime->ActiveSelf());
    EXPECT_EQ(TextOf(Desk().TxtNextPaymentTime_), PanelText::kClock + TextOf(Desk().TxtCurPaymentTime_));
    EXPECT_FALSE(panels.desk.HireButton->ActiveSelf());
    EXPECT_EQ(TextOf(Desk().TxtNextCashierAmount_), "<color=#FDAF2F>2</color>");
    // The desk's title follows the process level, 5, and not the number of cashiers, 2.
    EXPECT_EQ(TextOf(Desk().TxtLevel_), "Level 5");
}

TEST_F(UpgradePanelTest, HiringACashierPaysDiamondsInPlainNumbers) {
    // Exactly the price of the first cashier: an equal balance counts as affordable and ends at 0.
    PlayerData::SetDiamond(10);
    Open(Desk());
    EXPECT_EQ(TextOf(Desk().TxtMoneyToUpCashierCount_), std::string(PanelText::kDiamond) + "10");
    EXPECT_EQ(Desk().TxtMoneyToUpCashierCount_->Colour(), PanelText::Affordable());
    EXPECT_EQ(TextOf(Desk().TxtNextCashierAmount_),
              std::string("<color=#FDAF2F>0") + PanelText::kArrow + "1</color>");
    Tap(panels.desk.HireButton);
    EXPECT_EQ(Record().PayOffStaffLevel_, 1);
    EXPECT_FLOAT_EQ(PlayerData::Diamond(), 0);
    EXPECT_EQ(TextOf(Desk().TxtCashierAmount_), "1");
}

TEST_F(UpgradePanelTest, ClosingSavesOnlyWhenTheCloseAnimationEnds) {
    OpenMachine();
    EXPECT_EQ(Played(GameEnum::UISoundType::CloseButton), 1) << "the end of the opening";
    // Changes the live data without saving, so the stored record differs and a save becomes
    // visible.
    PlayerData::SetMoney(1234);
    const std::string before = Stored();
    Tap(panels.machine.BtnClose);
    EXPECT_TRUE(Machine().OnHide());
    EXPECT_FALSE(Machine().IsShown());
    EXPECT_TRUE(Machine().GetEntity().ActiveSelf()) << "still closing";
    // The tap has used two frames and the animation is still running, so the stored record must be
    // the old one.
    EXPECT_EQ(Stored(), before);
    world.TickSeconds(0.3);
    EXPECT_FALSE(Machine().GetEntity().ActiveSelf());
    EXPECT_NE(Stored(), before);
    EXPECT_EQ(Stored(), PlayerData::SerializePlayerData());
}

TEST_F(UpgradePanelTest, AClosingPanelShownAgainOpensInsteadOfVanishing) {
    OpenMachine();
    Machine().DoClose();
    // A single tick starts the closing but does not finish it, which is the state in which the
    // panel is opened again.
    world.Tick();
    BlenderPanelController::Open(Machine(), &Jelly());
    EXPECT_TRUE(Machine().IsShown());
    // A close is over within 0.3 s, so an end of the old closing that was still pending would have
    // hidden the panel by now.
    world.TickSeconds(0.5);
    EXPECT_TRUE(Machine().IsShown());
    EXPECT_TRUE(Machine().GetEntity().ActiveSelf());
}

TEST_F(UpgradePanelTest, CloseOnAHiddenPanelDoesNothing) {
    const std::string before = Stored();
    // Makes the live data differ from the stored record, so an unwanted save by the hidden panel
    // would show up.
    PlayerData::SetMoney(777);
    panels.tasks.Panel->MakeClose();
    EXPECT_FALSE(panels.tasks.Panel->OnHide());
    EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace quill::test

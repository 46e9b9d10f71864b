/*
 * Opens the bonus popup with a chosen amount and checks its two ways out: watching pays the bonus,
 * closing pays nothing. Amount and badge time are static fields of the product zone, so they
 * outlive a popup and OpenWith sets them each time.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiLabel.h"
#include "game/progression/PanelText.h"
#include "game/progression/PopupBonusController.h"
#include "tests/game/progression/PanelFixture.h"

namespace quill::test {
namespace {

class PopupBonusTest : public PanelFixture {
  protected:
    PopupBonusController& Popup() { return *panels.bonus.Popup; }
    void OpenWith(double bonus) {
        ProductZoneController::BonusMoney_ = bonus;
        // Any time other than 0 would do: the tests look for the reset to 0.
        ProductZoneController::BonusTimeCount_ = 30;
        // The badge is switched on by hand so that its hiding after the reward is a real change.
        zone->Txt_BonusMoney_->Node().Parent()->SetActive(true);
        Popup().Show();
        world.TickSeconds(0.5);
    }
};

TEST_F(PopupBonusTest, WatchingPaysTheBonusOnceHidesTheBadgeAndThePopup) {
    PlayerData::SetMoney(100);
    OpenWith(1500);
    EXPECT_EQ(Popup().TxtMoneyPopup_->Text(), std::string(PanelText::kMoney) + "1.5a");
    analytics->Clear();
    Tap(panels.bonus.BtnWatch);
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 1600);
    EXPECT_EQ(analytics->Count("SHOW_REWARD_BONUS_MONEY"), 1);
    EXPECT_EQ(Played(GameEnum::UISoundType::RewardSound), 1);
    EXPECT_FALSE(zone->Txt_BonusMoney_->Node().Parent()->ActiveSelf());
    EXPECT_FLOAT_EQ(ProductZoneController::BonusTimeCount_, 0);
    // The button is still active while the popup closes, so a second press can arrive; the balance
    // must stay at 100 + 1500 = 1600.
    Tap(panels.bonus.BtnWatch);  // while it hides
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 1600);
    world.TickSeconds(0.3);
    EXPECT_FALSE(Popup().GetEntity().ActiveSelf());
}

TEST_F(PopupBonusTest, ClosingRestartsTheBadgeTimeAndPaysNothing) {
    PlayerData::SetMoney(100);
    // An amount of 0 is shown as "Free" instead of a number.
    OpenWith(0);
    EXPECT_EQ(Popup().TxtMoneyPopup_->Text(), std::string(PanelText::kMoney) + "Free");
    Tap(panels.bonus.BtnClose);
    EXPECT_FLOAT_EQ(ProductZoneController::BonusTimeCount_, 0);
    world.TickSeconds(0.3);
    EXPECT_FALSE(Popup().GetEntity().ActiveSelf());
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 100);
}

}  // namespace
}  // namespace quill::test

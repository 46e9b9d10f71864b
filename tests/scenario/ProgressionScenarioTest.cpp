// A returning player's road to the second production line, played as a person plays it: the chef
// is steered with the on-screen joystick and every panel is worked with taps on the screen. The
// chef earns money at the desk, buys the jelly machine's income upgrades on its upgrade pad until
// two star-task milestones are reached, claims their stars on the task panel (each star flies to
// the HUD), buys the desk's serving time to two more milestones, hires a cashier with diamonds and
// claims the last two stars: star level 2 offers line 2's machine pad and farm zone, and the
// cashier serves the next guest while the chef is away.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/core/DataManager.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GM.h"
#include "game/core/LevelConfig.h"
#include "game/core/PayOffConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerUpgradeFunctionality.h"
#include "game/guests/PayOffController.h"
#include "game/guests/PayOffUpgradeArea.h"
#include "game/progression/BlenderPanelController.h"
#include "game/progression/DeskPanelController.h"
#include "game/progression/PopupBonusController.h"
#include "game/progression/TaskPanelController.h"
#include "game/ui/SettingsDialog.h"
#include "tests/scenario/GameplayFixture.h"
#include "tests/scenario/PlaythroughBot.h"
#include "tests/scenario/ScenarioPlaces.h"

namespace quill::test {
namespace {

using engine::Vec2;

constexpr Vec2 kScreen{540, 960};
/// About four minutes of game time for the whole road.
constexpr int kFrameBudget = 70 * 240;

class ProgressionScenarioTest : public GameplayFixture {
  protected:
    void SetUp() override {
        // A player past the tutorial, line 1 open, with savings and the diamonds of the tutorial.
        FirstLinePaid();
        PlayerData::SetMoney(700);
        PlayerData::SetDiamond(20);
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        objects = Build();
        bot.Attach(objects.Chef->GetEntity());
        ASSERT_TRUE(bot.WaitFor([] { return !ProductZoneController::OnStartPhase_; }, 10, "the opening"));
    }

    LevelUpgradeData& Record() { return PlayerData::CurrentLevelUpdateData(); }

    /// A finger on the screen: pressed in one frame, lifted in the next, as the app feeds a tap.
    void Tap(const engine::UiRect& node) {
        const Vec2 at = node.ScreenRect().Center();
        bot.Input().PushPointer({7, engine::PointerEvent::Phase::Down, at});
        bot.Frame();
        bot.Input().PushPointer({7, engine::PointerEvent::Phase::Up, at});
        bot.Frame();
    }
    /// A node of the canvas on `entityName`, by its path from the canvas's root.
    engine::UiRect* Node(const char* entityName, const std::string& path) {
        for (engine::UiCanvasComponent* canvas : world->FindAll<engine::UiCanvasComponent>())
            if (canvas->GetEntity().Name() == entityName) return canvas->Canvas().Root().Find(path);
        return nullptr;
    }
    int StarsInFlight() {
        int n = 0;
        for (engine::SpriteRenderer* sprite : world->FindAll<engine::SpriteRenderer>())
            if (sprite->GetEntity().Name() == "Star" && !sprite->GetEntity().IsDestroyRequested()) ++n;
        return n;
    }
    engine::UiRect& TaskBar() {
        engine::UiRect* bar = Node("HUD", "SafeArea/Top/RewardBar");
        EXPECT_NE(bar, nullptr);
        return *bar;
    }

    /// Opens the task panel from the HUD and claims the row's stars while it offers a claim; every
    /// star flies from the row to the HUD's star icon, which counts it when it arrives.
    void ClaimAll(size_t row) {
        TaskPanelController& tasks = *objects.Panels.tasks.Panel;
        if (!tasks.IsShown()) Tap(TaskBar());
        ASSERT_TRUE(bot.WaitFor([&] { return tasks.IsShown(); }, 2, "the task panel"));
        ASSERT_TRUE(bot.Idle(0.4));  // the panel's show animation
        engine::UiRect& claim = *objects.Panels.tasks.Rows[row].BtnComplete;
        while (claim.ActiveInHierarchy()) {
            const int starsBefore = PlayerData::Star() + 4 * PlayerData::LevelStar();
            Tap(claim);
            ASSERT_EQ(PlayerData::Star() + 4 * PlayerData::LevelStar(), starsBefore + 1);
            ASSERT_EQ(StarsInFlight(), 1) << "a reward star is in flight";
            // It turns, rests half a second and lands on the icon: the HUD shows the new count.
            ASSERT_TRUE(bot.WaitFor([&] { return StarsInFlight() == 0; }, 5, "the star's flight"));
            EXPECT_EQ(objects.Zone->Txt_Star_->Text(), std::to_string(PlayerData::Star()) + "/4");
        }
        Tap(*objects.Panels.tasks.BtnClose);
        ASSERT_TRUE(
            bot.WaitFor([&] { return !tasks.GetEntity().ActiveSelf(); }, 2, "the task panel to close"));
    }

    /// The chef goes back to the desk's counter until money lands on the pile, then picks it up.
    void EarnAtTheDesk() {
        const double before = PlayerData::Money();
        ASSERT_TRUE(bot.WalkTo(AreaOf(*objects.Desk), 0.4f, "the desk's counter"));
        ASSERT_TRUE(bot.WaitFor([&] { return objects.MoneyPile->Amount() >= 2; }, 90, "money on the pile"));
        ASSERT_TRUE(bot.WalkTo(AreaOf(*objects.MoneyPile), 0.3f, "the money pile"));
        ASSERT_TRUE(
            bot.WaitFor([&] { return objects.MoneyPile->Amount() == 0 && PlayerData::Money() > before; }, 10,
                        "the pile collected"));
    }

    PlaythroughBot bot{world, kFrameBudget};
    GameplaySceneObjects objects;
};

TEST_F(ProgressionScenarioTest, UpgradesAndStarTasksOpenTheSecondLineAndACashierServes) {
    ProductZoneController& zone = *objects.Zone;
    const FunctionalAreaConfig& jelly = DataManager::CurrentLeveConfig().Machine(1);
    ShelfController& shelf = *objects.Lines[0].Shelf;

    // Back from the farm with a dozen jelly cakes: the chef stocks the shelf and earns at the desk.
    objects.Chef->CollectedProducts()[1] = 12;
    objects.Chef->UpdateSlot();
    objects.Chef->UpdateInventory();
    ASSERT_TRUE(bot.WalkTo(AreaOf(shelf), 0.4f, "the jelly shelf"));
    ASSERT_TRUE(
        bot.WaitFor([&] { return objects.Chef->CollectedProducts()[1] == 0; }, 10, "the shelf stocked"));
    EarnAtTheDesk();

    // The machine's upgrade pad opens its panel; two income upgrades reach two milestones.
    BlenderPanelController& machinePanel = *objects.Panels.machine.Panel;
    ASSERT_TRUE(bot.WalkTo(At(*objects.Lines[0].UpgradePad), 0.3f, "the jelly upgrade pad"));
    ASSERT_TRUE(bot.WaitFor([&] { return machinePanel.IsShown(); }, 2, "the machine panel"));
    ASSERT_TRUE(bot.Idle(0.4));
    while (Record().Blender1TaskCount_ < 2) {
        const int level = Record().BlenderLevelIncome_[0];
        ASSERT_GE(PlayerData::Money(), jelly.CurrentIncomePrice())
            << "savings for income level " << level + 1;
        Tap(*objects.Panels.machine.BtnUpPrice);
        ASSERT_EQ(Record().BlenderLevelIncome_[0], level + 1) << "the tap bought the upgrade";
    }
    // A star waits: the HUD's task bar says so.
    EXPECT_TRUE(Node("HUD", "SafeArea/Top/RewardBar/Noti")->ActiveSelf());
    ASSERT_TRUE(bot.WalkTo(At(*objects.Lines[0].Shelf), 0.5f, "away from the pad"));
    ASSERT_TRUE(
        bot.WaitFor([&] { return !machinePanel.GetEntity().ActiveSelf(); }, 2, "the machine panel to close"));

    ClaimAll(1);
    EXPECT_EQ(Record().Blender1TaskStar_, 2);
    EXPECT_EQ(PlayerData::Star(), 2);
    EXPECT_EQ(PlayerData::LevelStar(), 1);

    // The desk's upgrade pad: two serving-time upgrades for money, one cashier for diamonds.
    DeskPanelController& deskPanel = *objects.Panels.desk.Panel;
    ASSERT_TRUE(bot.WalkTo(AreaOf(*objects.DeskUpgradeArea), 0.3f, "the desk's upgrade pad"));
    ASSERT_TRUE(bot.WaitFor([&] { return deskPanel.IsShown(); }, 2, "the desk panel"));
    ASSERT_TRUE(bot.Idle(0.4));
    while (Record().PayOffTaskCount_ < 2) {
        const int level = Record().PayOffDurationLevel_;
        Tap(*objects.Panels.desk.BtnUpPaymentTime);
        ASSERT_EQ(Record().PayOffDurationLevel_, level + 1)
            << "the tap bought serving-time level " << level + 1;
    }
    const float diamonds = PlayerData::Diamond();
    Tap(*objects.Panels.desk.HireButton);
    EXPECT_EQ(objects.Desk->CurrentStaffAmount(), 1);
    EXPECT_EQ(Record().PayOffStaffLevel_, 1);
    EXPECT_LT(PlayerData::Diamond(), diamonds);
    ASSERT_TRUE(bot.WalkTo(AreaOf(*objects.MoneyPile), 0.5f, "away from the pad"));
    ASSERT_TRUE(
        bot.WaitFor([&] { return !deskPanel.GetEntity().ActiveSelf(); }, 2, "the desk panel to close"));

    // Four stars in all make star level 2, which offers line 2's machine pad and farm zone.
    BlenderUnlockZone& caramelPad = *objects.Lines[1].UnlockZone;
    EXPECT_FALSE(caramelPad.IsAvailable());
    ClaimAll(0);
    EXPECT_EQ(PlayerData::LevelStar(), 2);
    EXPECT_EQ(PlayerData::Star(), 0);
    EXPECT_EQ(zone.Txt_Level_->Text(), "2");
    EXPECT_TRUE(caramelPad.IsAvailable());
    ASSERT_NE(zone.ZoneFarmCaramel_, nullptr);
    ASSERT_NE(zone.ZoneFarmCaramel_->ObjLock_, nullptr);
    EXPECT_FALSE(zone.ZoneFarmCaramel_->ObjLock_->ActiveSelf()) << "the caramel farm's pad shows its price";

    // Away from the desk, the cashier serves the next guest: money lands on the pile.
    ASSERT_TRUE(bot.WalkTo(AreaOf(shelf), 0.4f, "the jelly shelf"));
    ASSERT_FALSE(objects.Desk->ChefInside());
    const int bundles = objects.MoneyPile->Amount();
    ASSERT_TRUE(bot.WaitFor([&] { return objects.MoneyPile->Amount() > bundles; }, 90,
                            "the cashier to serve a guest"));
    EXPECT_FALSE(objects.Desk->ChefInside());

    // The star bar opens the task panel as well (the task bar hides once every task is at its
    // last milestone, stars or not).
    Tap(*Node("HUD", "SafeArea/Top/StarBar"));
    EXPECT_TRUE(bot.WaitFor([&] { return objects.Panels.tasks.Panel->IsShown(); }, 2, "the task panel"));
}

TEST_F(ProgressionScenarioTest, TheGearOpensTheSettingsWhoseSwitchesMuteTheGame) {
    Tap(*Node("HUD", "SafeArea/Right/BtnSettings"));
    ASSERT_NE(objects.Settings, nullptr);
    ASSERT_TRUE(bot.WaitFor([&] { return objects.Settings->IsOpen(); }, 1, "the settings dialog"));
    ASSERT_TRUE(bot.Idle(0.4));
    ASSERT_FALSE(GM::IsBackGroundMute());
    ASSERT_NE(objects.Settings->ToggleMusic_, nullptr);
    Tap(objects.Settings->ToggleMusic_->Node());
    EXPECT_TRUE(GM::IsBackGroundMute());
    EXPECT_FALSE(objects.Settings->ToggleMusic_->IsOn());
}

TEST_F(ProgressionScenarioTest, TheBonusBadgeOpensThePopupThatPaysTheOfferAfterTheAdvert) {
    // Two minutes in, the badge offers the bonus; a tap opens the popup, "watch" pays it.
    engine::UiRect& badge = *Node("HUD", "SafeArea/Right/BonusBadge");
    ASSERT_TRUE(bot.WaitFor([&] { return badge.ActiveInHierarchy(); }, 125, "the bonus badge"));
    const double offer = ProductZoneController::BonusMoney_;
    ASSERT_GT(offer, 0);
    Tap(badge);
    PopupBonusController& popup = *objects.Panels.bonus.Popup;
    ASSERT_TRUE(bot.WaitFor([&] { return popup.GetEntity().ActiveSelf(); }, 1, "the bonus popup"));
    ASSERT_TRUE(bot.Idle(0.4));
    const double money = PlayerData::Money();
    Tap(*objects.Panels.bonus.BtnWatch);
    ASSERT_TRUE(bot.WaitFor([&] { return PlayerData::Money() >= money + offer; }, 2, "the bonus paid"));
    EXPECT_DOUBLE_EQ(PlayerData::Money(), money + offer);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(analytics->Count("SHOW_REWARD_BONUS_MONEY"), 1);
    ASSERT_TRUE(bot.WaitFor([&] { return !popup.GetEntity().ActiveSelf(); }, 2, "the popup to hide"));
}

}  // namespace
}  // namespace quill::test

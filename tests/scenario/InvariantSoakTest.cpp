// The shipped level at star level 3 with all three lines open and every member of staff hired,
// run for a few minutes of game time with the run checker after every frame (it checks once a
// game second): the chef, steered through the joystick, pays the first farm zone open, fights
// in it until its bag is full and the drops pile up, carries the ingredients to the machine,
// collects the guests' money at the pile and stands at the cash desk while the staff keep all
// three lines going. Every invariant holds throughout: the money ledger agrees with the record,
// every ingredient and product is somewhere, the pools and the world stay within their caps.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/ui/UiSystem.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/core/DataManager.h"
#include "game/core/PlayerData.h"
#include "game/diagnostics/InvariantChecker.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/guests/PayOffController.h"
#include "tests/scenario/FarmingBot.h"
#include "tests/scenario/GameplayFixture.h"
#include "tests/scenario/PlaythroughBot.h"
#include "tests/scenario/ScenarioPlaces.h"

namespace quill::test {
namespace {

constexpr engine::Vec2 kScreen{540, 960};
/// Six minutes of game time at most.
constexpr int kFrameBudget = 70 * 360;

class InvariantSoakTest : public GameplayFixture {
  protected:
    void SetUp() override {
        PlayerData::SetOnTutorial(1);
        PlayerData& record = DataManager::Player();
        record.LevelStar_ = 3;
        LevelUpgradeData& level = PlayerData::CurrentLevelUpdateData();
        level.Blender1UnlockMoney_ = level.Blender2UnlockMoney_ = level.Blender3UnlockMoney_ = 0;
        // The first farm zone is left for the chef to pay open.
        level.Area2UnlockMoney_ = level.Area3UnlockMoney_ = 0;
        for (int line = 1; line <= 3; ++line) level.HireWaiter(line);
        level.HireAutoChef();
        level.PayOffStaffLevel_ = 1;
        PlayerData::SetMoney(60000);
        PlayerData::SetDiamond(50);
        world->Service<engine::UiSystem>().SetScreenSize(kScreen);
        objects = Build();
        bot.Attach(objects.Chef->GetEntity());
        bot.SetObserver([this] { Observe(); });
        ASSERT_TRUE(bot.WaitFor([] { return !ProductZoneController::OnStartPhase_; }, 3, "the opening"));
    }

    /// After every frame: the checker (once a game second), and the largest counts seen.
    void Observe() {
        if (violation.empty()) violation = checker.CheckEachSecond();
        mostEntities = std::max(mostEntities, world->EntityCount());
        mostComponents = std::max(mostComponents, world->ComponentCount());
        mostGuests = std::max(mostGuests, ProductZoneController::CurrentGuestAmount_);
        mostProducts = std::max(mostProducts, objects.Zone->PoolProduct().CountActive());
    }

    PlaythroughBot bot{world, kFrameBudget};
    FarmingBot farmer{bot};
    GameplaySceneObjects objects;
    InvariantChecker checker{world.Get()};
    std::string violation;
    std::size_t mostEntities = 0;
    std::size_t mostComponents = 0;
    std::size_t mostProducts = 0;
    int mostGuests = 0;
};

TEST_F(InvariantSoakTest, EveryInvariantHoldsWhileTheChefFarmsSellsAndTheStaffRunThreeLines) {
    ChefController& chef = *objects.Chef;
    EnemyZone& farm = *objects.Zone->ZoneEnemyJelly_;
    EnemyZoneUnlock& pad = *objects.Zone->ZoneFarmJelly_;

    // Paid open in instalments, then farmed until the bag is full and the drops gather.
    ASSERT_TRUE(bot.WalkTo(At(pad), 0.2f, "the farm's unlock pad"));
    ASSERT_TRUE(bot.WaitFor([&] { return farm.OnActive(); }, 5, "the farm zone to open"));
    ASSERT_TRUE(farmer.Enter(farm));
    ASSERT_TRUE(farmer.Farm(
        farm, [&] { return chef.MeetLimitSlot(); }, 90));
    const double fullAt = bot.GameSeconds();
    ASSERT_TRUE(farmer.Farm(
        farm, [&] { return bot.GameSeconds() >= fullAt + 15; }, 20));
    ASSERT_TRUE(farmer.Leave(farm));
    EXPECT_EQ(violation, "");

    // The load into the machine, the guests' money off the pile, then the desk for three minutes.
    ASSERT_TRUE(bot.WalkTo(At(*objects.Lines[0].IngredientPad), 0.2f, "the machine's ingredient pad"));
    ASSERT_TRUE(bot.WaitFor([&] { return chef.CollectedIngredients()[1] == 0; }, 15, "the ingredients in"));
    ASSERT_TRUE(bot.WalkTo(AreaOf(*objects.MoneyPile), 0.3f, "the money pile"));
    ASSERT_TRUE(bot.Idle(3));
    ASSERT_TRUE(bot.WalkTo(AreaOf(*objects.Desk), 0.3f, "the cash desk"));
    ASSERT_TRUE(bot.Idle(180));
    ASSERT_TRUE(bot.WalkTo(AreaOf(*objects.MoneyPile), 0.3f, "the money pile"));
    ASSERT_TRUE(bot.Idle(3));

    EXPECT_EQ(violation, "");
    EXPECT_EQ(checker.Check(), "");
    const MoneyLedger& book = PlayerData::Ledger();
    EXPECT_GT(book.Debits(LedgerCurrency::Money, LedgerReason::Unlock), 0);
    EXPECT_GT(book.Credits(LedgerCurrency::Money, LedgerReason::Sale), 0);
    for (int line = 1; line <= 3; ++line) {
        EXPECT_GT(ItemCensus::ConsumedCount(ItemKind::Product, line), 0) << "line " << line << " sold";
    }
    std::cout << "soak: at most " << mostEntities << " entities, " << mostComponents << " components, "
              << mostGuests << " guests, " << mostProducts << " products out; " << bot.GameSeconds()
              << " s of game time\n";
}

}  // namespace
}  // namespace quill::test

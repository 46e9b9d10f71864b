/*
 * Runs a product zone in a simulated world and checks its callback lists, guest spawning, shelf
 * choice, texts, star flight and bonus offers. The hub is built first, then the zone; for the main
 * fixture one tick then starts the level. Guest counters, callback lists and player data are
 * static, so tests set and read them without going through the zone instance. The machines start
 * closed, and nothing spawns until a test opens a line. Many waits end just before or just after a
 * limit, so changing one usually means recalculating the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/DataManager.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/guests/GuestController.h"
#include "tests/game/factory/ProductZoneFixture.h"

namespace quill::test {
namespace {

class ProductZoneControllerTest : public ProductZoneFixture {
  protected:
    void SetUp() override {
        BuildHub(ShippedContent());
        BuildZone();
        world.Tick();  // first update: the level starts
    }

    uint64_t Steps() { return world->GetTime().FixedStepCount(); }
    void TickSteps(uint64_t steps) {
        // Waits for a step count and not a time, because a frame may run no step or several; hence
        // also the >= in the condition.
        const uint64_t end = Steps() + steps;
        world.TickUntil([&] { return Steps() >= end; });
    }
};

/// How often each callback list called a `ListCounter`; kept outside the component so that it
/// can still be read once the component is destroyed.
struct ListCounts {
    int frames = 0;
    int steps = 0;
    int seconds = 0;
};

/// Counts how often each callback list calls it.
class ListCounter : public engine::Component {
  public:
    // Must be set before the first callback, since the methods use it unchecked, and must point to
    // something that outlives the component.
    ListCounts* counts = nullptr;
    void Frame() { ++counts->frames; }
    void Step() { ++counts->steps; }
    void Second() { ++counts->seconds; }
};

TEST_F(ProductZoneControllerTest, CallbackListsRunEveryFrameEveryStepAndEveryRealSecond) {
    ListCounts counts;
    auto& counter = world->CreateEntity("Counter").AddComponent<ListCounter>();
    counter.counts = &counts;
    ProductZoneController::LoopAction_.Add(counter, &ListCounter::Frame);
    ProductZoneController::FixLoopAction_.Add(counter, &ListCounter::Step);
    ProductZoneController::OneSecLoopAction_.Add(counter, &ListCounter::Second);

    // Half speed: frames and physics steps follow game time, the one-second loop real time.
    world->GetTime().SetTimeScale(0.5f);
    const uint64_t stepsBefore = Steps();
    // Takes real seconds and returns the frames it ran. At half speed 2.05 s make 1.025 s of game
    // time, or 51.25 steps of 0.02 s, while the one-second list fires at 1 s and 2 s.
    const int frames = world.TickSeconds(2.05);
    EXPECT_EQ(counts.frames, frames);
    EXPECT_EQ(counts.steps, static_cast<int>(Steps() - stepsBefore));
    EXPECT_NEAR(counts.steps, 51, 1);  // 1.025 s of game time
    EXPECT_EQ(counts.seconds, 2);

    // A destroyed member is dropped, never called.
    counter.GetEntity().Destroy();
    // Long enough for the one-second list to come round again, so an entry still in it would have
    // raised the count to 3.
    world.TickSeconds(1.1);
    EXPECT_EQ(counts.seconds, 2);
    EXPECT_EQ(ProductZoneController::OneSecLoopAction_.Count(), 0);
}

TEST_F(ProductZoneControllerTest, SpawnPeriodFollowsServableThresholds) {
    struct Case {
        int openLines;  // lines 1..openLines are open
        int servable1, servable2, servable3;
        float factor;
    };
    // The rows sit on both sides of each threshold. One open line switches at 20 servable: 19
    // gives 1.0, 20 gives 0.2. Two lines switch at 30 for shelves 1 and 2 together: 29 gives 0.55,
    // 10 + 20 gives 0.1. Three lines do the same: 15 + 14 gives 0.4225, 15 + 15 gives 0.1. The 900
    // on shelf 3 changes neither of its rows.
    const Case cases[] = {
        {1, 19, 0, 0, 1.0f},       {1, 20, 0, 0, 0.2f},  {2, 29, 0, 0, 0.55f},  {2, 10, 20, 0, 0.1f},
        {3, 15, 14, 900, 0.4225f}, {3, 15, 15, 0, 0.1f}, {3, 30, 0, 900, 0.1f},
    };
    for (const Case& c : cases) {
        // Sets all three machines for every row, so none stays open or closed from the row before.
        for (int k = 1; k <= 3; ++k) {
            if (k <= c.openLines)
                blenders[k - 1]->DoActivateZone();
            else
                blenders[k - 1]->DoDeactivateZone();
        }
        Shelf(1).Servable_ = c.servable1;
        Shelf(2).Servable_ = c.servable2;
        Shelf(3).Servable_ = c.servable3;
        // Called directly, so no time has to pass; it works out the period from the counts set
        // just above.
        zone->SpawnGuest();
        EXPECT_FLOAT_EQ(zone->CurrentSpawnTime(), c.factor * zone->SpawnTime_)
            << c.openLines << " open, servable " << c.servable1 << "/" << c.servable2 << "/" << c.servable3;
    }
}

TEST_F(ProductZoneControllerTest, SpawningStartsOnTheFirstStepAfterAMachineOpens) {
    // One second of game time with all machines closed: the spawn timer must not build up, or the
    // step count after opening would prove nothing.
    TickSteps(50);
    EXPECT_EQ(ProductZoneController::GuestAmount_, 0);
    EXPECT_EQ(zone->TimeCount(), 0.0f);

    Open(1);
    const uint64_t opened = Steps();
    ASSERT_TRUE(world.TickUntil([] { return ProductZoneController::GuestAmount_ == 1; }));
    // The first guest does not wait out a period; it comes on the very next step.
    EXPECT_EQ(Steps() - opened, 1u);
    const double spawnedAt = world->GetTime().GameTime();
    EXPECT_EQ(ProductZoneController::CurrentGuestAmount_, 1);
    EXPECT_EQ(Shelf(1).GuestOnComing(), 1);
    // One open line with fewer than 20 servable has factor 1, so the period is the full 2 s.
    EXPECT_FLOAT_EQ(zone->CurrentSpawnTime(), 2.0f);

    // The guest appears in the spawn zone's patch; the next one comes one period (2 s) later.
    GuestController* guest = world->FindFirst<GuestController>();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->ProductID(), 1);
    EXPECT_GE(guest->RequireAmount(), 1);
    EXPECT_LE(guest->RequireAmount(), 3);
    EXPECT_NEAR(guest->GetTransform().Position().y, -4.0f, 0.6f);
    ASSERT_TRUE(world.TickUntil([] { return ProductZoneController::GuestAmount_ == 2; }, 400));
    EXPECT_NEAR(world->GetTime().GameTime() - spawnedAt, 2.0, 0.03);

    // The first walks the graph to the shelf and is served first.
    ASSERT_TRUE(world.TickUntil([&] { return Shelf(1).CurrentGuest() == guest; }, 700));
    const engine::Vec3 at = guest->GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f, 0.6f);
    EXPECT_NEAR(at.y, -2.0f, 0.6f);
    EXPECT_LT(world->GetTime().GameTime() - spawnedAt, 6.0);
}

TEST_F(ProductZoneControllerTest, FiftyOneGuestsAliveStopSpawningButThePeriodIsRecomputed) {
    // Sets the counter without creating guests. Spawning stops above 50, so 51 blocks it while 50
    // still lets one more in.
    ProductZoneController::CurrentGuestAmount_ = 51;
    Shelf(1).Servable_ = 20;
    Open(1);
    world.TickSeconds(1.0);
    EXPECT_EQ(ProductZoneController::GuestAmount_, 0);
    // 0.2 * 2 s. The second that has passed covers several such periods, so the missing guests are
    // due to the limit and not to the wait.
    EXPECT_FLOAT_EQ(zone->CurrentSpawnTime(), 0.4f);

    Shelf(1).Servable_ = 0;
    // The half second outlasts the 0.4 s period still running, so the next attempt has come and
    // worked out 2 s from the new count.
    world.TickSeconds(0.5);
    EXPECT_FLOAT_EQ(zone->CurrentSpawnTime(), 2.0f);
    EXPECT_EQ(ProductZoneController::GuestAmount_, 0);

    // One guest fewer alive: the next period spawns again.
    ProductZoneController::CurrentGuestAmount_ = 50;
    world.TickSeconds(2.1);
    EXPECT_EQ(ProductZoneController::GuestAmount_, 1);
    EXPECT_EQ(ProductZoneController::CurrentGuestAmount_, 51);
}

TEST_F(ProductZoneControllerTest, AShelfWithTenGuestsOnTheWayIsNeverChosen) {
    Open(1);
    Open(2);
    Shelf(1).SetGuestOnComing(10);
    // Choosing also books: each call raises the chosen shelf's count of guests on the way. Ten
    // calls therefore fill shelf 2, and the next one finds no shelf and returns null.
    for (int i = 0; i < 10; ++i) {
        GroupFunctinalArea* line = zone->ChooseArea();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->ShopArea(), &Shelf(2));
    }
    EXPECT_EQ(Shelf(2).GuestOnComing(), 10);
    EXPECT_EQ(zone->ChooseArea(), nullptr);
    EXPECT_EQ(Shelf(1).GuestOnComing(), 10);

    // With every open shelf at 10 a spawn is skipped, its period still set.
    Shelf(1).Servable_ = 25;
    zone->SpawnGuest();
    EXPECT_EQ(ProductZoneController::GuestAmount_, 0);
    EXPECT_FLOAT_EQ(zone->CurrentSpawnTime(), 0.55f * 2.0f);
}

TEST_F(ProductZoneControllerTest, StockTextsShowOnlyPositiveCounts) {
    // Only money is shortened, 1500 to 1.5a; gold and diamonds are written out.
    PlayerData::SetMoney(1500);
    PlayerData::SetGold(12.5f);
    PlayerData::SetDiamond(3);
    // The first map holds ingredients and the second products, both keyed by line: 1 is jelly, 2
    // caramel, 3 ice.
    ProductZoneController::UpdateInventory({{1, 0}, {2, 3}, {3, 0}}, {{1, 5}, {2, 0}, {3, 0}});
    EXPECT_EQ(zone->Txt_Money_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> 1.5a");
    EXPECT_EQ(zone->Txt_Gold_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_0\"> 12.5");
    EXPECT_EQ(zone->Txt_Diamond_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_1\"> 3");
    EXPECT_FALSE(zone->Txt_IngJelly_->Node().ActiveSelf());
    EXPECT_TRUE(zone->Txt_IngCaramel_->Node().ActiveSelf());
    EXPECT_EQ(zone->Txt_IngCaramel_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_5\"> 3");
    EXPECT_TRUE(zone->Txt_ProJelly_->Node().ActiveSelf());
    EXPECT_EQ(zone->Txt_ProJelly_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_4\"> 5");
    EXPECT_FALSE(zone->Txt_ProCaramel_->Node().ActiveSelf());
    EXPECT_FALSE(zone->Txt_IngIce_->Node().ActiveSelf());
    EXPECT_FALSE(zone->Txt_ProIce_->Node().ActiveSelf());

    // Swaps which lines are stocked, so texts shown by the first call must be hidden again and
    // hidden ones must come back.
    ProductZoneController::UpdateInventory({{1, 0}, {2, 0}, {3, 7}}, {{1, 0}, {2, 0}, {3, 1}});
    EXPECT_FALSE(zone->Txt_IngCaramel_->Node().ActiveSelf());
    EXPECT_FALSE(zone->Txt_ProJelly_->Node().ActiveSelf());
    EXPECT_EQ(zone->Txt_IngIce_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_7\"> 7");
    EXPECT_EQ(zone->Txt_ProIce_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_8\"> 1");
    EXPECT_TRUE(zone->Txt_ProIce_->Node().ActiveSelf());
}

TEST_F(ProductZoneControllerTest, LargeGoldAndDiamondCountsReadInFull) {
    // Needs more than the six significant digits of a default float print, which would turn this
    // value into 2.5e+06.
    PlayerData::SetGold(2500000.5f);
    PlayerData::SetDiamond(1234567);
    ProductZoneController::UpdateInventory({{1, 0}, {2, 0}, {3, 0}}, {{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(zone->Txt_Gold_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_0\"> 2500000.5");
    EXPECT_EQ(zone->Txt_Diamond_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_1\"> 1234567");
}

TEST_F(ProductZoneControllerTest, StarLevelTextsBarAndZoneChecks) {
    auto& jelly = world->CreateEntity("FarmJelly").AddComponent<EnemyZoneUnlock>();
    auto& iceCream = world->CreateEntity("FarmIce").AddComponent<EnemyZoneUnlock>();
    // Wired by hand because the refresh also makes both farm zones check themselves, once per call
    // as the counts below show.
    zone->ZoneFarmJelly_ = &jelly;
    zone->ZoneFarmIceCream_ = &iceCream;

    PlayerData::SetStar(3);
    ProductZoneController::UpdateStarLevel();
    EXPECT_EQ(zone->Txt_Star_->Text(), "3/4");
    EXPECT_FLOAT_EQ(zone->ImgSldStar_->FillAmount(), 0.75f);
    EXPECT_EQ(zone->Txt_Level_->Text(), std::to_string(PlayerData::LevelStar()));
    EXPECT_EQ(jelly.CheckCount(), 1);
    EXPECT_EQ(iceCream.CheckCount(), 1);

    PlayerData::CollectStar();  // the fourth star: next star level, count back at 0
    ProductZoneController::UpdateStarLevel();
    // A full row is never shown as 4/4: the count starts over at once, and the next level needs
    // four stars as well.
    EXPECT_EQ(zone->Txt_Star_->Text(), "0/4");
    EXPECT_FLOAT_EQ(zone->ImgSldStar_->FillAmount(), 0.0f);
    EXPECT_EQ(zone->Txt_Level_->Text(), std::to_string(PlayerData::LevelStar()));
}

TEST_F(ProductZoneControllerTest, TheRewardStarFliesOutThenToTheIconAndRefreshesTheStars) {
    engine::Entity& task = world->CreateEntity("Task");
    task.GetTransform().SetPosition(engine::Vec3(2, 1, 0));
    // The star is recognised as the one additional sprite. Taking back() relies on FindAll listing
    // the newest renderer last.
    const size_t before = world->FindAll<engine::SpriteRenderer>().size();
    ProductZoneController::CreateStar(task);
    std::vector<engine::SpriteRenderer*> sprites = world->FindAll<engine::SpriteRenderer>();
    ASSERT_EQ(sprites.size(), before + 1);
    engine::Entity& star = sprites.back()->GetEntity();
    // The star is destroyed on arrival, so the end of the flight is read through a weak handle.
    const engine::WeakRef<engine::Entity> held(&star);
    EXPECT_EQ(sprites.back()->SpriteName(), "Star");

    // Out to a turn point one unit away on the left, within 75 degrees of straight left.
    world.TickSeconds(0.55);
    const engine::Vec3 turn = star.GetTransform().Position();
    EXPECT_NEAR(engine::Vec3::Distance(turn, engine::Vec3(2, 1, 0)), 1.0f, 1e-3f);
    // An angle of at most 75 degrees from straight left means an x offset of at least cos 75° =
    // 0.259, so x stays below about 1.741.
    EXPECT_LT(turn.x, 2.0f - std::cos(75.0f * 3.14159265f / 180.0f) + 1e-3f);

    // A rest of half a real second, then the flight to the icon; on arrival the stars refresh.
    PlayerData::SetStar(2);
    world.TickSeconds(0.4);
    // After 0.95 s in all the star has not arrived, so the text still shows the old count although
    // the stored one is already 2.
    EXPECT_EQ(zone->Txt_Star_->Text(), "0/4");
    EXPECT_FALSE(star.IsDestroyRequested());
    world.TickSeconds(0.7);
    EXPECT_EQ(zone->Txt_Star_->Text(), "2/4");
    EXPECT_FALSE(held);
}

TEST_F(ProductZoneControllerTest, ANewPlayerStartsWithTheJoystickLocked) {
    EXPECT_EQ(PlayerData::OnTutorial(), 0);
    // Nothing here sets the lock; building the zone for a player whose tutorial value is 0 and
    // running the first tick is enough.
    EXPECT_TRUE(VitualJoystick::DoLockJotStick_);
}

TEST_F(ProductZoneControllerTest, FencesOfOpenMonsterZonesAreJumpable) {
    auto& jelly = world->CreateEntity("ZoneJelly").AddComponent<EnemyZone>();
    auto& caramel = world->CreateEntity("ZoneCaramel").AddComponent<EnemyZone>();
    zone->ZoneEnemyJelly_ = &jelly;
    zone->ZoneEnemyCaramel_ = &caramel;
    jelly.OnActive_ = true;
    EXPECT_TRUE(zone->Jumpable("1"));
    EXPECT_FALSE(zone->Jumpable("2"));
    EXPECT_FALSE(zone->Jumpable("3"));  // no zone wired
    // The whole name has to match: "1_" begins like an open zone's fence and is still refused.
    for (const char* other : {"0", "4", "", "1_", "Fence"}) EXPECT_FALSE(zone->Jumpable(other)) << other;
}

TEST_F(ProductZoneControllerTest, RandomFarmAreaFavoursTheFirstLine) {
    engine::Entity& farms = world->CreateEntity("Farms");
    FakeServableShelf* areas[3];
    // The shelves only serve as distinct addresses that tell which line was drawn.
    for (int k = 0; k < 3; ++k) areas[k] = &farms.CreateChild("Farm").AddComponent<FakeServableShelf>();
    zone->ProductString1_.FarmArea_ = areas[0];
    zone->ProductString2_.FarmArea_ = areas[1];
    zone->ProductString3_.FarmArea_ = areas[2];
    int counts[3] = {0, 0, 0};
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        FunctionalAreaController* area = ProductZoneController::GetRandomFarmArea();
        for (int k = 0; k < 3; ++k) counts[k] += area == areas[k] ? 1 : 0;
    }
    // Holds only if each draw returned one of the three areas, never null or another one.
    EXPECT_EQ(counts[0] + counts[1] + counts[2], kDraws);
    // The shares add up to 1: 0.51 + 2 * 0.245. Over 4000 draws the standard deviation is about
    // 0.008, so a tolerance of 0.03 makes a chance failure rare.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.51, 0.03);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.245, 0.03);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.245, 0.03);
}

TEST_F(ProductZoneControllerTest, ANoticeReplaysItsBoxOnePhysicsStepLater) {
    engine::UiRect& box = *zone->TxtNoti_->Node().Parent();
    ProductZoneController::SetNoti("Not Enough Money");
    EXPECT_EQ(zone->TxtNoti_->Text(), "Not Enough Money");
    // Has to be read before any tick, as the box is inactive only until the next physics step; two
    // frames of 0.014 s pass that 0.02 s step.
    EXPECT_FALSE(box.ActiveSelf());
    world.Tick(2);  // 0.028 s of real time
    EXPECT_TRUE(box.ActiveSelf());
}

TEST_F(ProductZoneControllerTest, ASecondControllerDestroysItselfButBuildsItsPools) {
    auto& second = world->CreateEntity("SecondZone").AddComponent<ProductZoneController>();
    EXPECT_EQ(ProductZoneController::Ins(), zone);
    // The second entity is only marked so far, so its reference can still be read here, but not
    // after the tick below.
    EXPECT_TRUE(second.GetEntity().IsDestroyRequested());
    EXPECT_EQ(second.PoolProduct().CountAll(), 0u);
    world.Tick();
    EXPECT_EQ(ProductZoneController::Ins(), zone);
}

// --- The bonus-money cycle --------------------------------------------------------------------

class BonusMoneyTest : public ProductZoneFixture {};

TEST_F(BonusMoneyTest, OfferEveryTwoMinutesShownForAMinute) {
    BuildHub(ShippedContent());
    BuildZone();
    engine::UiRect& badge = *zone->Txt_BonusMoney_->Node().Parent();
    // Stops 0.1 s short of the 120 s mark; the next wait ends 0.1 s behind it.
    world.TickSeconds(119.9);
    EXPECT_FALSE(badge.ActiveSelf());
    world.TickSeconds(0.2);
    ASSERT_TRUE(badge.ActiveSelf());
    // nearbyint sends halves to the even number in the default rounding mode, so 2.5 gives 2. The
    // expected offer therefore has to be rounded this way too.
    const double offer = std::nearbyint(DataManager::GetAverageMoneyUpgrade());
    EXPECT_EQ(ProductZoneController::BonusMoney_, offer);
    EXPECT_EQ(zone->Txt_BonusMoney_->Text(), "x" + StaticFunction::ConvertGold(offer, "Free"));

    world.TickSeconds(30);
    // Half of the minute has passed. The tolerance of 0.02 equals 1.2 s and absorbs the 0.1 s the
    // offer had already run.
    EXPECT_NEAR(zone->SldTime_->FillAmount(), 0.5f, 0.02f);
    world.TickSeconds(30.1);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(ProductZoneController::BonusTimeCount_, 0.0f);

    // And again 120 s later.
    world.TickSeconds(119.5);
    EXPECT_FALSE(badge.ActiveSelf());
    world.TickSeconds(0.6);
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST_F(BonusMoneyTest, AnOfferRoundingToZeroReadsFree) {
    CoreContent content = ShippedContent();
    // Every price the offer averages at 0: the machines' unlock rows and the desk's next row.
    for (FunctionalAreaConfig& machine : content.levels[0].ListFunctionalAreaConfig_) {
        // Stays below one half, so the average with the zero desk prices rounds to 0. The check
        // for an empty list keeps the first index valid.
        if (!machine.ListIncomeUpgrade_.empty()) machine.ListIncomeUpgrade_[0].Price_ = 0.4;
    }
    for (auto& row : content.levels[0].PayOffConfig_.ListProcessUpgrade_) row.Price_ = 0;
    // The content is moved into the hub, so all changes must be made before this call.
    BuildHub(std::move(content));
    BuildZone();
    // Confirms that the changed prices reached the average; otherwise the checks below would run
    // on an ordinary offer.
    ASSERT_LT(DataManager::GetAverageMoneyUpgrade(), 0.5);
    world.TickSeconds(120.1);
    EXPECT_EQ(ProductZoneController::BonusMoney_, 0.0);
    // The word replaces only the number, so the x in front stays.
    EXPECT_EQ(zone->Txt_BonusMoney_->Text(), "xFree");
}

}  // namespace
}  // namespace quill::test

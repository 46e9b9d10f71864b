/*
 * Builds the shipped gameplay level in a test world, ticks it and checks how its parts are wired,
 * then drives it by moving the chef and reading the results. The fixture's constructor has already
 * loaded the layout and the walk graph, so a test that needs another starting state changes the
 * layout, the player data or the preference store before it calls Build. GameplayRoadTest carries
 * one sale through a built level, each step using the stock or money left by the step before.
 * LayoutFileTest points the content folder at a temporary one holding broken files and clears that
 * setting in TearDown. Faults are looked for in the returned result, in the log and in
 * ContentFault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera2D.h"
#include "engine/storage/MemoryPreferenceBackend.h"
#include "engine/ui/RichTextRenderer.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/combat/CombatManager.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/PlayerController.h"
#include "game/combat/Weapon.h"
#include "game/core/ContentDir.h"
#include "game/core/ContentFault.h"
#include "game/core/DataManager.h"
#include "game/core/LevelConfig.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/factory/TriggerUpgradeFunctionality.h"
#include "game/guests/MapNode.h"
#include "game/guests/PayOffController.h"
#include "game/guests/PayOffUpgradeArea.h"
#include "game/progression/UpgradePanelController.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ReadOnlyNotice.h"
#include "tests/scenario/GameplayFixture.h"

namespace quill::test {
namespace {

using GameplaySceneTest = GameplayFixture;

TEST_F(GameplaySceneTest, TheShippedLayoutBuildsAWiredLevel) {
    GameplaySceneObjects objects = Build();
    world.Tick();
    ProductZoneController& zone = *objects.Zone;
    EXPECT_EQ(ProductZoneController::Ins(), &zone);
    ASSERT_NE(objects.Chef, nullptr);
    EXPECT_EQ(ProductZoneController::ChefController(), objects.Chef);
    EXPECT_TRUE(objects.Chef->GetEntity().CompareTag("Player"));
    EXPECT_NE(objects.MoneyPile, nullptr);
    EXPECT_NE(zone.SpawnNode(), nullptr);
    EXPECT_NE(zone.Entry1_, nullptr);

    // Both arrays are in line order, so index k pairs the zone's separately named members with
    // objects.Lines[k], whose production id is k + 1.
    const GroupFunctinalArea* lines[] = {&zone.ProductString1_, &zone.ProductString2_, &zone.ProductString3_};
    const BlenderUnlockZone* unlocks[] = {zone.ZoneBlenderJelly_, zone.ZoneBlenderCaramel_,
                                          zone.ZoneBlenderIceCream_};
    for (int k = 0; k < 3; ++k) {
        const GameplaySceneObjects::Line& line = objects.Lines[k];
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(lines[k]->CookArea(), line.Machine);
        EXPECT_EQ(lines[k]->ShopArea(), line.Shelf);
        EXPECT_EQ(unlocks[k], line.UnlockZone);
        EXPECT_EQ(line.Machine->ProductionID(), k + 1);
        EXPECT_EQ(line.Shelf->ProductionID(), k + 1);
        EXPECT_EQ(line.IngredientPad->MainBlender_, line.Machine);
        EXPECT_EQ(line.ProductPad->MainBlender_, line.Machine);
        EXPECT_EQ(line.UpgradePad->MainBlender_, line.Machine);
        // 36 is also the smallest slot count the layout check accepts for a shelf, as the
        // _Slots._Count case further down shows.
        EXPECT_GE(line.Machine->ListProductPreset_.size(), 36u);
        EXPECT_GE(line.Shelf->ListProductPreset_.size(), 36u);
        ASSERT_NE(line.Shelf->WaitingBox(), nullptr);
        EXPECT_EQ(line.Shelf->WaitingBox()->FunctionalObject(), line.Shelf);
        // Compares addresses, not values: the machine has to refer to the current level's own
        // config entry, and an equal copy would not pass.
        EXPECT_EQ(&line.Machine->Config(), &DataManager::CurrentLeveConfig().Machine(k + 1));
    }
    // A new player: every machine still to be paid for, hidden behind its zone.
    for (const GameplaySceneObjects::Line& line : objects.Lines) {
        // The machine's own state and the visibility of its entity are separate things, so both
        // are checked.
        EXPECT_FALSE(line.Machine->OnActive());
        EXPECT_FALSE(line.Machine->GetEntity().ActiveInHierarchy());
    }
    // The HUD is wired and filled in.
    ASSERT_NE(zone.Txt_Money_, nullptr);
    // The whole string is compared, icon tag and space included, so a change to the markup or to a
    // new player's balance fails here.
    EXPECT_EQ(zone.Txt_Money_->Text(), "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\"> 400");
    EXPECT_EQ(zone.Txt_Star_->Text(), "0/4");
    EXPECT_NE(world->FindFirst<engine::Camera2D>(), nullptr);
}

// Each farm zone: armed with its three monster kinds from content, fenced by runs named for it,
// its trees handed to it; the chef carries the real sword, and the combat manager and the ripple
// are there.
TEST_F(GameplaySceneTest, TheFarmZonesAreArmedFencedAndPlanted) {
    GameplaySceneObjects objects = Build();
    world.Tick();
    ProductZoneController& zone = *objects.Zone;
    // Same order as monsters below: the farm at index k must carry the sprite at index k.
    const EnemyZone* farms[] = {zone.ZoneEnemyJelly_, zone.ZoneEnemyCaramel_, zone.ZoneEnemyIceCream_};
    const char* monsters[] = {"Monster_Jelly", "Monster_Caramel", "Monster_IceCream"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        ASSERT_NE(farms[k], nullptr);
        ASSERT_TRUE(farms[k]->HasMonsters());
        EXPECT_EQ(farms[k]->NormalEnemy()->sprite, monsters[k]);
        ASSERT_NE(farms[k]->GoldenEnemy(), nullptr);
        ASSERT_NE(farms[k]->MerchantEnemy(), nullptr);
        // The expected count comes from the loaded layout, so trees can be added to or taken from
        // the content without touching this test.
        EXPECT_EQ(farms[k]->TreeCount(), static_cast<int>(layout.Lines_[k].Trees_.size()));
        int runs = 0;
        for (const engine::BoxCollider* box : world->FindAll<engine::BoxCollider>()) {
            // A run counts only if the name, the tag and the solid collider all agree. The name
            // ties it to this zone, so a run named for zone 2 is not counted for zone 1, and a
            // trigger box would not stop anybody.
            const engine::Entity& e = box->GetEntity();
            if (e.Name() == "Fence_" + std::to_string(k + 1) && e.CompareTag("Fence") && !box->IsTrigger())
                ++runs;
        }
        EXPECT_EQ(runs, 4);
    }
    // Obstacles carry no line number, so they are counted once over the whole world, outside the
    // loop over the farms.
    int obstacles = 0;
    for (const engine::BoxCollider* box : world->FindAll<engine::BoxCollider>())
        obstacles += box->GetEntity().CompareTag("Obstacle") && !box->IsTrigger() ? 1 : 0;
    EXPECT_EQ(obstacles, static_cast<int>(layout.Obstacles_.size()));
    // Without this an empty obstacle list would pass the comparison above as 0 == 0.
    EXPECT_GE(obstacles, 1);
    ASSERT_NE(objects.Chef->GetWeapon(), nullptr) << "the chef's sword";
    // The sword, the combat manager and the chef's entity must all lead to the same
    // PlayerController component.
    EXPECT_EQ(objects.Chef->GetWeapon()->player, objects.Chef->GetEntity().GetComponent<PlayerController>());
    ASSERT_NE(CombatManager::Instance(), nullptr);
    EXPECT_EQ(CombatManager::Instance()->Player(),
              objects.Chef->GetEntity().GetComponent<PlayerController>());
    EXPECT_NE(ProductZoneController::RippleEffect(), nullptr);
}

TEST_F(GameplaySceneTest, TheCashDeskIsWiredIntoTheLevel) {
    GameplaySceneObjects objects = Build();
    world.Tick();
    ASSERT_NE(objects.Desk, nullptr);
    PayOffController& desk = *objects.Desk;
    EXPECT_EQ(ProductZoneController::PayOff(), &desk);
    for (const GameplaySceneObjects::Line& line : objects.Lines)
        EXPECT_EQ(line.Shelf->PayOffController_, &desk);

    // Guests queue at the graph's desk node, which leads them to this desk, and leave for the
    // spawn zone; their pay goes onto the level's money pile.
    ASSERT_EQ(desk.WaitingBox(), objects.Nodes.Find("CashDeskWaiting"));
    // The link has to hold in both directions: the desk knows its waiting node, and the node leads
    // back to the desk.
    EXPECT_EQ(desk.WaitingBox()->FunctionalObject(), &desk);
    EXPECT_EQ(desk.DestroyArea_, objects.Zone->SpawnNode());
    EXPECT_EQ(desk.CollectMoneyController_, objects.MoneyPile);

    // Tills that ring, one seat per till (both hidden at staff level 0), the timer with the
    // order text, the toast, and the tutorial blockers (a new player's: shown).
    const GameplayLayout::CashDesk& deskLayout = layout.CashDesk_;
    // This is an assertion that stops the test because the seats below index ListMoneyMachine_
    // with till numbers taken from the layout.
    ASSERT_EQ(desk.ListMoneyMachine_.size(), deskLayout.Tills_.size());
    for (engine::Animator* till : desk.ListMoneyMachine_) {
        ASSERT_NE(till, nullptr);
        EXPECT_TRUE(till->HasState("Active"));
    }
    ASSERT_GE(desk.ListStaff().size(), 2u);
    for (size_t i = 0; i < desk.ListStaff().size(); ++i) {
        const ActivedStaff& seat = desk.ListStaff()[i];
        SCOPED_TRACE(i);
        // Till_ is a zero-based index into the tills. With two tills, 0 and 1 are valid and 2 is
        // refused by the layout check.
        EXPECT_EQ(seat.MoneyMachine_,
                  desk.ListMoneyMachine_[static_cast<size_t>(deskLayout.Seats_[i].Till_)]);
        ASSERT_NE(seat.Staff_, nullptr);
        EXPECT_FALSE(seat.Staff_->ActiveSelf());
        EXPECT_NE(seat.ObjTimer_, nullptr);
        EXPECT_NE(seat.TxtProduct_, nullptr);
        ASSERT_NE(seat.ObjToast_, nullptr);
        EXPECT_GE(seat.ObjToast_->GetTransform().ChildCount(), 2u);
    }
    ASSERT_NE(desk.ObjTimer_, nullptr);
    EXPECT_FALSE(desk.ObjTimer_->ActiveSelf());
    EXPECT_NE(desk.TxtProduct_, nullptr);
    ASSERT_NE(desk.ObjToast_, nullptr);
    EXPECT_NE(desk.ObjToast_->GetComponent<engine::Animator>(), nullptr);
    ASSERT_NE(desk.HardLockAll_, nullptr);
    ASSERT_NE(desk.HardLockUpgrade_, nullptr);
    EXPECT_TRUE(desk.HardLockAll_->ActiveSelf());
    EXPECT_TRUE(desk.HardLockUpgrade_->ActiveSelf());
    // With no upgrades bought, the time the chef needs per guest must equal the duration in the
    // current level's config.
    EXPECT_FLOAT_EQ(desk.TimeServicePlayer(),
                    DataManager::CurrentLeveConfig().PayOffConfig().CurrentProcessDuration());

    // The pad beside the desk opens the desk panel, whose hire button the tutorial points at.
    ASSERT_NE(objects.DeskUpgradeArea, nullptr);
    const PayOffUpgradeArea& area = *objects.DeskUpgradeArea;
    EXPECT_EQ(area.PayOffController_, &desk);
    ASSERT_NE(area.ObjTutorial_, nullptr);
    EXPECT_GE(area.ObjTutorial_->ChildCount(), 3u);
    EXPECT_NE(area.BtnUpCashierAmount_, nullptr);
    ASSERT_NE(ProductZoneController::DeskPanel(), nullptr);
    // Checked before the chef moves, so that the panel seen open below was opened by stepping onto
    // the pad.
    EXPECT_FALSE(ProductZoneController::DeskPanel()->IsShown());
    // The chef is placed straight on the pad instead of walking there. The panel follows from the
    // trigger contact, which needs the ticks after the move to be noticed.
    objects.Chef->GetTransform().SetPosition(area.GetTransform().Position());
    world.Tick(2);
    EXPECT_TRUE(ProductZoneController::DeskPanel()->IsShown());
    // A spot away from the pad. Leaving it must close the panel again without any button press.
    objects.Chef->GetTransform().SetPosition(engine::Vec3(0, -6.4f, 0));
    world.Tick(2);
    EXPECT_FALSE(ProductZoneController::DeskPanel()->IsShown());
}

TEST_F(GameplaySceneTest, AReturningPlayersCashiersAreSeatedAndTheBlockersGone) {
    // Both values are set before Build, so the level starts from them as it would from a returning
    // player's record.
    PlayerData::SetOnTutorial(1);
    // The staff level decides how many seats are filled: level 0 hides both cashiers, and level 1
    // shows the one at index 0 and leaves index 1 hidden.
    PlayerData::CurrentLevelUpdateData().PayOffStaffLevel_ = 1;
    GameplaySceneObjects objects = Build();
    world.Tick(2);
    PayOffController& desk = *objects.Desk;
    EXPECT_EQ(desk.CurrentStaffAmount(), 1);
    EXPECT_TRUE(desk.ListStaff()[0].Staff_->ActiveSelf());
    EXPECT_FALSE(desk.ListStaff()[1].Staff_->ActiveSelf());
    EXPECT_FALSE(desk.HardLockAll_->ActiveSelf());
    EXPECT_FALSE(desk.HardLockUpgrade_->ActiveSelf());
}

TEST_F(GameplaySceneTest, AStoreThatCannotBeWrittenShowsTheNoticeForAWhile) {
    // The fixture's hub keeps its preferences in memory. The cast reaches that backend's read-only
    // switch, which the general interface is not used for here.
    auto* store =
        dynamic_cast<engine::MemoryPreferenceBackend*>(&PreferenceService::Of(world.Get()).Backend());
    ASSERT_NE(store, nullptr);
    // Has to come before Build, so that the store already refuses writes when the level is set up.
    store->SetReadOnly(true);
    Build();
    world.Tick();
    auto* notice = world->FindFirst<ReadOnlyNotice>();
    ASSERT_NE(notice, nullptr);
    const engine::UiRect* text =
        notice->GetEntity().GetComponent<engine::UiCanvasComponent>()->Canvas().Root().Find(
            "SafeArea/Banner/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Get<engine::UiLabel>()->Text(), ReadOnlyNotice::kText);
    // Half a second beyond the notice's own display time, so rounding to whole frames cannot end
    // the wait too early.
    world.TickSeconds(ReadOnlyNotice::kSeconds + 0.5);
    EXPECT_EQ(world->FindFirst<ReadOnlyNotice>(), nullptr);
}

// The counterpart of the test above: it shows that the notice depends on the store and does not
// come up with every level.
TEST_F(GameplaySceneTest, AWritableStoreShowsNoNotice) {
    Build();
    world.Tick();
    EXPECT_EQ(world->FindFirst<ReadOnlyNotice>(), nullptr);
}

TEST_F(GameplaySceneTest, LayoutFaultsNameTheFileAndTheField) {
    struct Case {
        // The start of the expected message, after the file name. It may stop in the middle of a
        // sentence, which leaves the rest of the wording free to change.
        const char* field;
        std::function<void(GameplayLayout&)> fault;
    };
    const Case cases[] = {
        {"field _Lines: needs 3 lines", [](GameplayLayout& l) { l.Lines_.pop_back(); }},
        {"field _Lines[1]._Id: ", [](GameplayLayout& l) { l.Lines_[1].Id_ = 3; }},
        {"field _Lines[1]._Machine._Position: needs two numbers",
         [](GameplayLayout& l) { l.Lines_[1].Machine_.Position_ = {0}; }},
        {"field _Lines[0]._Shelf._Slots._Count: needs at least 36",
         [](GameplayLayout& l) { l.Lines_[0].Shelf_.Slots_.Count_ = 20; }},
        {"field _Lines[2]._Machine._IngredientPad._Size: width and height",
         [](GameplayLayout& l) {
             // One side of zero is enough to be refused. Here it is the height, and the service
             // area case below does the same with the width.
             l.Lines_[2].Machine_.IngredientPad_.Size_ = {1, 0};
         }},
        {"field _ChefStart: (0, 40) lies outside the world",
         [](GameplayLayout& l) {
             l.ChefStart_ = {0, 40};
         }},
        {"field _Camera._Background: ", [](GameplayLayout& l) { l.Camera_.Background_ = "sky"; }},
        {"field _Floors[0]._Sprite: \"Marble\" is not a sprite",
         [](GameplayLayout& l) { l.Floors_[0].Sprite_ = "Marble"; }},
        {"field _Lines[2]._IsTutorial: only one", [](GameplayLayout& l) { l.Lines_[2].IsTutorial_ = true; }},
        {"field _SpawnTime: must be more than 0", [](GameplayLayout& l) { l.SpawnTime_ = 0; }},
        {"field _CashDesk._Tills: needs at least one", [](GameplayLayout& l) { l.CashDesk_.Tills_.clear(); }},
        {"field _CashDesk._Tills[1]: needs two numbers",
         [](GameplayLayout& l) { l.CashDesk_.Tills_[1] = {1}; }},
        {"field _CashDesk._Seats: 2 tills need at least two seats",
         [](GameplayLayout& l) { l.CashDesk_.Seats_.pop_back(); }},
        {"field _CashDesk._Seats[1]._Till: no till 2",
         [](GameplayLayout& l) { l.CashDesk_.Seats_[1].Till_ = 2; }},
        {"field _CashDesk._ServiceArea._Size: width and height",
         [](GameplayLayout& l) {
             l.CashDesk_.ServiceArea_.Size_ = {0, 1};
         }},
        {"field _Lines[1]._Trees[0]: (2.4, 0) lies outside the farm zone",
         [](GameplayLayout& l) {
             l.Lines_[1].Trees_[0] = {2.4f, 0};
         }},
        {"field _Lines[0]._Trees[1]: needs two numbers",
         [](GameplayLayout& l) { l.Lines_[0].Trees_[1] = {1}; }},
        {"field _Obstacles[1]._Sprite: \"Boulder\" is not a sprite",
         [](GameplayLayout& l) { l.Obstacles_[1].Sprite_ = "Boulder"; }},
        {"field _Obstacles[0]._Position: (0, -15) lies outside",
         [](GameplayLayout& l) {
             // Leaves the world on the y axis, while the upgrade area below leaves it on the x
             // axis.
             l.Obstacles_[0].Position_ = {0, -15};
         }},
        {"field _CashDesk._UpgradeArea._Position: (-20, 0) lies outside",
         [](GameplayLayout& l) {
             l.CashDesk_.UpgradeArea_.Position_ = {-20, 0};
         }},
    };
    // The unchanged layout must pass first. Otherwise a fault in the shipped file could be what
    // makes the cases below fail.
    ASSERT_TRUE(GameplayLayout::Check("gameplay.json", layout).ok);
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the faults apart, so the reported field can only come
        // from the change just made.
        GameplayLayout broken = layout;
        c.fault(broken);
        const engine::JsonResult result = GameplayLayout::Check("gameplay.json", broken);
        EXPECT_FALSE(result.ok) << c.field;
        // Searching backwards from position 0 can match only at position 0, so this tests that the
        // message starts with the file name and the field. Text found later in the message would
        // not count.
        EXPECT_EQ(result.error.rfind(std::string("gameplay.json: ") + c.field, 0), 0u) << result.error;
    }
}

TEST_F(GameplaySceneTest, ALayoutAtTheEndsOfItsRangesBuildsAndRunsWithoutOverflow) {
    // Every sorting order the scene derives (heights, stack slots) from the largest values the
    // ranges let in; the debug build halts on any overflow.
    layout.WorldSize_ = {2000, 2000};
    // 1000 is half of the world's 2000, so these positions lie on the edge of a world centred on
    // the origin. Mixed signs reach different corners.
    layout.ChefStart_ = {1000, -1000};
    layout.Camera_.Position_ = {-1000, 1000};
    for (GameplayLayout::Line& line : layout.Lines_) {
        line.Machine_.Position_ = {1000, 1000};
        // The stack and the shelf's slots below get opposite signs, 1000000 here and -1000000
        // there, so derived values are pushed towards both ends.
        line.Machine_.Stack_ = {{1000, -1000}, {10, -10}, 1, 1000, 1000000};
        line.Shelf_.Slots_ = {{-1000, 1000}, {-10, 10}, 1000, 1000, -1000000};
    }
    layout.CashDesk_.Position_ = {-1000, -1000};
    layout.Decors_.push_back({"Tree_1", {1000, -1000}, 100});
    for (GameplayLayout::Obstacle& obstacle : layout.Obstacles_) {
        obstacle.Position_ = {-1000, 1000};
        obstacle.Size_ = {2000, 2000};
        obstacle.Scale_ = 100;
    }
    // Shows that a layout file could really bring these values. If a range is narrowed, the test
    // stops here and its numbers have to follow.
    const engine::JsonResult checked = GameplayLayout::Check("gameplay.json", layout);
    ASSERT_TRUE(checked.ok) << checked.error;
    const GameplaySceneObjects objects = Build();
    world.Tick(70);
    ASSERT_NE(objects.Zone, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

/// The whole road in the shipped level, driven as a player would: the chef pays line 1 open on
/// its unlock zone, brings ingredients to the machine's pad, takes the products from the product
/// pad, stocks the shelf, then stands behind the cash desk while guests come, buy and pay, and
/// finally collects the money pile.
class GameplayRoadTest : public GameplayFixture {
  protected:
    // Runs after the fixture's constructor, so the layout and graph are loaded. The tutorial is
    // marked done before Build, which keeps the desk's blockers out of the way.
    void SetUp() override {
        PlayerData::SetOnTutorial(1);
        objects = Build();
        world.Tick();
        chef = objects.Chef;
        line = objects.Lines[0];
    }

    /// Puts the chef's body at `at`; the next physics step reports the trigger changes.
    void StandAt(engine::Vec3 at) {
        chef->GetTransform().SetPosition(at);
        world.Tick(2);
    }
    void StandOn(const engine::Component& spot) { StandAt(spot.GetTransform().Position()); }

    /// Ticks `seconds` of game time, noting every bundle the desk puts on the pile.
    void Run(double seconds) {
        // The cast cuts off a part frame, so the run can be up to one frame shorter than asked.
        const int frames = static_cast<int>(seconds / TestWorld::kFrame);
        for (int i = 0; i < frames; ++i) {
            world.Tick();
            NotePays();
        }
    }
    // Reads the children added to the pile since the last call, with bundlesSeen as the index of
    // the first unread one. Once the chef collects and the child count falls below bundlesSeen,
    // the loop does nothing, so collecting adds no pay.
    void NotePays() {
        CollectMoneyController& pile = *objects.MoneyPile;
        const engine::Transform& node = pile.GetTransform();
        while (bundlesSeen < static_cast<int>(node.ChildCount())) {
            // Bundles are named "M_" and their value; the newest is the last child.
            const std::string& name = node.GetChild(static_cast<size_t>(bundlesSeen))->GetEntity().Name();
            // Skips the two characters of "M_": a bundle named "M_12.5" gives 12.5. A name without
            // a number after the prefix would make stod throw.
            pays.push_back(std::stod(name.substr(2)));
            ++bundlesSeen;
        }
    }

    GameplaySceneObjects objects;
    GameplaySceneObjects::Line line;
    ChefController* chef = nullptr;
    // The value of each bundle, in the order they reached the pile.
    std::vector<double> pays;
    int bundlesSeen = 0;
};

TEST_F(GameplayRoadTest, GuestsPayAtTheDeskAndThePileBecomesExactlyTheirPay) {
    // Line 1 is paid open from the chef's money on its unlock zone.
    const double startMoney = PlayerData::Money();
    // Read before the chef steps on the zone, while nothing has been paid towards it.
    const double price = line.UnlockZone->UnlockPrice();
    ASSERT_FALSE(line.Machine->OnActive());
    StandOn(*line.UnlockZone);
    // The limit turns a payment that stalls into a failed assertion instead of an endless loop.
    ASSERT_TRUE(world.TickUntil([&] { return line.Machine->OnActive(); }, 700));
    EXPECT_DOUBLE_EQ(PlayerData::Money(), startMoney - price);
    EXPECT_TRUE(line.Machine->GetEntity().ActiveInHierarchy());

    // Eighteen ingredients from the farm become six products on the machine, then in the chef's
    // hands, then on the shelf.
    constexpr int kStocked = 6;
    // Index 1 is the line's production id. The stock is written straight into the inventory, so
    // the two update calls after it bring the chef's slots and display in line with the new count.
    chef->CollectedIngredients()[1] = 3 * kStocked;
    chef->UpdateSlot();
    chef->UpdateInventory();
    StandOn(*line.IngredientPad);
    // The chef has to stay on the pad until its hands are empty. Moving on sooner would leave
    // fewer than 18 ingredients on the machine, and six products would never be reached.
    ASSERT_TRUE(world.TickUntil([&] { return chef->CollectedIngredients()[1] == 0; }, 700));
    // A far higher limit than the other waits, because the machine has to make all six products
    // one after another.
    ASSERT_TRUE(world.TickUntil([&] { return line.Machine->ProductionAmount() == kStocked; }, 70 * 60));
    StandOn(*line.ProductPad);
    ASSERT_TRUE(world.TickUntil([&] { return chef->CollectedProducts()[1] == kStocked; }, 700));
    StandOn(*line.Shelf);
    ASSERT_TRUE(world.TickUntil([&] { return chef->CollectedProducts()[1] == 0; }, 700));

    // Behind the desk while guests come, buy the products and pay on their way out.
    PayOffController& desk = *objects.Desk;
    const GameplayLayout::Area& service = layout.CashDesk_.ServiceArea_;
    // The service area's position is relative to the desk, so it is added to the desk's own to get
    // a point in the world.
    StandAt(desk.GetTransform().Position() + engine::Vec3(service.Position_[0], service.Position_[1], 0));
    ASSERT_TRUE(desk.ChefInside());
    ASSERT_GT(ProductZoneController::GuestAmount_, 0) << "guests come once line 1 is open";
    // Nothing upgrades the line during this test, so one reading holds for every guest.
    const double income = DataManager::CurrentLeveConfig().Machine(1).CurrentIncome();
    // Run is used rather than a plain wait because it looks at the pile after each frame and so
    // records the pays.
    Run(90);
    EXPECT_EQ(line.Shelf->GetServicableAmount(), 0) << "every product was sold";
    ASSERT_GE(pays.size(), 2u);
    double paid = 0;
    int sold = 0;
    for (double pay : pays) {
        // One to three products each, at the line's income.
        const int products = static_cast<int>(pay / income);
        // The cast above drops any fraction, so this also proves that the pay is a whole multiple
        // of the income. With an income of 10, a pay of 25 would give 2 products and fail as 20
        // against 25.
        EXPECT_DOUBLE_EQ(pay, products * income);
        EXPECT_GE(products, 1);
        EXPECT_LE(products, 3);
        sold += products;
        paid += pay;
    }
    // A guest pays once it holds all it asked for: the last one served may still wait for up to
    // two more.
    EXPECT_LE(sold, kStocked);
    // For example, a last guest who wants three and holds two has emptied the shelf without
    // paying, which leaves 4 of the 6 sold.
    EXPECT_GE(sold, kStocked - 2);
    EXPECT_EQ(objects.MoneyPile->Amount(), static_cast<int>(pays.size()));
    EXPECT_DOUBLE_EQ(PlayerData::Money(), startMoney - price) << "the money waits on the pile";

    // On the pile, bundle by bundle, then off it: exactly the guests' pay, and saved.
    const double before = PlayerData::Money();
    StandOn(*objects.MoneyPile);
    Run(3);
    EXPECT_EQ(objects.MoneyPile->Amount(), 0);
    // Stepping off the pile ends the collecting before the balance is compared.
    StandAt(engine::Vec3(0, -6.4f, 0));
    EXPECT_DOUBLE_EQ(PlayerData::Money(), before + paid);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no next hop"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "walk graph"), 0);
}

/// A content folder of its own, holding only a layout file with the given text.
class LayoutFileTest : public GameplayFixture {
  protected:
    // Writes the text as the folder's layout file and makes that folder the content folder.
    // Nothing else is in it, which works because the fixture's constructor has already loaded the
    // core content. The running test's name in the path keeps tests from sharing a folder.
    void UseLayoutText(const std::string& text) {
        dir = std::filesystem::temp_directory_path() /
              ("quill_layout_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "scenes");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything can read the file.
        std::ofstream(dir / "scenes" / "gameplay.json") << text;
        SetContentDir(dir);
    }
    // The content folder setting is cleared before the folder is deleted, so it never names a
    // folder that is gone. A test that set no folder leaves dir empty, and nothing is removed.
    void TearDown() override {
        SetContentDir({});
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(LayoutFileTest, AWrongTypeIsReportedWithTheFileAndTheField) {
    UseLayoutText(R"({"_SpawnTime": "fast"})");
    // A separate object, so the fixture's good layout stays as it was.
    GameplayLayout loaded;
    const engine::JsonResult result = GameplayLayout::Load(GameplayLayout::DefaultFile(), loaded);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("gameplay.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("_SpawnTime"), std::string::npos) << result.error;
}

TEST_F(LayoutFileTest, AMissingAnimationFileIsReportedByNameAsAContentFault) {
    dir = std::filesystem::temp_directory_path() /
          ("quill_anim_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    // Copied while ContentDir() still names the shipped folder. The order matters, because
    // SetContentDir below changes what ContentDir() returns.
    std::filesystem::copy(ContentDir() / "anim", dir / "anim");
    std::filesystem::remove(dir / "anim" / "guest.json");
    SetContentDir(dir);
    Build();
    world.Tick();
    const std::string missing = (dir / "anim" / "guest.json").string() + ": missing";
    // At least one, since more than one part of the level may ask for the same file.
    EXPECT_GE(log.Count(engine::LogLevel::Error, missing), 1);
    EXPECT_EQ(ContentFault::Message().rfind(missing, 0), 0u) << ContentFault::Message();
}

TEST_F(LayoutFileTest, ABrokenMonsterFileIsAContentFaultAndTheErrorScreenComesUp) {
    dir = std::filesystem::temp_directory_path() /
          ("quill_monsters_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an interrupted run may have left, because the copy below does not overwrite
    // existing files and would throw.
    std::filesystem::remove_all(dir);
    // The whole content is copied so that the file rewritten next is the only broken one, and the
    // first fault reported must be about it.
    std::filesystem::copy(ContentDir(), dir, std::filesystem::copy_options::recursive);
    std::ofstream(dir / "enemies" / "caramel.json", std::ios::trunc) << R"({"normal": {"hp": -5}})";
    SetContentDir(dir);
    // The scenes have to be registered before the fault occurs, so that the error screen can be
    // brought up.
    game::RegisterGameScenes(world.Get());
    Build();
    world.Tick();
    const std::string file = (dir / "enemies" / "caramel.json").string();
    EXPECT_EQ(ContentFault::Message().rfind(file + ": field normal", 0), 0u) << ContentFault::Message();
    // The fault is already recorded here, but the screen is looked for only after one more tick.
    world.Tick();
    const auto* screen = world->FindFirst<engine::UiCanvasComponent>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetEntity().Name(), "ContentError");
}

TEST_F(LayoutFileTest, ATutorialStepNamingAnUnknownActionIsAContentFaultAndTheErrorScreenComesUp) {
    dir = std::filesystem::temp_directory_path() /
          ("quill_tutorial_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(ContentDir(), dir, std::filesystem::copy_options::recursive);
    // Well-formed JSON with known field names, so loading gets as far as the action's name. The
    // error then counts both the step and the action from 0.
    std::ofstream(dir / "tutorial" / "level_0.json", std::ios::trunc)
        << R"({"_ListStep": [{"_StrTutorialDescription": "Hi", "_StartAction": ["Dance"]}]})";
    SetContentDir(dir);
    game::RegisterGameScenes(world.Get());
    Build();
    world.Tick();
    const std::string file = (dir / "tutorial" / "level_0.json").string();
    EXPECT_EQ(ContentFault::Message().rfind(file + ": step 0: field _StartAction[0]: unknown action", 0), 0u)
        << ContentFault::Message();
    world.Tick();
    const auto* screen = world->FindFirst<engine::UiCanvasComponent>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetEntity().Name(), "ContentError");
}

TEST_F(LayoutFileTest, ABrokenLayoutIsReportedAndTheErrorScreenComesUp) {
    UseLayoutText(R"({"_Lines": []})");
    game::RegisterGameScenes(world.Get());
    // Unlike Build, which uses the layout the fixture loaded, this reads the layout from the
    // content folder and so meets the broken file.
    game::BuildGameplayScene(world.Get(), world->ActiveScene());
    world.Tick();
    // A refused layout builds no level at all, not even a partial one with a zone.
    EXPECT_EQ(ProductZoneController::Ins(), nullptr);
    // Exactly one entry: the fault must not be logged again as it is passed on to the error
    // screen.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "field _Lines: needs 3 lines"), 1);
    EXPECT_NE(ContentFault::Message().find("field _Lines: needs 3 lines"), std::string::npos);
    world.Tick();
    const auto* screen = world->FindFirst<engine::UiCanvasComponent>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetEntity().Name(), "ContentError");
}

}  // namespace
}  // namespace quill::test

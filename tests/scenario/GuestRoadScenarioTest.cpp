// The whole road of a guest in a ticked world on a small level: spawning once a machine is open,
// the walk over the graph to the shelf, the products the chef stocked, the walk to the desk, the
// payment while the chef stands in the desk's area, the walk out and back into the pool; then the
// chef collects the money pile into the player's saved money.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextRenderer.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/HubBuilder.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/FactoryPrefabs.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/ShelfWaitingArea.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "game/guests/PayOffController.h"
#include "tests/support/TestWorld.h"

namespace quill::test {
namespace {

using engine::Entity;
using engine::Vec2;
using engine::Vec3;

/// Where the chef stands for each part of the road.
constexpr Vec3 kChefAway{-20, 10, 0};
constexpr Vec3 kShelfAt{3, 1.2f, 0};
constexpr Vec3 kDeskAt{-3, 1.5f, 0};
constexpr Vec3 kPileAt{-7, 4, 0};

///     Desk (-3, 1.5)                 Shelf (3, 1.2)
///     DeskQueue (-3,-1) -- Hall (0,-3) -- ShelfQueue (3,-1)
///          \                 |
///           \              Entry (0,-6)
///            `--> Spawn (0,-8)            (one way: paid guests leave)
MapGraph::Layout RoadLayout() {
    MapGraph::Layout layout;
    layout.Nodes_ = {{"Spawn", {0, -8}, {4, 1}, "Random"},
                     {"Entry", {0, -6}, {2, 1}, "Straight"},
                     {"Hall", {0, -3}, {1, 1}, "Straight"},
                     {"ShelfQueue", {3, -1}, {2, 1}, "Random"},
                     {"DeskQueue", {-3, -1}, {2, 1}, "Random"}};
    layout.Edges_ = {{"Entry", "Hall"}, {"Hall", "ShelfQueue"}, {"Hall", "DeskQueue"}};
    layout.OneWay_ = {{"DeskQueue", "Spawn"}};
    layout.Entry_ = "Entry";
    layout.SpawnZone_ = layout.Exit_ = "Spawn";
    layout.ShelfWaitingBoxes_ = {"ShelfQueue"};
    layout.DeskWaitingBox_ = "DeskQueue";
    return layout;
}

/// One guest's visit, from its spawn to its release.
struct Visit {
    int wanted = 0;
    double pay = 0;
    /// The line's income per product when the pay was fixed, and the order pays were fixed in.
    double incomeWhenPaid = 0;
    int payOrder = 0;
    bool queuedAtShelf = false;
    bool queuedAtDesk = false;
    int held = 0;
};

class GuestRoadScenario : public ::testing::Test {
  protected:
    GuestRoadScenario() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(777);
    }
    ~GuestRoadScenario() override { game::ResetFactoryRunState(); }

    void SetUp() override {
        CoreContent content;
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        HubBuilder::Build(W(), std::move(content));
        PlayerData::SetOnTutorial(1);
        ASSERT_TRUE(MapGraph::FromLayout("road", RoadLayout(), graph).ok);
        BuildLevel();
        world.Tick();
    }

    engine::World& W() { return world.Get(); }

    void ChefTo(Vec3 at) {
        chefEntity->GetTransform().SetPosition(at);
        world.Tick(2);
    }

    /// Ticks `seconds`, following every guest's visit frame by frame.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / TestWorld::kFrame);
        for (int i = 0; i < frames; ++i) {
            world.Tick();
            Observe();
        }
    }

    /// Records what each active guest does and closes the visits of guests gone back to the pool.
    void Observe() {
        std::map<GuestController*, bool> seen;
        for (GuestController* guest : W().FindAll<GuestController>()) {
            seen[guest] = true;
            Visit& visit = open[guest];
            visit.wanted = guest->RequireAmount();
            if (visit.pay == 0 && guest->PayRequire() > 0) {
                visit.incomeWhenPaid = Income();
                visit.payOrder = ++paysFixed;
                if (visit.payOrder == 1) PlayerData::CurrentLevelUpdateData().BlenderLevelIncome_[0] += 1;
            }
            visit.pay = guest->PayRequire();
            visit.held = std::max(visit.held, static_cast<int>(guest->ListProduct().size()));
            if (shelf->CurrentGuest() == guest) visit.queuedAtShelf = true;
            if (desk->CurrentGuest() == guest) visit.queuedAtDesk = true;
        }
        for (auto it = open.begin(); it != open.end();) {
            if (seen.count(it->first)) {
                ++it;
                continue;
            }
            done.push_back(it->second);
            it = open.erase(it);
        }
    }

    static double Income() { return DataManager::CurrentLeveConfig().Machine(1).CurrentIncome(); }

    engine::CapturingLogSink log;
    TestWorld world;
    int paysFixed = 0;
    MapGraph graph;
    MapGraph::Nodes nodes;
    ProductZoneController* zone = nullptr;
    ChefController* chef = nullptr;
    Entity* chefEntity = nullptr;
    BlenderController* machine = nullptr;
    ShelfController* shelf = nullptr;
    PayOffController* desk = nullptr;
    CollectMoneyController* pile = nullptr;
    std::map<GuestController*, Visit> open;
    std::vector<Visit> done;

  private:
    Entity& Root(const std::string& name, Vec3 at, bool active = true) {
        Entity& e = W().CreateEntity(name);
        e.GetTransform().SetPosition(at);
        e.SetActive(active);
        return e;
    }

    static engine::BoxCollider& Trigger(Entity& e, Vec2 size) {
        auto& box = e.AddComponent<engine::BoxCollider>(size);
        box.SetTrigger(true);
        return box;
    }

    void BuildLevel() {
        Entity& zoneEntity = Root("ProductZone", Vec3(), false);
        zone = &zoneEntity.AddComponent<ProductZoneController>();
        zone->MovingObjGroup_ = &Root("MovingGroup", Vec3());
        animations.Load((ContentDir() / "anim").string());
        zone->GuestPrefab_ = [this](engine::World& w, engine::Scene& s) -> Entity& {
            Entity& guest = FactoryPrefabs::Guest(w, s);
            GuestController::AddAnimation(guest, animations.Controller("guest"));
            return guest;
        };
        nodes = graph.Build(W(), W().ActiveScene());
        zone->SpawnZone_ = nodes.SpawnZone;
        zone->Entry1_ = nodes.Entry;
        BuildChef();
        BuildDesk();
        BuildLine();
        zoneEntity.SetActive(true);
    }

    void BuildChef() {
        chefEntity = &Root("Chef", kChefAway);
        chefEntity->SetTag("Player");
        chefEntity->AddComponent<engine::Body>(engine::BodyType::Dynamic);
        chefEntity->AddComponent<engine::CircleCollider>(0.3f);
        chef = &chefEntity->AddComponent<ChefController>();
        zone->ChefController_ = chef;
    }

    void BuildDesk() {
        Entity& pileEntity = Root("MoneyPile", kPileAt, false);
        Trigger(pileEntity, Vec2(1, 1));
        pile = &pileEntity.AddComponent<CollectMoneyController>();
        pileEntity.SetActive(true);

        Entity& deskEntity = Root("Desk", kDeskAt, false);
        Trigger(deskEntity, Vec2(2, 1.5f));
        desk = &deskEntity.AddComponent<PayOffController>();
        desk->WaitingBox_ = nodes.DeskWaitingBox;
        nodes.DeskWaitingBox->FunctionalObject_ = desk;
        desk->DestroyArea_ = nodes.Exit;
        desk->ObjTimer_ = &Root("DeskTimer", Vec3(), false);
        desk->ObjToast_ = &Root("DeskToast", Vec3(), false);
        desk->CollectMoneyController_ = pile;
        zone->PayOff_ = desk;
        deskEntity.SetActive(true);
    }

    void BuildLine() {
        Entity& machineEntity = Root("Blender1", Vec3(6, 4, 0));
        machine = &machineEntity.AddComponent<BlenderController>();
        machine->ProductionID_ = 1;
        machine->Config_ = &DataManager::CurrentLeveConfig().Machine(1);

        Entity& shelfEntity = Root("Shelf1", kShelfAt, false);
        Trigger(shelfEntity, Vec2(1.6f, 1));
        shelf = &shelfEntity.AddComponent<ShelfController>();
        shelf->ProductionID_ = 1;
        shelf->ItemGroup_ = &shelfEntity.CreateChild("Items");
        shelf->TxtAmount_ = &shelfEntity.CreateChild("Amount").AddComponent<engine::TextRenderer>();
        for (int i = 0; i < 36; ++i) {
            const Vec3 slot(0.2f * static_cast<float>(i % 6) - 0.5f, 0.15f * static_cast<float>(i / 6), 0);
            shelf->ListProductPreset_.push_back({kShelfAt + slot, 1000 + i});
        }
        shelf->WaitingBox_ = nodes.ShelfWaitingBoxes[0];
        nodes.ShelfWaitingBoxes[0]->FunctionalObject_ = shelf;
        shelf->PayOffController_ = desk;
        Entity& waiting = Root("WaitingArea1", nodes.ShelfWaitingBoxes[0]->GetTransform().Position(), false);
        Trigger(waiting, Vec2(2.2f, 1.2f));
        waiting.AddComponent<ShelfWaitingArea>().ShelfController_ = shelf;
        waiting.SetActive(true);
        shelfEntity.SetActive(true);

        zone->ProductString1_.CookArea_ = machine;
        zone->ProductString1_.ShopArea_ = shelf;
    }

    engine::AnimationLibrary animations;
};

TEST_F(GuestRoadScenario, GuestsWalkShopPayAndLeaveAndTheirPayBecomesThePlayersSavedMoney) {
    const double startMoney = PlayerData::Money();
    const int stocked = 12;

    // No machine open: nobody comes. The chef stocks the shelf meanwhile.
    chef->CollectedProducts()[1] = stocked;
    ChefTo(kShelfAt);
    Run(4);
    EXPECT_EQ(ProductZoneController::GuestAmount_, 0);
    ASSERT_EQ(chef->CollectedProducts()[1], 0);
    ASSERT_EQ(shelf->GetServicableAmount(), stocked);

    // The machine opens: guests come one period apart while the chef waits in the desk's area;
    // the machine closes again after three, so the road can be followed to its end.
    ChefTo(kDeskAt);
    ASSERT_TRUE(desk->ChefInside());
    machine->DoActivateZone();
    ASSERT_TRUE(world.TickUntil([] { return ProductZoneController::GuestAmount_ == 3; }, 2000));
    machine->DoDeactivateZone();
    Observe();

    // A guest's pay is the line's income when its last product is handed over: the income is
    // upgraded once the first guest's pay is fixed (see Observe), which changes the pay of the
    // guests still at the shelf, not the first one's.
    const double income = Income();
    Run(40);
    ASSERT_EQ(ProductZoneController::CurrentGuestAmount_, 0) << "every guest went back to the pool";
    ASSERT_EQ(done.size(), 3u);
    ASSERT_GT(Income(), income);
    double paid = 0;
    int sold = 0;
    for (const Visit& visit : done) {
        EXPECT_TRUE(visit.queuedAtShelf);
        EXPECT_TRUE(visit.queuedAtDesk);
        EXPECT_EQ(visit.held, visit.wanted) << "it was handed every product it asked for";
        EXPECT_DOUBLE_EQ(visit.pay, visit.wanted * visit.incomeWhenPaid);
        EXPECT_EQ(visit.incomeWhenPaid, visit.payOrder == 1 ? income : Income()) << "pay " << visit.payOrder;
        paid += visit.pay;
        sold += visit.wanted;
    }
    EXPECT_EQ(shelf->GetServicableAmount(), stocked - sold);
    EXPECT_EQ(zone->PoolProduct().CountActive(), static_cast<size_t>(stocked - sold))
        << "the products guests carried out went back to the pool; only the shelf's remain";
    EXPECT_EQ(pile->Amount(), 3);
    EXPECT_EQ(PlayerData::Money(), startMoney) << "the money waits on the pile";

    // The chef collects the pile, then walks off, which saves the record.
    engine::Preferences& prefs = GM::DataManager().Prefs();
    prefs.Delete(Constant::Pre_PlayerData);
    ChefTo(kPileAt);
    Run(2);
    EXPECT_EQ(pile->Amount(), 0);
    ChefTo(kChefAway);
    EXPECT_EQ(PlayerData::Money(), startMoney + paid) << "exactly the guests' pay";
    ASSERT_TRUE(prefs.Has(Constant::Pre_PlayerData));
    PlayerData saved;
    ASSERT_TRUE(engine::Json::Read(prefs.GetString(Constant::Pre_PlayerData), saved).ok);
    EXPECT_EQ(saved.Money_, startMoney + paid);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no next hop"), 0);
}

}  // namespace
}  // namespace quill::test

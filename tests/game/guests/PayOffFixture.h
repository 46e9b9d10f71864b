#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/GM.h"
#include "game/core/HubBuilder.h"
#include "game/core/RecordingAnalytics.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "game/guests/PayOffController.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// A fresh run with a hub whose cash desk takes `ChefSeconds()` per guest at every process level,
/// a level controller (its pools; its spawn zone 3 units below the desk's waiting node, joined to
/// it in the walk graph), the chef tagged "Player" far to the left, and a desk at the origin with a
/// wide trigger area, two cashier seats (figures, timers and toasts with two children each), a
/// stress toast, the blockers, and a money pile far away.
/// `BuildDesk` activates the desk; tests may change its fields before.
class PayOffFixture : public ::testing::Test {
  protected:
    static constexpr float kChefSeconds = 2.0f;
    static constexpr engine::Vec3 kChefAway{-30, 0, 0};
    static constexpr engine::Vec2 kDeskArea{8, 2};

    PayOffFixture() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(1234);
    }
    ~PayOffFixture() override { game::ResetFactoryRunState(); }

    virtual float ChefSeconds() const { return kChefSeconds; }

    void SetUp() override {
        BuildHub();
        BuildZone();
        BuildChef();
        BuildDeskEntities();
    }

    void BuildHub() {
        CoreContent content;
        const engine::JsonResult result = CoreContent::Load(ContentDir(), content);
        ASSERT_TRUE(result.ok) << result.error;
        for (LevelConfig& level : content.levels)
            for (PayOffProcessTime& row : level.PayOffConfig_.ListProcessUpgrade_)
                row.Duration_ = ChefSeconds();
        auto recorder = std::make_unique<RecordingAnalytics>();
        analytics = recorder.get();
        HubBuilder::Options options;
        options.analytics = std::move(recorder);
        HubBuilder::Build(world.Get(), std::move(content), std::move(options));
    }

    void BuildZone() {
        engine::Entity& zoneEntity = world->CreateEntity("ProductZone");
        zoneEntity.SetActive(false);
        zone = &zoneEntity.AddComponent<ProductZoneController>();
        engine::Entity& spawn = world->CreateEntity("SpawnZone");
        spawn.GetTransform().SetPosition(engine::Vec3(0, -6, 0));
        zone->SpawnZone_ = &spawn.AddComponent<MapNode>();
        zoneEntity.SetActive(true);
    }

    void BuildChef() {
        chefEntity = &world->CreateEntity("Chef");
        chefEntity->SetTag("Player");
        chefEntity->GetTransform().SetPosition(kChefAway);
        chefEntity->AddComponent<engine::Body>(engine::BodyType::Dynamic);
        chefEntity->AddComponent<engine::CircleCollider>(0.3f);
        chef = &chefEntity->AddComponent<ChefController>();
        zone->ChefController_ = chef;
    }

    engine::Entity& Node(const std::string& name, engine::Vec3 at, bool active = true) {
        engine::Entity& e = world->CreateEntity(name);
        e.GetTransform().SetPosition(at);
        e.SetActive(active);
        return e;
    }

    void BuildDeskEntities() {
        deskEntity = &world->CreateEntity("Desk");
        deskEntity->SetActive(false);
        deskEntity->AddComponent<engine::BoxCollider>(kDeskArea).SetTrigger(true);
        desk = &deskEntity->AddComponent<PayOffController>();
        zone->PayOff_ = desk;
        desk->WaitingBox_ = &Node("DeskWaiting", {0, -3, 0}).AddComponent<MapNode>();
        desk->DestroyArea_ = zone->SpawnZone_;
        // Paid guests walk 3 units straight down to the spawn zone and leave.
        MapGraph::Link({desk->WaitingBox_, zone->SpawnZone_}, {{desk->WaitingBox_, zone->SpawnZone_}});
        desk->ObjTimer_ = &Node("DeskTimer", {0, 0, 0}, false);
        desk->ObjToast_ = &Node("DeskToast", {0, 2, 0}, false);
        desk->HardLockAll_ = &Node("HardLockAll", {0, 0, 0});
        desk->HardLockUpgrade_ = &Node("HardLockUpgrade", {0, 0, 0});
        engine::Entity& pileEntity = Node("MoneyPile", {30, 30, 0});
        pileEntity.AddComponent<engine::BoxCollider>(engine::Vec2(1, 1)).SetTrigger(true);
        pile = &pileEntity.AddComponent<CollectMoneyController>();
        desk->CollectMoneyController_ = pile;
        for (int i = 0; i < 2; ++i) {
            ActivedStaff seat;
            const std::string n = std::to_string(i);
            seat.Staff_ = &Node("Cashier" + n, {2.0f * static_cast<float>(i), 1, 0});
            seat.ObjTimer_ = &Node("CashierTimer" + n, {0, 0, 0}, false);
            seat.ObjToast_ = &Node("CashierToast" + n, {0, 2, 0}, false);
            seat.ObjToast_->CreateChild("Toast0");
            seat.ObjToast_->CreateChild("Toast1");
            desk->ListStaff_.push_back(seat);
        }
    }

    /// Activates the desk: it starts at the next frame.
    PayOffController& BuildDesk() {
        deskEntity->SetActive(true);
        world.Tick();
        return *desk;
    }

    /// A guest from the pool, far from the desk, wanting line 1 products at `price` each; the
    /// `GuestAmount_` of the run is raised first, so the 29th guest of a run is an Influencer.
    GuestController& NewGuest(double price = 12.5) {
        engine::Entity* entity = ProductZoneController::SpawnPoolGuest();
        ++ProductZoneController::GuestAmount_;
        ++ProductZoneController::CurrentGuestAmount_;
        entity->GetTransform().SetPosition(engine::Vec3(-10.0f + 1.5f * static_cast<float>(guests++), -8, 0));
        auto* guest = entity->GetComponent<GuestController>();
        guest->SetProductZone(zone);
        guest->SetData(1);
        guest->SetPay(price);
        return *guest;
    }
    /// A guest that reaches the desk's waiting node and queues.
    GuestController& Arrive(double price = 12.5) {
        GuestController& guest = NewGuest(price);
        desk->AddGuestToQueue(&guest);
        return guest;
    }

    /// Moves the chef (a dynamic body) to `at` and ticks until the physics step has reported it.
    void ChefTo(engine::Vec3 at) {
        chefEntity->GetTransform().SetPosition(at);
        world.Tick(2);
    }
    void ChefIn(float x = 0) {
        ChefTo(engine::Vec3(x, 0, 0));
        ASSERT_TRUE(desk->ChefInside());
    }
    void ChefOut() {
        ChefTo(kChefAway);
        ASSERT_FALSE(desk->ChefInside());
    }

    /// The money waiting on the pile: the sum of its bundles' values ("M_" + value).
    double PileMoney() const {
        double sum = 0;
        for (engine::Transform* bundle : pile->GetTransform().Children())
            sum += std::stod(bundle->GetEntity().Name().substr(2));
        return sum;
    }
    int Served() const { return pile->Amount(); }

    engine::CapturingLogSink log;
    TestWorld world;
    RecordingAnalytics* analytics = nullptr;
    ProductZoneController* zone = nullptr;
    engine::Entity* chefEntity = nullptr;
    ChefController* chef = nullptr;
    engine::Entity* deskEntity = nullptr;
    PayOffController* desk = nullptr;
    CollectMoneyController* pile = nullptr;
    int guests = 0;
};

}  // namespace quill::test

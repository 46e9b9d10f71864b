#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/HubBuilder.h"
#include "game/factory/ChefController.h"
#include "game/factory/FactoryPrefabs.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/GuestAnimController.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// An area that only counts who queues at it: nobody is served, so guests stay where they arrived.
class QueueArea : public FunctionalAreaController {
  public:
    void OnStartAddGuest() override { ++arrivals; }
    void FinishService() override {}
    bool AllowMakeService() override { return false; }
    int arrivals = 0;
};

/// A fresh run with a hub from the shipped content, a level controller (its pools and callback
/// lists; no line is open, so nobody spawns), the chef far away, and a small walk graph:
///
///     Desk(-3,0) -- Hall(0,0) -- Shelf(3,0)        Shelf and Desk: 2 x 1 queues (Random),
///                     |                            Hall and Entry: corridors (Straight),
///                   Entry(0,-4) -- Spawn(0,-6)     Spawn: the 4 x 1 spawn zone (Random).
///
/// The shelf and desk nodes belong to two `QueueArea`s. Guests come from the level's guest pool
/// with the guest animation added to the template.
class GuestFixture : public ::testing::Test {
  protected:
    static constexpr engine::Vec3 kChefAway{-30, 30, 0};

    GuestFixture() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(4321);
    }
    ~GuestFixture() override { game::ResetFactoryRunState(); }

    void SetUp() override {
        BuildHub();
        BuildZone();
        BuildGraph();
        world.Tick();
    }

    static MapGraph::Layout SmallLayout() {
        MapGraph::Layout layout;
        layout.Nodes_ = {{"Spawn", {0, -6}, {4, 1}, "Random"},
                         {"Entry", {0, -4}, {1, 1}, "Straight"},
                         {"Hall", {0, 0}, {1, 1}, "Straight"},
                         {"Shelf", {3, 0}, {2, 1}, "Random"},
                         {"Desk", {-3, 0}, {2, 1}, "Random"}};
        layout.Edges_ = {{"Spawn", "Entry"}, {"Entry", "Hall"}, {"Hall", "Shelf"}, {"Hall", "Desk"}};
        layout.Entry_ = "Entry";
        layout.SpawnZone_ = layout.Exit_ = "Spawn";
        layout.ShelfWaitingBoxes_ = {"Shelf"};
        layout.DeskWaitingBox_ = "Desk";
        return layout;
    }

    engine::World& W() { return world.Get(); }

    /// A guest from the pool at `at`, wanting line-1 products, counted like a spawned one.
    GuestController& NewGuest(engine::Vec3 at) {
        engine::Entity* entity = ProductZoneController::SpawnPoolGuest();
        ++ProductZoneController::GuestAmount_;
        ++ProductZoneController::CurrentGuestAmount_;
        entity->GetTransform().SetPosition(at);
        auto* guest = entity->GetComponent<GuestController>();
        guest->SetData(1);
        guest->SetProductZone(zone);
        return *guest;
    }
    /// A guest standing on `node`'s centre.
    GuestController& GuestOn(MapNode* node) { return NewGuest(node->GetTransform().Position()); }

    engine::CapturingLogSink log;
    TestWorld world;
    ProductZoneController* zone = nullptr;
    ChefController* chef = nullptr;
    engine::Entity* chefEntity = nullptr;
    MapGraph graph;
    MapGraph::Nodes nodes;
    QueueArea* shelf = nullptr;
    QueueArea* desk = nullptr;

  private:
    void BuildHub() {
        CoreContent content;
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        HubBuilder::Build(W(), std::move(content));
    }

    void BuildZone() {
        engine::Entity& zoneEntity = W().CreateEntity("ProductZone");
        zoneEntity.SetActive(false);
        zone = &zoneEntity.AddComponent<ProductZoneController>();
        animations.Load((ContentDir() / "anim").string());
        zone->GuestPrefab_ = [this](engine::World& w, engine::Scene& s) -> engine::Entity& {
            engine::Entity& guest = FactoryPrefabs::Guest(w, s);
            GuestController::AddAnimation(guest, animations.Controller("guest"));
            return guest;
        };
        chefEntity = &W().CreateEntity("Chef");
        chefEntity->SetTag("Player");
        chefEntity->GetTransform().SetPosition(kChefAway);
        chefEntity->AddComponent<engine::Body>(engine::BodyType::Dynamic);
        chefEntity->AddComponent<engine::CircleCollider>(0.3f);
        chef = &chefEntity->AddComponent<ChefController>();
        zone->ChefController_ = chef;
        zoneEntity.SetActive(true);
    }

    void BuildGraph() {
        const engine::JsonResult made = MapGraph::FromLayout("small", SmallLayout(), graph);
        ASSERT_TRUE(made.ok) << made.error;
        nodes = graph.Build(W(), W().ActiveScene());
        zone->SpawnZone_ = nodes.SpawnZone;
        zone->Entry1_ = nodes.Entry;
        shelf = &W().CreateEntity("ShelfArea").AddComponent<QueueArea>();
        shelf->WaitingBox_ = nodes.ShelfWaitingBoxes[0];
        nodes.ShelfWaitingBoxes[0]->FunctionalObject_ = shelf;
        desk = &W().CreateEntity("DeskArea").AddComponent<QueueArea>();
        desk->WaitingBox_ = nodes.DeskWaitingBox;
        nodes.DeskWaitingBox->FunctionalObject_ = desk;
    }

    engine::AnimationLibrary animations;
};

}  // namespace quill::test

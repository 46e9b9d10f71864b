#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/HubBuilder.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/core/RecordingAnalytics.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/ChefController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "game/progression/BlenderPanelController.h"
#include "game/tutorial/TutorialController.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// An area that records what the base does for it: the cash desk's stand-in in shelf tests and
/// the concrete area of the queue tests.
class RecordingArea : public FunctionalAreaController {
  public:
    void OnStartAddGuest() override { ++arrivals; }
    void FinishService() override {
        ++finished;
        if (clearOnFinish) {
            SetCurrentGuest(nullptr);
            QueueProcess();
        }
    }
    bool AllowMakeService() override { return allowService; }

    int arrivals = 0;
    int finished = 0;
    bool allowService = true;
    bool clearOnFinish = true;
};

/// A level to put service points into: the hub (shipped content, recording analytics, a player
/// who has finished the tutorial), the level controller with its pools, the tutorial's least
/// form with its hand, the machine upgrade panel (hidden) and the chef, far from everything.
/// Machines, pads, shelves and unlock zones are built by the helpers below; the chef is moved
/// onto them and the world ticked, so physics reports the enters and exits.
class FactoryAreaFixture : public ::testing::Test {
  protected:
    /// Where the chef waits when it stands on nothing.
    static constexpr engine::Vec3 kAway{-30, 0, 0};

    FactoryAreaFixture() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(1234);
        BuildHub();
        PlayerData::SetOnTutorial(1);
        BuildLevel();
        world.Tick();  // Start of the level controller and the chef.
    }
    ~FactoryAreaFixture() override { game::ResetFactoryRunState(); }

    engine::World& W() { return world.Get(); }
    engine::Preferences& Prefs() { return PreferenceService::Of(W()); }

    // --- Time --------------------------------------------------------------------------------
    /// Ticks frames until `steps` more physics steps have run.
    void StepPhysics(int steps = 1) {
        const uint64_t target = W().GetTime().FixedStepCount() + static_cast<uint64_t>(steps);
        while (W().GetTime().FixedStepCount() < target) world.Tick();
    }
    void TickSeconds(double seconds) { world.TickSeconds(seconds); }

    // --- The chef ----------------------------------------------------------------------------
    /// Puts the chef at `position`; the physics step that follows reports enters and exits.
    void MoveChef(engine::Vec3 position) { chefEntity->GetTransform().SetPosition(position); }
    /// Moves the chef onto `area` and runs the physics step that reports the entry.
    void StepOn(engine::Entity& area) {
        MoveChef(area.GetTransform().Position());
        StepPhysics();
    }
    void StepOff() {
        MoveChef(kAway);
        StepPhysics();
    }
    int& Ingredients(int line) { return chef->CollectedIngredients()[line]; }
    int& Products(int line) { return chef->CollectedProducts()[line]; }

    // --- Builders ----------------------------------------------------------------------------
    /// A machine of line `line` at `position` with a 1 x 1 trigger, 36 stack slots, its
    /// configuration from the shipped level, and a closed state (open it with DoActivateZone).
    BlenderController& AddMachine(int line, engine::Vec3 position) {
        engine::Entity& e = W().CreateEntity("Blender" + std::to_string(line));
        e.SetActive(false);
        e.GetTransform().SetPosition(position);
        e.AddComponent<engine::BoxCollider>(engine::Vec2(1, 1)).SetTrigger(true);
        auto& machine = e.AddComponent<BlenderController>();
        machine.ProductionID_ = line;
        machine.BlenderEnum_ = static_cast<GameEnum::BlenderEnum>(line - 1);
        machine.Config_ = &DataManager::CurrentLeveConfig().Machine(line);
        machine.OutputPos_ = &Child(e, "OutputPos", {0, 0.6f, 0});
        machine.InputPos_ = &Child(e, "InputPos", {0, -0.3f, 0});
        machine.ItemGroup_ = &Child(e, "ItemGroup", {0.8f, 0, 0});
        machine.UpgradePoint_ = &Child(e, "UpgradePoint", {0.4f, -0.4f, 0});
        engine::Entity& txt = Child(e, "TxtAmount", {0, 1, 0});
        machine.TxtAmount_ = &txt.AddComponent<engine::TextRenderer>();
        engine::Entity& frame = Child(e, "BarFrame", {0, 1.2f, 0});
        machine.ProductSlide_ = &frame.CreateChild("ProductSlide");
        machine.ListProductPreset_ = Slots(machine.ItemGroup_->GetTransform().Position());
        e.SetActive(true);
        return machine;
    }

    /// A pad of kind `Pad` for `machine` at `position`, 0.8 x 0.8.
    template <typename Pad>
    Pad& AddPad(BlenderController& machine, engine::Vec3 position) {
        engine::Entity& e = W().CreateEntity("Pad");
        e.GetTransform().SetPosition(position);
        e.AddComponent<engine::BoxCollider>(engine::Vec2(0.8f, 0.8f)).SetTrigger(true);
        auto& pad = e.AddComponent<Pad>();
        pad.MainBlender_ = &machine;
        return pad;
    }

    /// A shelf of line `line` at `position` with 36 slots, a waiting node and `desk` as its cash desk.
    ShelfController& AddShelf(int line, engine::Vec3 position) {
        engine::Entity& e = W().CreateEntity("Shelf" + std::to_string(line));
        e.SetActive(false);
        e.GetTransform().SetPosition(position);
        e.AddComponent<engine::BoxCollider>(engine::Vec2(1, 1)).SetTrigger(true);
        auto& shelf = e.AddComponent<ShelfController>();
        shelf.ProductionID_ = line;
        shelf.ItemGroup_ = &Child(e, "ItemGroup", {0, 0.3f, 0});
        engine::Entity& txt = Child(e, "TxtAmount", {0, 1, 0});
        shelf.TxtAmount_ = &txt.AddComponent<engine::TextRenderer>();
        shelf.WaitingBox_ = &Child(e, "WaitingBox", {0, -1.5f, 0}).AddComponent<MapNode>();
        shelf.ListProductPreset_ = Slots(shelf.ItemGroup_->GetTransform().Position());
        shelf.PayOffController_ = Desk();
        // Served guests walk the walk graph to the desk: its waiting node is joined to the shelf's.
        MapGraph::Link({shelf.WaitingBox_, desk->WaitingBox_}, {{shelf.WaitingBox_, desk->WaitingBox_}});
        e.SetActive(true);
        return shelf;
    }

    /// The cash desk's stand-in, made on first use, with its waiting node.
    RecordingArea* Desk() {
        if (!desk) {
            engine::Entity& e = W().CreateEntity("Desk");
            e.GetTransform().SetPosition({0, -10, 0});
            desk = &e.AddComponent<RecordingArea>();
            desk->clearOnFinish = false;
            desk->WaitingBox_ = &Child(e, "WaitingBox", {0, -1, 0}).AddComponent<MapNode>();
        }
        return desk;
    }

    /// An unlock zone for `machine` and `shelf` at `position`, 1 x 1, with a picture child, a
    /// lock and a price text; not yet checked (call CheckStatus).
    BlenderUnlockZone& AddUnlockZone(BlenderController& machine, ShelfController* shelf,
                                     engine::Vec3 position) {
        engine::Entity& e = W().CreateEntity("UnlockZone");
        e.SetActive(false);
        e.GetTransform().SetPosition(position);
        auto& box = e.AddComponent<engine::BoxCollider>(engine::Vec2(1, 1));
        box.SetTrigger(true);
        auto& zone = e.AddComponent<BlenderUnlockZone>();
        zone.MainBlender_ = &machine;
        zone.MainShelf_ = shelf;
        zone.Collider_ = &box;
        Child(e, "Picture", {});
        zone.ObjLock_ = &Child(e, "Lock", {});
        zone.TxtUnlockPrice_ = &Child(e, "TxtPrice", {0, 0.5f, 0}).AddComponent<engine::RichTextRenderer>();
        e.SetActive(true);
        return zone;
    }

    /// A guest from the pool, asking for `wanted` products of line `line`.
    GuestController& AddGuest(int line, int wanted) {
        engine::Entity* e = ProductZoneController::SpawnPoolGuest();
        e->GetTransform().SetPosition({20, 20, 0});
        auto* guest = e->GetComponent<GuestController>();
        guest->SetProductZone(zone);
        do {
            guest->SetData(line);
        } while (guest->RequireAmount() != wanted);
        return *guest;
    }

    /// `count` products straight from the pool, each on its way to `shelf`.
    void StockShelf(ShelfController& shelf, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Entity* product = ProductZoneController::SpawnProduct();
            product->GetTransform().SetPosition(shelf.GetTransform().Position());
            shelf.AddProductToShelf(product);
        }
    }

    static int Children(engine::Entity* e) { return e->GetTransform().ChildCount(); }

    engine::CapturingLogSink log;
    TestWorld world;
    RecordingAnalytics* analytics = nullptr;  ///< Owned by the hub.
    ProductZoneController* zone = nullptr;
    TutorialController* tutorial = nullptr;
    BlenderPanelController* panel = nullptr;
    engine::Entity* chefEntity = nullptr;
    ChefController* chef = nullptr;
    RecordingArea* desk = nullptr;

  private:
    void BuildHub() {
        CoreContent content;
        const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        auto recorder = std::make_unique<RecordingAnalytics>();
        analytics = recorder.get();
        HubBuilder::Options options;
        options.analytics = std::move(recorder);
        HubBuilder::Build(W(), std::move(content), std::move(options));
    }

    void BuildLevel() {
        engine::Entity& level = W().CreateEntity("ProductZone");
        level.SetActive(false);
        zone = &level.AddComponent<ProductZoneController>();
        zone->MovingObjGroup_ = &W().CreateEntity("MovingGroup");

        engine::Entity& tut = W().CreateEntity("Tutorial");
        tutorial = &tut.AddComponent<TutorialController>();
        tutorial->ObjHand_ = &tut.CreateChild("Hand");
        tutorial->ObjHand_->SetActive(false);
        // Steps that only talk, as many as the level's: the components move them on.
        tutorial->ListStep_.resize(10);
        zone->TutorialController_ = tutorial;

        engine::Entity& panelEntity = W().CreateEntity("BlenderPanel");
        panel = &panelEntity.AddComponent<BlenderPanelController>();
        panelEntity.SetActive(false);
        zone->BlenderPanel_ = panel;
        zone->UpgradeMoney_ = &W().CreateEntity("FxUpgradeMoney");
        zone->UpgradeDiamond_ = &W().CreateEntity("FxUpgradeDiamond");

        chefEntity = &W().CreateEntity("Chef");
        chefEntity->SetTag("Player");
        chefEntity->GetTransform().SetPosition(kAway);
        chefEntity->AddComponent<engine::Body>(engine::BodyType::Dynamic);
        chefEntity->AddComponent<engine::CircleCollider>(0.25f);
        chef = &chefEntity->AddComponent<ChefController>();
        zone->ChefController_ = chef;

        level.SetActive(true);
    }

    engine::Entity& Child(engine::Entity& parent, const std::string& name, engine::Vec3 local) {
        engine::Entity& c = parent.CreateChild(name);
        c.GetTransform().SetLocalPosition(local);
        return c;
    }

    /// 36 slots in rows of 6 from `origin`, drawing orders rising with the slot.
    static std::vector<ProductPosition> Slots(engine::Vec3 origin) {
        std::vector<ProductPosition> slots;
        for (int i = 0; i < 36; ++i) {
            slots.push_back({origin + engine::Vec3(0.15f * static_cast<float>(i % 6),
                                                   0.1f * static_cast<float>(i / 6), 0),
                             1000 + i});
        }
        return slots;
    }
};

}  // namespace quill::test

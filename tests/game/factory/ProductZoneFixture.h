/*
 * Sets up, for each test, a world in which a level controller can run: a hub, three production
 * lines, a small walk graph and a HUD. A test calls BuildHub first and BuildZone second. BuildZone
 * keeps the controller's entity inactive while it fills in the lines, nodes and HUD pointers, and
 * activates it last. The raw pointers in the fixture are borrowed and stay null until those two
 * calls set them, so helpers such as Open and Shelf work only after BuildZone.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvasComponent.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/GM.h"
#include "game/core/HubBuilder.h"
#include "game/core/RecordingAnalytics.h"
#include "game/factory/BlenderController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/MapNode.h"
#include "tests/support/TestWorld.h"

namespace quill::test {

/// A shelf whose servable count a test sets directly, so spawn periods can be checked at exact
/// thresholds without stocking real products.
class FakeServableShelf : public ShelfController {
  public:
    int Servable_ = 0;
    // Replaces the shelf's own count, so code that asks through a ShelfController pointer gets the
    // number the test has set.
    int GetServicableAmount() override { return Servable_; }
};

/// A fresh run with the hub built from the shipped content, and a level controller with three
/// lines (machine, shelf with its waiting node), a spawn zone and an entry node. Machines start
/// closed; `Open(k)` opens line k. The HUD texts are real UI labels on one canvas.
class ProductZoneFixture : public ::testing::Test {
  protected:
    // The run state outlives a single test, so it is reset before the test as well as after it.
    // The fixed seed makes the shared generator repeat the same draws in every test.
    ProductZoneFixture() {
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(1234);
    }
    // This body runs before the members are destroyed, so the world still exists during the reset.
    ~ProductZoneFixture() override { game::ResetFactoryRunState(); }

    // Uses EXPECT because gtest's ASSERT macros need a void function. If loading fails, the test
    // is marked as failed but goes on with whatever content was filled in.
    static CoreContent ShippedContent() {
        CoreContent content;
        const engine::JsonResult result = CoreContent::Load(ContentDir(), content);
        EXPECT_TRUE(result.ok) << result.error;
        return content;
    }

    void BuildHub(CoreContent content) {
        auto recorder = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken before the move below, which leaves the unique_ptr empty. The
        // fixture does not own the recorder.
        analytics = recorder.get();
        HubBuilder::Options options;
        options.analytics = std::move(recorder);
        HubBuilder::Build(world.Get(), std::move(content), std::move(options));
    }

    /// Builds the controller (after the hub); `wire` may change fields before it wakes.
    ProductZoneController& BuildZone(const std::function<void(ProductZoneController&)>& wire = {}) {
        engine::World& w = world.Get();
        engine::Entity& zoneEntity = w.CreateEntity("ProductZone");
        // Switched off before the component is added, so that it does not wake with its fields
        // still unset.
        zoneEntity.SetActive(false);
        zone = &zoneEntity.AddComponent<ProductZoneController>();
        // Lets the loop reach the three separate fields by index. Line numbers run from 1 and
        // array slots from 0: for k = 2 the machine and shelf get ProductionID_ 2, the shelf
        // stands at x = 6 with its waiting box at (6, -2), and both are stored in slot 1.
        GroupFunctinalArea* lines[3] = {&zone->ProductString1_, &zone->ProductString2_,
                                        &zone->ProductString3_};
        for (int k = 1; k <= 3; ++k) {
            engine::Entity& machine = w.CreateEntity("Blender" + std::to_string(k));
            blenders[k - 1] = &machine.AddComponent<BlenderController>();
            blenders[k - 1]->ProductionID_ = k;
            engine::Entity& shelfEntity = w.CreateEntity("Shelf" + std::to_string(k));
            shelfEntity.GetTransform().SetPosition(engine::Vec3(3.0f * static_cast<float>(k), 0, 0));
            shelves[k - 1] = &shelfEntity.AddComponent<FakeServableShelf>();
            shelves[k - 1]->ProductionID_ = k;
            engine::Entity& waiting = w.CreateEntity("Waiting" + std::to_string(k));
            waiting.GetTransform().SetPosition(engine::Vec3(3.0f * static_cast<float>(k), -2, 0));
            shelves[k - 1]->WaitingBox_ = &waiting.AddComponent<MapNode>();
            lines[k - 1]->CookArea_ = blenders[k - 1];
            lines[k - 1]->ShopArea_ = shelves[k - 1];
        }
        // A small walk graph: spawn zone and entry below the shelves, each waiting box one hop
        // from the entry.
        engine::Entity& spawn = w.CreateEntity("SpawnZone");
        spawn.GetTransform().SetPosition(engine::Vec3(0, -4, 0));
        zone->SpawnZone_ = &spawn.AddComponent<MapNode>();
        zone->SpawnZone_->BoxSize_ = engine::Vec2(2, 1);
        engine::Entity& entry = w.CreateEntity("Entry");
        entry.GetTransform().SetPosition(engine::Vec3(0, -3, 0));
        zone->Entry1_ = &entry.AddComponent<MapNode>();
        std::vector<MapNode*> nodes = {zone->SpawnZone_, zone->Entry1_};
        std::vector<std::pair<MapNode*, MapNode*>> edges = {{zone->SpawnZone_, zone->Entry1_}};
        for (FakeServableShelf* shelf : shelves) {
            nodes.push_back(shelf->WaitingBox_);
            edges.emplace_back(zone->Entry1_, shelf->WaitingBox_);
        }
        // Five nodes and four edges: a route from the spawn zone to any shelf has two edges,
        // through the entry.
        MapGraph::Link(nodes, edges);
        // Needs `zone`, whose fields it fills, and runs before `wire`, so a test can still replace
        // or clear a HUD pointer.
        BuildHud();
        // With the default argument the function is empty, and calling it would throw.
        if (wire) wire(*zone);
        zoneEntity.SetActive(true);
        return *zone;
    }

    // Takes the line number from 1 to 3; the array index is not range-checked.
    void Open(int line) { blenders[line - 1]->DoActivateZone(); }
    FakeServableShelf& Shelf(int line) { return *shelves[line - 1]; }

    // Adds a new child at each call instead of looking one up, and needs `canvas` to be set
    // already.
    engine::UiLabel& Label(const char* name) {
        engine::UiLabel& label = canvas->Root().AddChild(name).Add<engine::UiLabel>();
        return label;
    }

    void BuildHud() {
        canvas = &world->CreateEntity("Hud").AddComponent<engine::UiCanvasComponent>().Canvas();
        zone->Txt_Level_ = &Label("Level");
        zone->Txt_Star_ = &Label("Star");
        zone->Txt_Gold_ = &Label("Gold");
        zone->Txt_Diamond_ = &Label("Diamond");
        zone->Txt_Money_ = &Label("Money");
        zone->Txt_IngJelly_ = &Label("IngJelly");
        zone->Txt_ProJelly_ = &Label("ProJelly");
        zone->Txt_IngCaramel_ = &Label("IngCaramel");
        zone->Txt_ProCaramel_ = &Label("ProCaramel");
        zone->Txt_IngIce_ = &Label("IngIce");
        zone->Txt_ProIce_ = &Label("ProIce");
        zone->ImgSldStar_ = &canvas->Root().AddChild("StarBar").Add<engine::UiImage>();
        zone->ImgStar_ = &canvas->Root().AddChild("StarIcon").Add<engine::UiImage>("Star");
        // Both bonus elements hang below this one badge, so they are shown and hidden together. It
        // starts switched off.
        engine::UiRect& badge = canvas->Root().AddChild("Badge");
        badge.SetActive(false);
        zone->Txt_BonusMoney_ = &badge.AddChild("BonusMoney").Add<engine::UiLabel>();
        zone->SldTime_ = &badge.AddChild("BonusTime").Add<engine::UiImage>();
        engine::UiRect& notice = canvas->Root().AddChild("NoticeBox");
        zone->TxtNoti_ = &notice.AddChild("Notice").Add<engine::UiLabel>();
    }

    // Declared before the world, so it is constructed first and destroyed last and is still there
    // while the world is torn down.
    engine::CapturingLogSink log;
    TestWorld world;
    RecordingAnalytics* analytics = nullptr;
    ProductZoneController* zone = nullptr;
    engine::UiCanvas* canvas = nullptr;
    std::array<BlenderController*, 3> blenders{};
    std::array<FakeServableShelf*, 3> shelves{};
};

}  // namespace quill::test

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/DropObject.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyZone.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/DataManager.h"
#include "game/core/HubBuilder.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/diagnostics/InvariantChecker.h"
#include "game/factory/ChefController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ItemCensus.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/MapGraph.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/GameplayScene.h"

// A farming frame of the shipped level: a returning player with every line and farm zone open,
// all three zones full of monsters, the chef fighting in the jelly zone (steered at the nearest
// monster through the engine's input, as a gamepad would), and 100 ingredient drops in flight or
// on the ground of the other two zones. One iteration is one frame of 1/70 s (World::Tick), with
// no drawing (as headless) or drawn by the CPU renderer at the phone's 540 x 960.
namespace {

using quill::DropObject;
using quill::Enemy;
using quill::EnemyZone;
using quill::ProductZoneController;

constexpr float kFrame = 1.0f / 70.0f;
constexpr int kDrops = 100;
/// World units between the zone's fence and the ground the chef fights on: it never touches the
/// fence (which would jump it out).
constexpr float kFenceMargin = 0.9f;

/// Keeps the log quiet while counting what it is told.
class CountingSink : public engine::LogSink {
  public:
    void Write(engine::LogLevel, std::string_view) override { ++lines; }
    long lines = 0;
};

struct Box {
    engine::Vec2 min;
    engine::Vec2 max;
};

Box ZoneBox(const EnemyZone& zone, float inset) {
    const engine::Vec3 c = zone.GetTransform().Position();
    const auto* box = zone.GetEntity().GetComponent<engine::BoxCollider>();
    const engine::Vec2 half = box->Size() * 0.5f - engine::Vec2(inset, inset);
    return {engine::Vec2(c.x, c.y) - half, engine::Vec2(c.x, c.y) + half};
}

engine::Vec2 Clamp(const Box& b, engine::Vec2 p) {
    return {std::fmin(std::fmax(p.x, b.min.x), b.max.x), std::fmin(std::fmax(p.y, b.min.y), b.max.y)};
}

engine::Vec2 At(const engine::Component& c) {
    const engine::Vec3 p = c.GetTransform().Position();
    return {p.x, p.y};
}

class FarmingLevel {
  public:
    explicit FarmingLevel(bool drawn) {
        quill::game::ResetFactoryRunState();
        engine::Random::Shared().Seed(7);
        engine::Log::SetSink(&sink_);
        quill::CoreContent content;
        if (!quill::CoreContent::Load(quill::ContentDir(), content)) Fail("the core content");
        quill::HubBuilder::Build(world_, std::move(content));
        OpenEverything();
        quill::GameplayLayout layout;
        quill::MapGraph graph;
        if (!quill::GameplayLayout::Load(quill::GameplayLayout::DefaultFile(), layout) ||
            !quill::MapGraph::Load(quill::MapGraph::DefaultFile(), graph))
            Fail("the level");
        world_.Service<engine::UiSystem>().SetScreenSize({540, 960});
        objects_ = quill::game::BuildGameplayLevel(world_, world_.ActiveScene(), layout, graph);
        farm_ = objects_.Zone->ZoneEnemyJelly_;
        // The opening, the zones filled (a monster every 2 s), the chef into the jelly zone.
        Run(1.5);
        objects_.Chef->GetTransform().SetPosition(farm_->GetTransform().Position());
        Run(12);
        ThrowDrops();
        Run(1);
        if (drawn) {
            device_ = engine::RasterRenderDevice::Create(
                {engine::RasterRenderOptions::Target::Offscreen, 540, 960, 1});
            world_.Service<engine::RenderSystem>().SetDevice(device_.get());
        }
    }
    ~FarmingLevel() {
        world_.Service<engine::RenderSystem>().SetDevice(nullptr);
        engine::Log::SetSink(nullptr);
    }

    /// One frame as the app runs it, the chef steered at the nearest monster first. Its bag is
    /// emptied now and then, as a trip to the machine would, so that drops keep coming to it.
    void Frame() {
        Steer();
        world_.Tick(kFrame);
        world_.Service<engine::Input>().EndFrame();
        int& carried = objects_.Chef->CollectedIngredients()[1];
        if (carried >= 15) {
            // Gone into a machine, as far as the run's books go.
            quill::ItemCensus::Consumed(quill::ItemKind::Ingredient, 1, carried);
            carried = 0;
        }
    }

    engine::World& World() { return world_; }

    int Monsters() const {
        int n = 0;
        for (const EnemyZone* zone : Zones()) n += zone->EnemyCount();
        return n;
    }
    int Drops() const {
        int n = 0;
        for (const DropObject* drop : world_.FindAll<DropObject>())
            n += drop->GetEntity().ActiveInHierarchy() && !drop->Picked() ? 1 : 0;
        return n;
    }
    int Kills() const { return farm_->CountKill(); }
    bool ChefInFarm() const { return farm_->PlayerInside(); }

  private:
    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "game_bench: %s could not be loaded\n", what);
        std::abort();
    }

    static void OpenEverything() {
        quill::PlayerData::SetOnTutorial(1);
        quill::PlayerData::SetMoney(1e6);
        quill::DataManager::Player().LevelStar_ = 3;
        quill::LevelUpgradeData& record = quill::PlayerData::CurrentLevelUpdateData();
        record.ReduceBlender1UnlockMoney(0);
        record.ReduceBlender2UnlockMoney(0);
        record.ReduceBlender3UnlockMoney(0);
        record.ReduceZone1UnlockMoney(0);
        record.ReduceZone2UnlockMoney(0);
        record.ReduceZone3UnlockMoney(0);
    }

    std::array<EnemyZone*, 3> Zones() const {
        ProductZoneController& zone = *objects_.Zone;
        return {zone.ZoneEnemyJelly_, zone.ZoneEnemyCaramel_, zone.ZoneEnemyIceCream_};
    }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Frame();
    }

    /// The drops of the other two zones, landing where they were thrown.
    void ThrowDrops() {
        for (int i = 0; i < kDrops; ++i) {
            const EnemyZone& zone = *Zones()[static_cast<size_t>(1 + i % 2)];
            const Box ground = ZoneBox(zone, kFenceMargin);
            const float fx = static_cast<float>((i * 37) % 100) / 100.0f;
            const float fy = static_cast<float>((i * 61) % 100) / 100.0f;
            const engine::Vec3 at(ground.min.x + (ground.max.x - ground.min.x) * fx,
                                  ground.min.y + (ground.max.y - ground.min.y) * fy, 0);
            engine::Entity* entity = ProductZoneController::SpawnDropItem(zone.IngredientId(), at, 1, true);
            if (DropObject* drop = entity ? entity->GetComponent<DropObject>() : nullptr) {
                drop->Drop(at, engine::Vec3::Zero(), false, {});
                // Dropped as a monster would: on the run's books.
                quill::ItemCensus::Created(quill::ItemKind::Ingredient, zone.Id());
            }
        }
    }

    void Steer() {
        const engine::Vec2 chef = At(*objects_.Chef);
        float best = std::numeric_limits<float>::max();
        engine::Vec2 goal = chef;
        for (const Enemy* enemy : farm_->Enemies()) {
            const float d = (At(*enemy) - chef).Length();
            if (!enemy->IsDead() && d < best) {
                best = d;
                goal = At(*enemy);
            }
        }
        goal = Clamp(ZoneBox(*farm_, kFenceMargin), goal);
        const engine::Vec2 to = goal - chef;
        world_.Service<engine::Input>().SetStick(to.Length() > 0.3f ? to.Normalized() : engine::Vec2::Zero());
    }

    CountingSink sink_;
    engine::World world_;
    quill::GameplaySceneObjects objects_;
    EnemyZone* farm_ = nullptr;
    std::unique_ptr<engine::RasterRenderDevice> device_;
};

// Arg 0: no drawing; 1: drawn by the CPU renderer.
void BM_FarmingFrame(benchmark::State& state) {
    FarmingLevel level(state.range(0) != 0);
    const int killsBefore = level.Kills();
    int framesInFarm = 0;
    for (auto _ : state) {
        level.Frame();
        framesInFarm += level.ChefInFarm() ? 1 : 0;
    }
    const double seconds = static_cast<double>(state.iterations()) * kFrame;
    state.counters["monsters"] = level.Monsters();
    state.counters["drops"] = level.Drops();
    state.counters["kills_per_game_s"] = static_cast<double>(level.Kills() - killsBefore) / seconds;
    state.counters["in_farm"] = static_cast<double>(framesInFarm) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FarmingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseRealTime();

// One check of every run invariant (`quill --check` runs one per game second) on the busy floor.
void BM_InvariantCheck(benchmark::State& state) {
    FarmingLevel level(false);
    const quill::InvariantChecker checker(level.World());
    std::string broken;
    for (auto _ : state) {
        broken = checker.Check();
        benchmark::DoNotOptimize(broken);
    }
    state.counters["holds"] = broken.empty() ? 1 : 0;
    if (!broken.empty()) state.SetLabel(broken);
    state.counters["entities"] = static_cast<double>(level.World().EntityCount());
    state.counters["components"] = static_cast<double>(level.World().ComponentCount());
}
BENCHMARK(BM_InvariantCheck)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/EnemyZone.h"
#include "game/core/Constant.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/HubBuilder.h"
#include "game/core/PlayerData.h"
#include "game/core/PreferenceService.h"
#include "game/factory/ChefController.h"
#include "game/factory/FactoryRunState.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/factory/TriggerGiveIngredients.h"
#include "game/factory/TriggerTakeProducts.h"
#include "game/guests/AutoChefController.h"
#include "game/guests/GuestController.h"
#include "game/guests/MapGraph.h"
#include "game/guests/PayOffController.h"
#include "game/guests/WaiterController.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/GameplayScene.h"

// The busiest floor of the shipped level. A late-game player's saved record (late_game_record.json:
// every line and farm zone open, income and cycle-time upgrades bought, a cashier, a waiter per
// line and the automatic chef hired, star level 3) is loaded through the normal load path from an
// in-memory preference store and the level is built. The staff work, the three farm zones fill
// with monsters, and the player's chef does its round of the machines and shelves (ScriptedChef)
// until the floor holds as many guests as the level lets in; the desk's single cashier at the
// slowest serving time is what keeps them queueing. One iteration is one frame of 1/70 s
// (World::Tick) drawn by the headless render device, as the headless game runs; each frame is
// timed on its own, so the counters give its spread as well as its mean.
namespace {

using quill::ProductZoneController;

constexpr float kFrame = 1.0f / 70.0f;
/// The most guests the level lets in at once.
constexpr int kGuestCap = ProductZoneController::kMaxGuestsBeforeStop + 1;
/// Game seconds the floor may take to fill before the benchmark gives up.
constexpr double kMostWarmUpSeconds = 900;
/// Game seconds the floor keeps running once full, so staff and guests settle into their rounds.
constexpr double kSettleSeconds = 20;

/// Keeps the log quiet while counting its errors; once `loud`, it prints them too. (The level is
/// built without the loading scene, which the hub's start-up asks for: that error is expected.)
class CountingSink : public engine::LogSink {
  public:
    void Write(engine::LogLevel level, std::string_view line) override {
        if (level != engine::LogLevel::Error) return;
        ++errors;
        if (loud)
            std::fprintf(stderr, "game_bench: error: %.*s\n", static_cast<int>(line.size()), line.data());
    }
    long errors = 0;
    bool loud = false;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "game_bench: %s\n", what.c_str());
    std::abort();
}

/// The saved record's text, as the game stores it (the file's last line break left out).
std::string ReadRecord() {
    const std::string path = std::string(QUILL_BENCH_GAME_DIR) + "/late_game_record.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

engine::Vec2 At(const engine::Component& c) {
    const engine::Vec3 p = c.GetTransform().Position();
    return {p.x, p.y};
}

/// The middle of a component's box trigger, which may sit off its entity.
engine::Vec2 AreaOf(const engine::Component& c) {
    const auto* box = c.GetEntity().GetComponent<engine::BoxCollider>();
    return box ? At(c) + box->Offset() : At(c);
}

/// The player's chef on its late-game round, steered through the engine's input as a gamepad's
/// stick would: for each line in turn it hands a bag of that line's ingredients to the machine
/// (the bag is filled when the round reaches the machine: the farm trips are not what is
/// measured), takes the products the machine has made and puts them on the line's shelf. The
/// waiters and the automatic chef alone keep the shelves too short of products for the floor to
/// fill; a player on the floor is what fills it.
class ScriptedChef {
  public:
    explicit ScriptedChef(const quill::GameplaySceneObjects& objects) : objects_(objects) {}

    /// Before the frame: one more frame of the current step.
    void Steer(engine::World& world) {
        quill::ChefController& chef = *objects_.Chef;
        const engine::Vec2 to = Goal() - At(chef);
        // Well inside the pad before it stops, so a step's nudge does not put it off again.
        if (!arrived_ && OnPlace() && to.Length() < kArrived) {
            arrived_ = true;
            stepSeconds_ = 0;
        }
        stepSeconds_ += kFrame;
        if (arrived_ && step_ == Step::Feed && Ingredients() == 0 && stepSeconds_ < kFeedSeconds) Fill(chef);
        if (arrived_ ? Done() || stepSeconds_ > MostDwellSeconds() : stepSeconds_ > kMostWalkSeconds) Next();
        world.Service<engine::Input>().SetStick(arrived_ ? engine::Vec2::Zero() : to.Normalized());
    }

  private:
    using Line = quill::GameplaySceneObjects::Line;
    enum class Step { Feed, Take, Stock };
    /// World units from a pad's middle at which the chef stops.
    static constexpr float kArrived = 1.2f;
    /// World units from a shelf's middle to where the chef stands at it.
    static constexpr engine::Vec2 kShelfSide{-0.8f, 0.3f};
    /// Game seconds the chef stays on a pad at most, and walks to one at most.
    static constexpr double kMostDwellSeconds = 14;
    /// Game seconds the chef waits at most for products at a machine.
    static constexpr double kMostTakeSeconds = 8;
    /// Game seconds the chef keeps handing ingredients to a machine.
    static constexpr double kFeedSeconds = 9;
    static constexpr double kMostWalkSeconds = 10;

    const Line& Current() const { return objects_.Lines[static_cast<size_t>(line_)]; }
    int Id() const { return line_ + 1; }
    int Ingredients() const { return objects_.Chef->CollectedIngredients()[Id()]; }

    engine::Vec2 Goal() const {
        switch (step_) {
            case Step::Feed:
                return AreaOf(*Current().IngredientPad);
            case Step::Take:
                return AreaOf(*Current().ProductPad);
            case Step::Stock:
                break;
        }
        // The shelf's left half: its waiter stands at the right one.
        return AreaOf(*Current().Shelf) + kShelfSide;
    }
    /// The place of the step has noticed the chef.
    bool OnPlace() const {
        switch (step_) {
            case Step::Feed:
                return Current().IngredientPad->CurrentChef() != nullptr;
            case Step::Take:
                return Current().ProductPad->CurrentChef() != nullptr;
            case Step::Stock:
                break;
        }
        return Current().Shelf->CurrentChef() != nullptr;
    }
    bool Done() const {
        switch (step_) {
            case Step::Feed:
                return Ingredients() == 0;
            case Step::Take:
                return objects_.Chef->MeetLimitSlot();
            case Step::Stock:
                break;
        }
        return objects_.Chef->CollectedProducts()[Id()] == 0;
    }
    double MostDwellSeconds() const { return step_ == Step::Take ? kMostTakeSeconds : kMostDwellSeconds; }

    /// A bag of the current line's ingredients, as far as the chef has room.
    void Fill(quill::ChefController& chef) const {
        chef.CollectedIngredients()[Id()] = static_cast<int>(chef.BagCapacity()) - chef.Sum();
        chef.UpdateSlot();
        chef.UpdateInventory();
    }

    void Next() {
        arrived_ = false;
        stepSeconds_ = 0;
        switch (step_) {
            case Step::Feed:
                step_ = Step::Take;
                break;
            case Step::Take:
                step_ = Step::Stock;
                break;
            case Step::Stock:
                step_ = Step::Feed;
                line_ = (line_ + 1) % 3;
                break;
        }
    }

    const quill::GameplaySceneObjects& objects_;
    /// Line index 0..2 and the step of its round.
    int line_ = 0;
    Step step_ = Step::Feed;
    bool arrived_ = false;
    double stepSeconds_ = 0;
};

class BusyFloor {
  public:
    BusyFloor() {
        quill::game::ResetFactoryRunState();
        engine::Random::Shared().Seed(11);
        engine::Log::SetSink(&sink_);
        const std::string record = ReadRecord();
        world_.Service<quill::PreferenceService>().Prefs().SetString(quill::Constant::Pre_PlayerData, record);
        quill::CoreContent content;
        if (!quill::CoreContent::Load(quill::ContentDir(), content))
            Fail("the core content could not be loaded");
        quill::HubBuilder::Build(world_, std::move(content));
        // The file is the game's own writing of the record: one that was repaired, padded or
        // replaced on loading would be written back differently.
        if (quill::PlayerData::SerializePlayerData() != record)
            Fail("the saved record was not played as stored");
        quill::GameplayLayout layout;
        quill::MapGraph graph;
        if (!quill::GameplayLayout::Load(quill::GameplayLayout::DefaultFile(), layout) ||
            !quill::MapGraph::Load(quill::MapGraph::DefaultFile(), graph))
            Fail("the level could not be loaded");
        world_.Service<engine::UiSystem>().SetScreenSize({540, 960});
        world_.Service<engine::RenderSystem>().SetDevice(&device_);
        objects_ = quill::game::BuildGameplayLevel(world_, world_.ActiveScene(), layout, graph);
        WarmUp();
    }
    ~BusyFloor() {
        world_.Service<engine::RenderSystem>().SetDevice(nullptr);
        engine::Log::SetSink(nullptr);
    }

    void Frame() {
        chef_.Steer(world_);
        world_.Tick(kFrame);
        world_.Service<engine::Input>().EndFrame();
    }

    static int Guests() { return ProductZoneController::CurrentGuestAmount_; }
    int Monsters() const {
        const ProductZoneController& zone = *objects_.Zone;
        return zone.ZoneEnemyJelly_->EnemyCount() + zone.ZoneEnemyCaramel_->EnemyCount() +
               zone.ZoneEnemyIceCream_->EnemyCount();
    }
    int StaffWorking() const {
        int n = objects_.Staff.AutoChef && objects_.Staff.AutoChef->GetEntity().ActiveInHierarchy() ? 1 : 0;
        for (const quill::WaiterController* waiter : objects_.Staff.Waiters)
            n += waiter && waiter->GetEntity().ActiveInHierarchy() ? 1 : 0;
        return n + (objects_.Desk ? objects_.Desk->CurrentStaffAmount() : 0);
    }
    size_t Entities() const { return world_.EntityCount(); }
    /// Error lines logged since the warm-up ended.
    long Errors() const { return sink_.errors; }
    /// Game seconds the floor ran before the measured frames.
    double WarmUpSeconds() const { return warmUpSeconds_; }

  private:
    /// Runs the floor until it holds the most guests the level lets in, then a little longer.
    void WarmUp() {
        double seconds = 0;
        while (Guests() < kGuestCap) {
            if (seconds > kMostWarmUpSeconds)
                Fail("the floor never filled: " + std::to_string(Guests()) + " guests after " +
                     std::to_string(kMostWarmUpSeconds) + " s");
            Frame();
            seconds += kFrame;
        }
        for (int i = 0; i < static_cast<int>(kSettleSeconds / kFrame); ++i) Frame();
        warmUpSeconds_ = seconds + kSettleSeconds;
        sink_.errors = 0;
        sink_.loud = true;
    }

    CountingSink sink_;
    engine::World world_;
    engine::HeadlessRenderDevice device_{{540, 960}};
    quill::GameplaySceneObjects objects_;
    ScriptedChef chef_{objects_};
    double warmUpSeconds_ = 0;
};

double Percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    const size_t at =
        std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
    return sorted[at];
}

void BM_BusyFloorFrame(benchmark::State& state) {
    BusyFloor floor;
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(state.max_iterations));
    int fewestGuests = kGuestCap;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        floor.Frame();
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        fewestGuests = std::min(fewestGuests, BusyFloor::Guests());
    }
    double total = 0;
    for (double m : ms) total += m;
    const double mean = total / static_cast<double>(ms.size());
    state.counters["ms_mean"] = mean;
    state.counters["ms_p50"] = Percentile(ms, 0.50);
    state.counters["ms_p99"] = Percentile(ms, 0.99);
    state.counters["game_s_per_wall_s"] = kFrame * 1000.0 / mean;
    state.counters["guests"] = BusyFloor::Guests();
    state.counters["guests_min"] = fewestGuests;
    state.counters["monsters"] = floor.Monsters();
    state.counters["staff"] = floor.StaffWorking();
    state.counters["entities"] = static_cast<double>(floor.Entities());
    state.counters["warm_up_game_s"] = floor.WarmUpSeconds();
    state.counters["errors"] = static_cast<double>(floor.Errors());
}
BENCHMARK(BM_BusyFloorFrame)->Unit(benchmark::kMicrosecond)->Iterations(3500)->UseRealTime();

}  // namespace

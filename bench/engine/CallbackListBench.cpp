#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/sequence/CallbackList.h"

namespace {
class Stepper : public engine::Component {
  public:
    void Step() { ++steps_; }
    void Other() { --steps_; }

  private:
    int steps_ = 0;
};

// One run of a list of 1,000 entries (500 objects, two operations each), as a physics-step list
// runs it: the figure per item is one entry's liveness check, snapshot copy and call.
void BM_RunCallbackListOf1000(benchmark::State& state) {
    engine::World world;
    engine::CallbackList list;
    for (int i = 0; i < 500; ++i) {
        Stepper& s = world.CreateEntity("e").AddComponent<Stepper>();
        list.Add(s, &Stepper::Step);
        list.Add(s, &Stepper::Other);
    }
    list.Run();
    for (auto _ : state) list.Run();
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["ns_per_entry"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunCallbackListOf1000)->Unit(benchmark::kMicrosecond);

// Adding an entry and removing it again at the end of a 1,000-entry list: a state change.
void BM_AddRemoveOnCallbackListOf1000(benchmark::State& state) {
    engine::World world;
    engine::CallbackList list;
    std::vector<Stepper*> steppers;
    for (int i = 0; i < 1000; ++i) {
        steppers.push_back(&world.CreateEntity("e").AddComponent<Stepper>());
        list.Add(*steppers.back(), &Stepper::Step);
    }
    for (auto _ : state) {
        list.Add(*steppers[0], &Stepper::Other);
        list.Remove(*steppers[0], &Stepper::Other);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddRemoveOnCallbackListOf1000);
}  // namespace

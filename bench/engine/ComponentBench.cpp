#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {
class Ticker : public engine::Component {
public:
    void Update() override { ++updates_; }
    void FixedUpdate() override { ++steps_; }

private:
    int updates_ = 0;
    int steps_ = 0;
};

// One frame of 10,000 components that each override Update and FixedUpdate. The frame time equals
// the physics step, so every frame runs one FixedUpdate pass and one Update pass: the figure per
// item is the cost of one component's two dispatches.
void BM_FrameOf10000Components(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) world.CreateEntity("e").AddComponent<Ticker>();
    world.Tick(engine::Time::kFixedDeltaTime);
    for (auto _ : state) world.Tick(engine::Time::kFixedDeltaTime);
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf10000Components)->Unit(benchmark::kMicrosecond);
}  // namespace

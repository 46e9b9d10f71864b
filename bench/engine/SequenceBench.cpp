#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/sequence/Behaviour.h"

namespace {
class Looper : public engine::Behaviour {};

engine::Sequence EveryFrame(int& resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++resumes;
    }
}

engine::Sequence LongWait() {
    co_await engine::WaitSeconds(1e6f);
}

benchmark::Counter PerItem(benchmark::State& state, int items) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * items,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame of 1,000 sequences that each resume every frame: the figure per item is the cost of
// one sequence's check and resumption (the world's own frame is included and nearly free here).
void BM_FrameOf1000SequencesAwaitingNextFrame(benchmark::State& state) {
    engine::World world;
    int resumes = 0;
    for (int i = 0; i < 1000; ++i) {
        world.CreateEntity("e").AddComponent<Looper>().StartSequence(EveryFrame(resumes));
    }
    world.Tick(1.0f / 70);
    for (auto _ : state) world.Tick(1.0f / 70);
    benchmark::DoNotOptimize(resumes);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["ns_per_sequence"] = PerItem(state, 1000);
}
BENCHMARK(BM_FrameOf1000SequencesAwaitingNextFrame)->Unit(benchmark::kMicrosecond);

// 1,000 sequences waiting on a time far off: the cost of the per-frame scan of a wait that is
// not due (the price of keeping time waits in one list rather than a sorted structure).
void BM_FrameOf1000SequencesWaitingOnTime(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) world.CreateEntity("e").AddComponent<Looper>().StartSequence(LongWait());
    world.Tick(1.0f / 70);
    for (auto _ : state) world.Tick(1.0f / 70);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["ns_per_sequence"] = PerItem(state, 1000);
}
BENCHMARK(BM_FrameOf1000SequencesWaitingOnTime)->Unit(benchmark::kMicrosecond);

// Starting a short sequence and running it to its end: the coroutine frame's allocation included.
void BM_StartAndFinishSequence(benchmark::State& state) {
    engine::World world;
    Looper& looper = world.CreateEntity("e").AddComponent<Looper>();
    int resumes = 0;
    for (auto _ : state) {
        looper.StartSequence(EveryFrame(resumes));
        looper.StopAllSequences();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartAndFinishSequence);
}  // namespace

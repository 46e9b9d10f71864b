#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/sequence/Tween.h"

namespace {
benchmark::Counter PerItem(benchmark::State& state, int items) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * items,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame of 1,000 running tweens (world moves, looping so they never end): the figure per
// item is one tween's update, target check and transform write included.
void BM_FrameOf1000MoveTweens(benchmark::State& state) {
    engine::World world;
    engine::TweenManager& tweens = engine::Tweens(world);
    for (int i = 0; i < 1000; ++i) {
        engine::Entity& e = world.CreateEntity("e");
        tweens.Move(e, {10, static_cast<float>(i), 0}, 1.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Tick(1.0f / 70);
    for (auto _ : state) world.Tick(1.0f / 70);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["ns_per_tween"] = PerItem(state, 1000);
}
BENCHMARK(BM_FrameOf1000MoveTweens)->Unit(benchmark::kMicrosecond);

// The same with each tween a sequence of a jump then a punch, the shape of a typical pick-up effect.
void BM_FrameOf1000TweenSequences(benchmark::State& state) {
    engine::World world;
    engine::TweenManager& tweens = engine::Tweens(world);
    for (int i = 0; i < 1000; ++i) {
        engine::Entity& e = world.CreateEntity("e");
        tweens.CreateSequence()
            .Append(tweens.Jump(e, {5, 0, 0}, 2, 1, 0.6f))
            .Append(tweens.PunchScale(e, {0.2f, 0.2f, 0}, 0.4f))
            .SetLoops(-1);
    }
    world.Tick(1.0f / 70);
    for (auto _ : state) world.Tick(1.0f / 70);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["ns_per_sequence"] = PerItem(state, 1000);
}
BENCHMARK(BM_FrameOf1000TweenSequences)->Unit(benchmark::kMicrosecond);
}  // namespace

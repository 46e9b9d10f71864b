#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/sequence/Tween.h"

namespace {
benchmark::Counter PerItem(benchmark::State& state, int items) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * items,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One frame of N running tweens (world moves, looping so they never end): the figure per item is
// one tween's update, target check and transform write included. Flat from 350 to 10,000 tweens
// means the manager's walk costs the same per tween however many there are.
void BM_FrameOfMoveTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    engine::TweenManager& tweens = engine::Tweens(world);
    for (int i = 0; i < count; ++i) {
        engine::Entity& e = world.CreateEntity("e");
        tweens.Move(e, {10, static_cast<float>(i), 0}, 1.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Tick(1.0f / 70);
    for (auto _ : state) world.Tick(1.0f / 70);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_tween"] = PerItem(state, count);
}
BENCHMARK(BM_FrameOfMoveTweens)->Unit(benchmark::kMicrosecond)->Arg(350)->Arg(1000)->Arg(10000);

// Tweens that end and are replaced all the time, as flying products are: N entities each flying
// 0.5 s arcs, every landing starting the next flight from its completion callback.
void BM_FrameOfChainedJumps(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    engine::TweenManager& tweens = engine::Tweens(world);
    struct Flyer {
        engine::TweenManager* tweens;
        engine::Entity* entity;
        float x;
        void Fly() {
            x = -x;
            tweens->Jump(*entity, {x, 0, 0}, 1, 1, 0.5f).OnComplete([this] { Fly(); });
        }
    };
    std::vector<Flyer> flyers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Start times spread over one flight, so a few land in every frame.
        flyers[static_cast<size_t>(i)] = {&tweens, &world.CreateEntity("e"),
                                          1.0f + static_cast<float>(i % 35)};
    }
    for (int i = 0; i < 35; ++i) {
        for (int k = i; k < count; k += 35) flyers[static_cast<size_t>(k)].Fly();
        world.Tick(1.0f / 70);
    }
    for (auto _ : state) world.Tick(1.0f / 70);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_tween"] = PerItem(state, count);
}
BENCHMARK(BM_FrameOfChainedJumps)->Unit(benchmark::kMicrosecond)->Arg(350)->Arg(10000);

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

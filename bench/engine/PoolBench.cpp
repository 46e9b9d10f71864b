// ObjectPool: the cost of a reuse, and how the double-release guard scales with waiting objects.
#include "engine/pool/ObjectPool.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Thing {
    float position[2] = {0, 0};
    int state = 0;
};

engine::ObjectPool<Thing*> MakePool() {
    return engine::ObjectPool<Thing*>([] { return new Thing(); }, [](Thing* t) { t->state = 1; },
                                      [](Thing* t) { t->state = 0; }, [](Thing* t) { delete t; }, 10, 100000);
}

// One Get and one Release with `range(0)` other objects waiting in the pool.
void BM_PoolGetRelease(benchmark::State& state) {
    auto pool = MakePool();
    std::vector<Thing*> held;
    for (int64_t i = 0; i < state.range(0) + 1; ++i) held.push_back(pool.Get());
    for (Thing* t : held) pool.Release(t);
    for (auto _ : state) {
        Thing* t = pool.Get();
        benchmark::DoNotOptimize(t);
        pool.Release(t);
    }
}
BENCHMARK(BM_PoolGetRelease)->Arg(0)->Arg(16)->Arg(256)->Arg(4096);

// The alternative the pool replaces, for scale.
void BM_NewDelete(benchmark::State& state) {
    for (auto _ : state) {
        Thing* t = new Thing();
        benchmark::DoNotOptimize(t);
        delete t;
    }
}
BENCHMARK(BM_NewDelete);

}  // namespace

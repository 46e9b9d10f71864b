#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace {
// One frame of 1,000 walking guests from the content's guest controller: each animator advances
// its looping "Move" state, samples its curves and moves its visual. The figure per item is the
// cost of one animator's frame.
void BM_FrameOf1000Animators(benchmark::State& state) {
    engine::AnimationLibrary library;
    library.Load(std::string(QUILL_CONTENT_DIR) + "/anim");
    const auto guest = library.Controller("guest");
    if (!guest) {
        state.SkipWithError("the guest controller did not load");
        return;
    }
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        engine::Entity& entity = world.CreateEntity("guest");
        entity.CreateChild("Visual");
        entity.AddComponent<engine::Animator>(guest).Play("Move", static_cast<float>(i) / 1000.0f);
    }
    world.Tick(1.0f / 70.0f);
    for (auto _ : state) world.Tick(1.0f / 70.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Animators)->Unit(benchmark::kMicrosecond);
}  // namespace

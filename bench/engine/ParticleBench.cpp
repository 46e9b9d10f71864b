#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"

// One frame of 1,000 live particles: ten emitters streaming 100 a second each for a second of
// life, so that every frame some die and as many are born, as a screen full of effects does.
// Updated alone (the world without a device), then updated and drawn: as draw calls recorded by
// the headless device, and painted by our CPU renderer into a 1280 x 720 frame.

namespace {

constexpr int kEmitters = 10;
constexpr int kPerEmitter = 100;
constexpr float kFrame = 1.0f / 70;

/// A world of kEmitters soft puffs spread over a 16-unit-high view, run until they hold
/// 1,000 particles between them.
void FillParticleWorld(engine::World& world) {
    auto& camera = world.CreateEntity("Camera").AddComponent<engine::Camera2D>();
    camera.SetOrthographicSize(8);
    for (int i = 0; i < kEmitters; ++i) {
        engine::ParticleBurst burst = engine::ParticleBurst::Plume();
        burst.capacity = kPerEmitter + 10;
        burst.rate = kPerEmitter;
        burst.lifetime = 1.0f;
        burst.speed = {0.5f, 2.0f};
        burst.angle = {0.0f, 360.0f};
        burst.spawnRadius = 1.0f;
        engine::Entity& e = world.CreateEntity("Effect");
        e.GetTransform().SetPosition({-11.0f + 5.0f * (i % 5), i < 5 ? 3.0f : -3.0f, 0});
        auto& emitter = e.AddComponent<engine::ParticleEmitter>(burst);
        emitter.SetSeed(static_cast<uint64_t>(i + 1));
        emitter.Play();
    }
    for (int i = 0; i < 80; ++i) world.Tick(kFrame);
}

int LiveParticles(engine::World& world) {
    int live = 0;
    for (engine::ParticleEmitter* e : world.FindAll<engine::ParticleEmitter>()) live += e->LiveCount();
    return live;
}

void Report(benchmark::State& state, engine::World& world, double seconds) {
    state.counters["particles"] = LiveParticles(world);
    state.counters["fps"] = static_cast<double>(state.iterations()) / seconds;
}

template <typename Frame>
double TimeFrames(benchmark::State& state, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Particles1000Update(benchmark::State& state) {
    engine::World world;
    FillParticleWorld(world);
    Report(state, world, TimeFrames(state, [&] { world.Tick(kFrame); }));
}
BENCHMARK(BM_Particles1000Update)->Unit(benchmark::kMicrosecond);

void BM_Particles1000UpdatedAndDrawnHeadless(benchmark::State& state) {
    engine::World world;
    engine::HeadlessRenderDevice device({1280, 720});
    world.Service<engine::RenderSystem>().SetDevice(&device);
    FillParticleWorld(world);
    Report(state, world, TimeFrames(state, [&] { world.Tick(kFrame); }));
    state.counters["sprites"] = device.FrameCounts().sprites;
}
BENCHMARK(BM_Particles1000UpdatedAndDrawnHeadless)->Unit(benchmark::kMicrosecond);

/// The argument is the number of painting threads; 0 is the device's default.
void BM_Particles1000UpdatedAndDrawnRaster(benchmark::State& state) {
    engine::RasterRenderOptions options;
    options.width = 1280;
    options.height = 720;
    options.threads = static_cast<int>(state.range(0));
    auto device = engine::RasterRenderDevice::Create(options);
    if (!device) {
        state.SkipWithError("no raster device");
        return;
    }
    state.SetLabel(std::to_string(device->Threads()) + " threads");
    engine::World world;
    world.Service<engine::RenderSystem>().SetDevice(device.get());
    FillParticleWorld(world);
    Report(state, world, TimeFrames(state, [&] { world.Tick(kFrame); }));
}
BENCHMARK(BM_Particles1000UpdatedAndDrawnRaster)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

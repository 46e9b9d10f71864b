#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/RasterRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

// Frames per second of 1,000 sprites on SDL's software renderer into a 1280 x 720 offscreen
// target (the renderer a machine without a GPU uses), and the CPU cost of the render system's
// collecting and sorting on its own. Sprites are the game's own: characters, monsters, items.

namespace {
using engine::Vec2;

constexpr int kSprites = 1000;
constexpr float kPixelsPerUnit = 45;  // a 720-pixel-high view of 16 world units
const std::string_view kMix[] = {"Chef", "Guest_Casual", "Monster_Jelly", "Monster_IceCream", "Ingredient_1",
                                 "Product_3", "Money", "Diamond", "Tree_1", "Star"};

std::unique_ptr<engine::SdlRenderDevice> SoftwareTarget() {
    engine::SdlRenderOptions options;
    options.target = engine::SdlRenderOptions::Target::Offscreen;
    options.width = 1280;
    options.height = 720;
    options.software = true;
    return engine::SdlRenderDevice::Create(options);
}

/// 1,000 draws of mixed sprites at their game size, scattered over the screen; a tenth rotated,
/// a tenth mirrored.
std::vector<engine::SpriteDraw> SceneDraws(engine::TextureId atlasTexture) {
    const engine::SpriteAtlas& atlas = engine::SpriteAtlas::Default();
    engine::Random random(7);
    std::vector<engine::SpriteDraw> draws;
    for (int i = 0; i < kSprites; ++i) {
        const engine::Sprite sprite = atlas.Find(kMix[i % std::size(kMix)]);
        engine::SpriteDraw d;
        d.texture = atlasTexture;
        d.source = sprite.region;
        const Vec2 size = sprite.WorldSize() * kPixelsPerUnit;
        d.dest = {random.Range(0.0f, 1280 - size.x), random.Range(0.0f, 720 - size.y), size.x, size.y};
        d.pivot = size / 2;
        if (i % 10 == 3) d.rotation = random.Range(0.0f, 360.0f);
        d.flipX = i % 10 == 5;
        draws.push_back(d);
    }
    return draws;
}

void BM_SoftwareFrameOf1000Sprites(benchmark::State& state) {
    auto device = SoftwareTarget();
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    const std::vector<engine::SpriteDraw> draws = SceneDraws(engine::SpriteAtlas::Default().Texture(*device));
    for (auto _ : state) {
        device->BeginFrame(engine::Color::FromBytes(0x8A, 0xCB, 0x5A));
        for (const engine::SpriteDraw& d : draws) device->DrawSprite(d);
        device->EndFrame();
        benchmark::DoNotOptimize(device->FrameCounts().sprites);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareFrameOf1000Sprites)->Unit(benchmark::kMicrosecond);

/// The same frame without rotations or mirroring and drawn at atlas size: SDL's fastest path.
void BM_SoftwareFrameOf1000UnscaledSprites(benchmark::State& state) {
    auto device = SoftwareTarget();
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    std::vector<engine::SpriteDraw> draws = SceneDraws(engine::SpriteAtlas::Default().Texture(*device));
    for (engine::SpriteDraw& d : draws) {
        d.rotation = 0;
        d.flipX = false;
        d.dest.width = static_cast<float>(d.source.width);
        d.dest.height = static_cast<float>(d.source.height);
    }
    for (auto _ : state) {
        device->BeginFrame(engine::Color::Black());
        for (const engine::SpriteDraw& d : draws) device->DrawSprite(d);
        device->EndFrame();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareFrameOf1000UnscaledSprites)->Unit(benchmark::kMicrosecond);

/// The game-size frame with the atlas painted at the screen's pixels per unit, so that sprites
/// blit without scaling (a procedural atlas can be painted at any resolution).
void BM_SoftwareFrameOf1000SpritesAtlasAtScreenScale(benchmark::State& state) {
    auto device = SoftwareTarget();
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    const engine::SpriteAtlas atlas(kPixelsPerUnit);
    const engine::TextureId texture = atlas.Texture(*device);
    std::vector<engine::SpriteDraw> draws = SceneDraws(texture);
    for (size_t i = 0; i < draws.size(); ++i) {
        draws[i].source = atlas.Find(kMix[i % std::size(kMix)]).region;
        draws[i].dest.width = static_cast<float>(draws[i].source.width);
        draws[i].dest.height = static_cast<float>(draws[i].source.height);
    }
    for (auto _ : state) {
        device->BeginFrame(engine::Color::Black());
        for (const engine::SpriteDraw& d : draws) device->DrawSprite(d);
        device->EndFrame();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SoftwareFrameOf1000SpritesAtlasAtScreenScale)->Unit(benchmark::kMicrosecond);

/// A world of 1,000 sprite renderers: the render system's work per frame (transforms, culling,
/// sorting by layer and order), drawn on the software target or on the headless device.
void FillSpriteWorld(engine::World& world, engine::RenderDevice& device) {
    auto& system = world.Service<engine::RenderSystem>();
    system.SetDevice(&device);
    auto& camera = world.CreateEntity("Camera").AddComponent<engine::Camera2D>();
    camera.SetOrthographicSize(8);
    engine::Random random(11);
    for (int i = 0; i < kSprites; ++i) {
        engine::Entity& e = world.CreateEntity("s");
        const float y = random.Range(-7.5f, 7.5f);
        e.GetTransform().SetPosition({random.Range(-13.5f, 13.5f), y, 0});
        auto& sprite = e.AddComponent<engine::SpriteRenderer>(kMix[i % std::size(kMix)]);
        sprite.SetSortingOrder(4000 - static_cast<int>(y * 100));
    }
    world.Tick(1.0f / 70);
}

void RenderSystemFrame(benchmark::State& state, engine::RenderDevice& device) {
    engine::World world;
    FillSpriteWorld(world, device);
    for (auto _ : state) world.Tick(1.0f / 70);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RenderSystem1000SpritesSoftware(benchmark::State& state) {
    auto device = SoftwareTarget();
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    RenderSystemFrame(state, *device);
}
BENCHMARK(BM_RenderSystem1000SpritesSoftware)->Unit(benchmark::kMicrosecond);

/// Our own CPU renderer (RasterRenderDevice) on the same scenes. The argument is the number of
/// painting threads; 0 is the device's default, min(4, hardware threads). Frames per second are
/// counted on the wall clock: Google Benchmark's rates divide by the main thread's CPU time,
/// which leaves out the time it waits for the other painters.
std::unique_ptr<engine::RasterRenderDevice> RasterTarget(benchmark::State& state) {
    engine::RasterRenderOptions options;
    options.width = 1280;
    options.height = 720;
    options.threads = static_cast<int>(state.range(0));
    auto device = engine::RasterRenderDevice::Create(options);
    if (device) state.SetLabel(std::to_string(device->Threads()) + " threads");
    return device;
}

/// Runs `frame` for every iteration and reports frames per wall-clock second.
template <typename Frame>
void RunFrames(benchmark::State& state, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["fps"] = static_cast<double>(state.iterations()) / spent.count();
}

void DrawFrame(engine::RenderDevice& device, const std::vector<engine::SpriteDraw>& draws, engine::Color clear) {
    device.BeginFrame(clear);
    for (const engine::SpriteDraw& d : draws) device.DrawSprite(d);
    device.EndFrame();
    benchmark::DoNotOptimize(device.FrameCounts().sprites);
}

void BM_RasterFrameOf1000Sprites(benchmark::State& state) {
    auto device = RasterTarget(state);
    if (!device) {
        state.SkipWithError("no raster device");
        return;
    }
    const std::vector<engine::SpriteDraw> draws = SceneDraws(engine::SpriteAtlas::Default().Texture(*device));
    RunFrames(state, [&] { DrawFrame(*device, draws, engine::Color::FromBytes(0x8A, 0xCB, 0x5A)); });
}
BENCHMARK(BM_RasterFrameOf1000Sprites)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The game-size frame with every sprite at a new random size (within 30 % of its game size)
/// each frame, as if all were tweening: sizes are seldom drawn twice, so few scaled copies
/// help and most sprites scale as they are drawn.
void BM_RasterFrameOf1000SpritesOfChangingSizes(benchmark::State& state) {
    auto device = RasterTarget(state);
    if (!device) {
        state.SkipWithError("no raster device");
        return;
    }
    const std::vector<engine::SpriteDraw> scene = SceneDraws(engine::SpriteAtlas::Default().Texture(*device));
    std::vector<engine::SpriteDraw> draws = scene;
    engine::Random random(5);
    RunFrames(state, [&] {
        for (size_t i = 0; i < draws.size(); ++i) {
            const float scale = random.Range(0.7f, 1.3f);
            draws[i].dest.width = scene[i].dest.width * scale;
            draws[i].dest.height = scene[i].dest.height * scale;
            draws[i].pivot = draws[i].dest.Size() / 2;
        }
        DrawFrame(*device, draws, engine::Color::FromBytes(0x8A, 0xCB, 0x5A));
    });
}
BENCHMARK(BM_RasterFrameOf1000SpritesOfChangingSizes)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The frame without rotations or mirroring, drawn at atlas size.
void BM_RasterFrameOf1000UnscaledSprites(benchmark::State& state) {
    auto device = RasterTarget(state);
    if (!device) {
        state.SkipWithError("no raster device");
        return;
    }
    std::vector<engine::SpriteDraw> draws = SceneDraws(engine::SpriteAtlas::Default().Texture(*device));
    for (engine::SpriteDraw& d : draws) {
        d.rotation = 0;
        d.flipX = false;
        d.dest.width = static_cast<float>(d.source.width);
        d.dest.height = static_cast<float>(d.source.height);
    }
    RunFrames(state, [&] { DrawFrame(*device, draws, engine::Color::Black()); });
}
BENCHMARK(BM_RasterFrameOf1000UnscaledSprites)
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

/// The game-size frame with the atlas painted at the screen's pixels per unit: no scaling.
void BM_RasterFrameOf1000SpritesAtlasAtScreenScale(benchmark::State& state) {
    auto device = RasterTarget(state);
    if (!device) {
        state.SkipWithError("no raster device");
        return;
    }
    const engine::SpriteAtlas atlas(kPixelsPerUnit);
    std::vector<engine::SpriteDraw> draws = SceneDraws(atlas.Texture(*device));
    for (size_t i = 0; i < draws.size(); ++i) {
        draws[i].source = atlas.Find(kMix[i % std::size(kMix)]).region;
        draws[i].dest.width = static_cast<float>(draws[i].source.width);
        draws[i].dest.height = static_cast<float>(draws[i].source.height);
    }
    RunFrames(state, [&] { DrawFrame(*device, draws, engine::Color::Black()); });
}
BENCHMARK(BM_RasterFrameOf1000SpritesAtlasAtScreenScale)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

/// The draws of the shipped level's busiest view at 1280 x 720, recorded from the game into
/// bench/engine/data/busiest_view.txt: sprites of the default atlas in drawing order, then the
/// texts (the interface's, which draw on top).
struct RecordedView {
    std::vector<engine::SpriteDraw> sprites;
    struct Text {
        std::string text;
        Vec2 topLeft;
        engine::TextStyle style;
    };
    std::vector<Text> texts;
};

engine::Color ReadColor(std::istream& in) {
    engine::Color c;
    in >> c.r >> c.g >> c.b >> c.a;
    return c;
}

RecordedView LoadRecordedView(engine::TextureId atlas) {
    RecordedView view;
    std::ifstream file(QUILL_BENCH_DIR "/data/busiest_view.txt");
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "s") {
            engine::SpriteDraw d;
            int flipX = 0, flipY = 0;
            d.texture = atlas;
            in >> d.source.x >> d.source.y >> d.source.width >> d.source.height >> d.dest.x >> d.dest.y >>
                d.dest.width >> d.dest.height >> d.rotation >> d.pivot.x >> d.pivot.y >> flipX >> flipY;
            d.flipX = flipX != 0;
            d.flipY = flipY != 0;
            d.color = ReadColor(in);
            in >> d.flash;
            view.sprites.push_back(d);
        } else if (kind == "t") {
            RecordedView::Text t;
            int bold = 0;
            in >> t.style.size >> bold >> t.style.outline;
            t.style.bold = bold != 0;
            t.style.color = ReadColor(in);
            t.style.outlineColor = ReadColor(in);
            in >> t.topLeft.x >> t.topLeft.y;
            in.get();
            std::getline(in, t.text);
            view.texts.push_back(t);
        }
    }
    return view;
}

/// The busiest view of the level on our CPU renderer: the argument is the number of painting
/// threads. A window at 70 frames per second leaves 14 ms a frame for everything.
void BM_RasterBusiestView1280x720(benchmark::State& state) {
    auto device = RasterTarget(state);
    if (!device) {
        state.SkipWithError("no raster device");
        return;
    }
    const RecordedView view = LoadRecordedView(engine::SpriteAtlas::Default().Texture(*device));
    if (view.sprites.empty()) {
        state.SkipWithError("no recorded view in bench/engine/data");
        return;
    }
    RunFrames(state, [&] {
        device->BeginFrame(engine::Color::FromBytes(0x8A, 0xCB, 0x5A));
        for (const engine::SpriteDraw& d : view.sprites) device->DrawSprite(d);
        for (const RecordedView::Text& t : view.texts) device->DrawText(t.text, t.topLeft, t.style);
        device->EndFrame();
    });
    state.counters["sprites"] = static_cast<double>(view.sprites.size());
    state.counters["texts"] = static_cast<double>(view.texts.size());
}
BENCHMARK(BM_RasterBusiestView1280x720)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Through World and RenderSystem, as BM_RenderSystem1000SpritesSoftware.
void BM_RasterRenderSystem1000Sprites(benchmark::State& state) {
    auto device = RasterTarget(state);
    if (!device) {
        state.SkipWithError("no raster device");
        return;
    }
    engine::World world;
    FillSpriteWorld(world, *device);
    RunFrames(state, [&] { world.Tick(1.0f / 70); });
}
BENCHMARK(BM_RasterRenderSystem1000Sprites)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RenderSystem1000SpritesHeadless(benchmark::State& state) {
    engine::HeadlessRenderDevice device({1280, 720});
    RenderSystemFrame(state, device);
}
BENCHMARK(BM_RenderSystem1000SpritesHeadless)->Unit(benchmark::kMicrosecond);
}  // namespace

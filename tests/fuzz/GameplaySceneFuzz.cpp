// content/scenes/gameplay.json, on to the level it builds: a layout that loads is built into a
// fresh gameplay scene with the shipped walk graph, in a headless world with the hub, and played
// for a few frames (starts, the first updates, a physics step, drawing order).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/HubBuilder.h"
#include "game/factory/FactoryRunState.h"
#include "game/guests/MapGraph.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/GameplayScene.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using namespace quill;

constexpr const char* kSceneName = "FuzzLevel";

/// One world with the hub for the whole run; each layout that loads replaces the level scene,
/// the way the game changes scenes.
struct Level {
    Level() {
        fuzz::SilenceLog();
        game::ResetFactoryRunState();
        engine::Random::Shared().Seed(1);
        CoreContent content;
        if (!CoreContent::Load(ContentDir(), content)) std::abort();
        HubBuilder::Build(world, std::move(content));
        if (!MapGraph::Load(MapGraph::DefaultFile(), graph)) std::abort();
        world.RegisterScene(kSceneName, [this](engine::World& w, engine::Scene& scene) {
            game::BuildGameplayLevel(w, scene, layout, graph);
        });
    }
    engine::World world;
    MapGraph graph;
    GameplayLayout layout;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Level* level = new Level;  // kept to the end of the process, as the game's hub is
    GameplayLayout layout;
    if (!GameplayLayout::Load(fuzz::WriteScratchFile("gameplay.json", data, size), layout)) return 0;
    level->layout = std::move(layout);
    level->world.LoadScene(kSceneName);
    for (int frame = 0; frame < 3; ++frame) level->world.Tick(1.0f / 70);
    return 0;
}

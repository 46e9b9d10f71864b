#include "game/scenes/GameScenes.h"

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/HubBuilder.h"
#include "game/core/LogAnalytics.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/GameplayLayout.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainMenuScene.h"

namespace quill::game {

namespace {
void BuildStart(engine::World& world, engine::Scene& scene) {
    CoreContent content;
    // Without its configuration the game cannot run: say why, plainly, on the error screen.
    if (const engine::JsonResult loaded = CoreContent::Load(ContentDir(), content); !loaded) {
        ShowContentError(world, loaded.error);
        return;
    }
    AudioConfig audioConfig;
    if (const engine::JsonResult loaded = AudioConfig::LoadShipped(audioConfig); !loaded) {
        ShowContentError(world, loaded.error);
        return;
    }
    (void)scene;
    HubBuilder::Options options;
    const BundleConfig bundles = content.bundleConfig.WithUrl(BundleConfig::CommandLineUrl());
    options.bundleVersionUrl = bundles.AssetBundleVerURL_;
    options.bundleBaseUrl = bundles.BaseAssetBundleURL_;
    options.analytics = std::make_unique<LogAnalytics>(LogAnalytics::RunFile());
    options.audio = &AudioManager::Install(world, std::move(audioConfig));
    HubBuilder::Build(world, std::move(content), std::move(options));
    // The clips are made on a worker thread from the very start, so they are ready long before
    // the level first asks for one and no frame waits for them.
    world.Service<engine::AudioSystem>().SynthesizeAll();
}

/// The level in two stages, so that a background load spreads it over two frames: first its
/// files are read and checked, then its entities are built. A file that fails is the run's
/// content error, as in a plain build.
std::vector<engine::World::SceneBuilder> GameplayStages() {
    struct Files {
        GameplayLayout layout;
        MapGraph graph;
        bool ok = false;
    };
    auto files = std::make_shared<Files>();
    auto read = [files](engine::World& world, engine::Scene&) {
        *files = Files();
        if (const engine::JsonResult loaded =
                GameplayLayout::Load(GameplayLayout::DefaultFile(), files->layout);
            !loaded) {
            ShowContentError(world, loaded.error);
            return;
        }
        if (const engine::JsonResult loaded = MapGraph::Load(MapGraph::DefaultFile(), files->graph);
            !loaded) {
            ShowContentError(world, loaded.error);
            return;
        }
        files->ok = true;
    };
    auto build = [files](engine::World& world, engine::Scene& scene) {
        if (!files->ok) return;
        BuildGameplayLevel(world, scene, files->layout, files->graph);
        // The parsed files are not needed once the level stands.
        *files = Files();
    };
    return {read, build};
}

}  // namespace

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(kStartSceneName, BuildStart);
    world.RegisterScene(kLoadingSceneName, BuildLoadingScene);
    world.RegisterScene(kMainMenuSceneName, BuildMainMenuScene);
    world.RegisterScene(kGameplaySceneName, GameplayStages());
    world.RegisterScene(kContentErrorSceneName, BuildContentErrorScene);
}

}  // namespace quill::game

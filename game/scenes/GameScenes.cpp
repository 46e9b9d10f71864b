#include "game/scenes/GameScenes.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/Behaviour.h"
#include "game/audio/AudioManager.h"
#include "game/core/ContentDir.h"
#include "game/core/CoreContent.h"
#include "game/core/GM.h"
#include "game/core/GameConfig.h"
#include "game/core/HubBuilder.h"
#include "game/scenes/ContentErrorScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/MainMenuScene.h"

namespace quill::game {

namespace {
/// The loading screen: shows its text for the shortest loading time, then opens the level.
class LoadingScreen : public engine::Behaviour {
  public:
    void Start() override { StartSequence(Run()); }

  private:
    engine::Sequence Run() {
        // The clips are synthesized behind the loading screen, so the level never stalls on one.
        GetWorld().Service<engine::AudioSystem>().SynthesizeAll();
        co_await engine::WaitSeconds(GM::Ins() ? GameConfig::TimeLoadingMin() : 0.0f);
        Log::Info("Loading complete!");
        GetWorld().LoadScene(kGameplaySceneName);
    }
    using Log = engine::Log;
};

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
    options.audio = &AudioManager::Install(world, std::move(audioConfig));
    HubBuilder::Build(world, std::move(content), std::move(options));
}

void BuildLoading(engine::World& world, engine::Scene& scene) {
    engine::Entity& camera = world.CreateEntity("Main Camera", &scene);
    camera.AddComponent<engine::Camera2D>().SetBackground(engine::Color::FromBytes(0x2B, 0x1E, 0x3F));
    engine::Entity& title = world.CreateEntity("Title", &scene);
    auto& text = title.AddComponent<engine::TextRenderer>();
    text.SetText("<color=#FDAF2F>Quill</color>\nLoading...");
    world.CreateEntity("Loading", &scene).AddComponent<LoadingScreen>();
}
}  // namespace

void RegisterGameScenes(engine::World& world) {
    world.RegisterScene(kStartSceneName, BuildStart);
    world.RegisterScene("2.LoadingScene", BuildLoading);
    world.RegisterScene(kMainMenuSceneName, BuildMainMenuScene);
    world.RegisterScene(kGameplaySceneName, BuildGameplayScene);
    world.RegisterScene(kContentErrorSceneName, BuildContentErrorScene);
}

}  // namespace quill::game

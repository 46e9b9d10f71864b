#pragma once

namespace engine {
class World;
}

namespace quill::game {

/// The scene the game starts in: it holds the hub, which then asks for the loading scene.
inline constexpr const char* kStartSceneName = "1.Start";

/// Registers the game's scenes by name ("1.Start", "2.LoadingScene", "4.Gameplay", ...).
void RegisterGameScenes(engine::World& world);

}  // namespace quill::game

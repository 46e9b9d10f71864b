#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill::game {

inline constexpr const char* kGameplaySceneName = "4.Gameplay";

/// Builds the level: the factory floor from the layout in content/scenes/.
void BuildGameplayScene(engine::World& world, engine::Scene& scene);

}  // namespace quill::game

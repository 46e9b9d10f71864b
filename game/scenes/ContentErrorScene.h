#pragma once

#include <string>

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill::game {

/// The scene shown when the game's content could not be loaded: what went wrong, naming the file
/// and the field, so that a designer sees it at once and a player knows the game is not just stuck.
inline constexpr const char* kContentErrorSceneName = "0.ContentError";

/// Builds the error screen from `ContentFault::Message()`.
void BuildContentErrorScene(engine::World& world, engine::Scene& scene);

/// Reports `message` as the run's content fault and asks for the error screen.
void ShowContentError(engine::World& world, const std::string& message);

}  // namespace quill::game

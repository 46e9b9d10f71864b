#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill::game {

inline constexpr const char* kLoadingSceneName = "2.LoadingScene";

/// The loading screen: the game's title (rich text, fitted to the screen's width), a progress bar
/// and the download line under it, driven by a `LoadingController`. Laid out on the 540 x 960
/// reference of every screen.
void BuildLoadingScene(engine::World& world, engine::Scene& scene);

}  // namespace quill::game

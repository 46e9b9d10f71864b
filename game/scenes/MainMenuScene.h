#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill::game {

inline constexpr const char* kMainMenuSceneName = "3.MainMenu";

/// The main menu: the game's title, a "Play" button that fades to the level and a "Settings"
/// button that opens the settings dialog (without its home button: this is home). Laid out on the
/// 540 x 960 reference of every screen, whole in portrait and in a landscape window. The dialog's
/// clip comes from content/anim/panel.json; a file that cannot be read is the run's content error.
void BuildMainMenuScene(engine::World& world, engine::Scene& scene);

}  // namespace quill::game

#pragma once

#include "game/scenes/GameplayHud.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace quill {

class PlayerController;
class SkillTreeController;
class SkillTreeUI;

/// The level's skill tree: the tree itself (skills from content/config/skills.json; a file that
/// cannot be read or checked is reported as the run's content fault, naming the file and the
/// field, and the error screen follows) on the chef `player`, and its screen, opened by the
/// head-up display's skill button. The screen is laid out on the HUD's 540 x 960 reference: a panel with the
/// points, a grid of skill cards in two columns and the selected skill's detail box with the unlock button.
class SkillTreeScreen {
  public:
    struct Built {
        SkillTreeController* Tree = nullptr;
        SkillTreeUI* Screen = nullptr;
    };

    /// Builds both in `scene` (the tree on the entity "SkillTree", the screen on the canvas entity
    /// "SkillTreeScreen", drawn over the HUD) and wires the HUD's skill button to open the screen.
    static Built Build(engine::World& world, engine::Scene& scene, PlayerController& player,
                       const GameplayHud::Parts& hud);
};

}  // namespace quill

#pragma once

#include <functional>
#include <memory>

namespace engine {
class AnimatorController;
class Scene;
class UiButton;
class UiImage;
class UiLabel;
class UiRect;
class World;
}  // namespace engine

namespace quill {

class ProductZoneController;
class QuillGameButton;
class UpgradePanelController;

/// The level's head-up display for a portrait phone screen (laid out on a 540 x 960 reference,
/// scaled to the window): the star level with its bar and icon, money, diamonds and gold along the
/// top; the chef's carried stock down the left; the bonus badge on the right; the notice box at the
/// bottom; the skill-tree button under the badge. Builds one canvas entity in `scene` and wires
/// the level controller's HUD fields; the canvas owns every node.
class GameplayHud {
  public:
    /// The HUD's parts that screens built after it connect to.
    struct Parts {
        /// Opens the skill-tree screen (the screen's builder adds the action).
        engine::UiButton* SkillTreeButton = nullptr;
        /// The skill-point count on that button.
        engine::UiLabel* SkillPoints = nullptr;
        /// The task bar under the star bar: its background, hint line and claim marker (the
        /// mission controller's), and the button on it that opens the task panel.
        engine::UiImage* RewardBar = nullptr;
        engine::UiLabel* TaskText = nullptr;
        engine::UiRect* TaskNoti = nullptr;
        QuillGameButton* TaskButton = nullptr;
        /// The star bar opens the task panel too: the task bar hides once every task has reached
        /// its last milestone, while stars may still wait to be claimed.
        QuillGameButton* StarButton = nullptr;
        /// The bonus badge as a button (it opens the bonus popup).
        QuillGameButton* BonusButton = nullptr;
        /// The gear on the right edge that opens the settings dialog.
        QuillGameButton* SettingsButton = nullptr;
    };

    /// An animator controller by name ("hud_top", ...), or nullptr when the content has none.
    using Controllers = std::function<std::shared_ptr<const engine::AnimatorController>(const char* name)>;

    /// Each edge group gets an animator on its controller ("hud_top", "hud_left", "hud_right",
    /// "hud_bottom"): hidden until the level controller plays its "Show". An edge whose controller
    /// is missing shows at once.
    static Parts Build(engine::World& world, engine::Scene& scene, ProductZoneController& zone,
                       const Controllers& controllers);
};

}  // namespace quill

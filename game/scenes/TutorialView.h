#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Entity;
class Scene;
class UiRect;
class World;
}  // namespace engine

namespace quill {

class TutorialController;

/// The tutorial's screen, drawn over the level on a canvas of its own (sort order 30, above the
/// panels, below the settings): the dimming background, the guide avatar and its text box with
/// the step's button. Laid out on the 540 x 960 reference canvas from the top of the safe area,
/// so the lower screen stays free for the joystick's thumb, and whole in a landscape window too.
class TutorialView {
  public:
    static constexpr int kSortOrder = 30;

    struct Built {
        engine::Entity* Canvas = nullptr;
        engine::UiRect* TxtBox = nullptr;
        /// The button on the text box (shown at steps with a button text).
        engine::UiRect* Button = nullptr;
        engine::UiRect* Avatar = nullptr;
        engine::UiRect* BlackBG = nullptr;
    };

    /// Builds the screen in `scene` and wires it into `controller`: a tap on the text box touches
    /// the tutorial, the button runs the step's end action. `guide` animates the avatar (states
    /// "Show", "Idle", "Talk", "Point"), `box` pops the text box in ("Show"); either may be null.
    /// Everything starts hidden.
    static Built Build(engine::World& world, engine::Scene& scene, TutorialController& controller,
                       std::shared_ptr<const engine::AnimatorController> guide,
                       std::shared_ptr<const engine::AnimatorController> box);
};

}  // namespace quill

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Entity;
}

namespace quill {

/// One step of the tutorial: where it looks, what the guide says and how it stands, and the
/// actions it runs when it starts, when its end action runs and when the player touches the text.
/// Built from the level's tutorial content; the names there are resolved to scene objects and
/// controller operations when the level is built.
struct TutorialStep {
    using Action = std::function<void()>;

    /// The step's point of interest (camera target, hand target, diamond origin). Scene; may be
    /// null for a step that only talks.
    engine::Entity* CameraFocusPoint_ = nullptr;
    /// Show the avatar with its "Show" animation instead of the step's own one.
    bool PlayShowAnim_ = false;
    std::string StrTutorialDescription_;
    /// The avatar's animation state for the step ("Idle", "Talk", "Point", ...).
    std::string StrAvatarAnim_;
    /// The text on the text box's button; empty: the box has no button at this step.
    std::string StrButton_;
    /// The step's extra pointer or highlight. Scene; may be null.
    engine::Entity* ObjTutorial_ = nullptr;
    /// Run in order when the step starts, when its end action runs, and when the text is touched.
    std::vector<Action> StartAction_;
    std::vector<Action> Action_;
    std::vector<Action> TouchAction_;
};

}  // namespace quill

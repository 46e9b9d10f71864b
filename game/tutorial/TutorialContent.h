#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace engine {
class Entity;
}

namespace quill {

class TutorialController;

/// The level's tutorial as content (content/tutorial/level_0.json): the steps in order, each
///
///     { "_CameraFocusPoint": "UnlockPad1", "_PlayShowAnim": false,
///       "_StrTutorialDescription": "Stand on the pad to open the machine!", "_StrAvatarAnim": "Point",
///       "_StrButton": "", "_ObjTutorial": "UnlockPad1",
///       "_StartAction": ["StartMoveCamera"], "_Action": [], "_TouchAction": ["HideTutorial",
///       "ReleaseCamera"] }
///
/// Focus points and extra objects are named places of the level (the gameplay builder registers
/// them); an extra object is a highlight over its place. Actions are named from the controller's
/// fixed set (`TutorialController::ActionNames`), avatar states from `AvatarStates`.
struct TutorialContent {
    struct Step {
        std::string CameraFocusPoint_;
        bool PlayShowAnim_ = false;
        std::string StrTutorialDescription_;
        std::string StrAvatarAnim_ = "Talk";
        std::string StrButton_;
        std::string ObjTutorial_;
        std::vector<std::string> StartAction_;
        std::vector<std::string> Action_;
        std::vector<std::string> TouchAction_;

        template <class V>
        void Fields(V& v) {
            v("_CameraFocusPoint", CameraFocusPoint_);
            v("_PlayShowAnim", PlayShowAnim_);
            v("_StrTutorialDescription", StrTutorialDescription_);
            v("_StrAvatarAnim", StrAvatarAnim_);
            v("_StrButton", StrButton_);
            v("_ObjTutorial", ObjTutorial_);
            v("_StartAction", StartAction_);
            v("_Action", Action_);
            v("_TouchAction", TouchAction_);
        }
    };

    std::vector<Step> ListStep_;

    template <class V>
    void Fields(V& v) {
        v("_ListStep", ListStep_);
    }

    /// The shipped file: `ContentDir()` / tutorial / level_0.json.
    static std::filesystem::path DefaultFile();
    /// The places the gameplay level registers for the tutorial.
    static const std::set<std::string>& LevelPlaces();

    /// Reads and checks `file` into `out`: at least one step, every step with a text, a known
    /// avatar state, focus and extra object among `places` (or none), known action names, and a
    /// focus point wherever an action needs one. On failure `out` is unchanged and the error
    /// names the file, the step (by index) and the field.
    static engine::JsonResult Load(const std::filesystem::path& file, const std::set<std::string>& places,
                                   TutorialContent& out);

    /// Fills `controller`'s steps: names become the places' entities (`focus`, `objects`; a name
    /// missing there becomes null) and the controller's operations.
    void Resolve(TutorialController& controller, const std::map<std::string, engine::Entity*>& focus,
                 const std::map<std::string, engine::Entity*>& objects) const;
};

}  // namespace quill

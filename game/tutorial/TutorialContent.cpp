/*
 * Turns a JSON file into tutorial steps in two stages. Load parses into a scratch object and runs
 * a Checker over the steps, so a bad name is reported with its location before the caller's object
 * changes. Resolve then swaps place names for entities and action names for callables bound to a
 * controller. The accepted action and avatar names come from the controller's own lists, so what
 * passes the check can also be bound.
 */
#include "game/tutorial/TutorialContent.h"

#include <algorithm>
#include <utility>

#include "game/core/ContentDir.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Actions that act on the step's focus point, which must then be set.
bool NeedsFocus(const std::string& action) {
    return action == "StartMoveCamera" || action == "ActivateNavigationHand" || action == "SpawnDiamond";
}

// Checks one step at a time and stops at its first fault. It keeps references to the path and the
// place set, so both must outlive it; Load uses it only within its own call.
class Checker {
  public:
    Checker(const std::filesystem::path& file, const std::set<std::string>& places)
        : file_(file), places_(places) {}

    engine::JsonResult Step(size_t index, const TutorialContent::Step& step) {
        at_ = file_.string() + ": step " + std::to_string(index) + ": field ";
        if (step.StrTutorialDescription_.empty()) return Fail("_StrTutorialDescription", "missing");
        if (!Contains(TutorialController::AvatarStates(), step.StrAvatarAnim_))
            return Fail("_StrAvatarAnim", "unknown avatar state \"" + step.StrAvatarAnim_ + "\"");
        if (engine::JsonResult r = Place("_CameraFocusPoint", step.CameraFocusPoint_); !r) return r;
        if (engine::JsonResult r = Place("_ObjTutorial", step.ObjTutorial_); !r) return r;
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {"_StartAction", &step.StartAction_},
            {"_Action", &step.Action_},
            {"_TouchAction", &step.TouchAction_}};
        for (const auto& [field, actions] : lists) {
            for (size_t i = 0; i < actions->size(); ++i) {
                const std::string& action = (*actions)[i];
                const std::string name = std::string(field) + "[" + std::to_string(i) + "]";
                if (!Contains(TutorialController::ActionNames(), action))
                    return Fail(name, "unknown action \"" + action + "\"");
                // Without a focus point these actions would work from the default position that
                // the controller's Focus falls back to, so the gap is reported here.
                if (NeedsFocus(action) && step.CameraFocusPoint_.empty())
                    return Fail(name, action + " needs the step's _CameraFocusPoint");
            }
        }
        return {};
    }

  private:
    engine::JsonResult Place(const char* field, const std::string& name) const {
        // An empty name means the step uses no place, which is allowed.
        if (name.empty() || places_.count(name)) return {};
        return Fail(field, "unknown place \"" + name + "\"");
    }
    engine::JsonResult Fail(const std::string& field, const std::string& message) const {
        return {false, at_ + field + ": " + message};
    }

    const std::filesystem::path& file_;
    const std::set<std::string>& places_;
    std::string at_;
};

// A lookup that leaves the map untouched, where operator[] would add a null entry for a missing
// name. The controller tests the resulting pointers before using them.
engine::Entity* Find(const std::map<std::string, engine::Entity*>& names, const std::string& name) {
    const auto found = names.find(name);
    return found == names.end() ? nullptr : found->second;
}

}  // namespace

std::filesystem::path TutorialContent::DefaultFile() {
    return ContentDir() / "tutorial" / "level_0.json";
}

const std::set<std::string>& TutorialContent::LevelPlaces() {
    static const std::set<std::string> places = {"UnlockPad1",    "FarmPad1",       "FarmZone1", "Machine1",
                                                 "MachineInput1", "MachineOutput1", "Shelf1",    "CashDesk",
                                                 "DeskUpgrade",   "MoneyPile",      "ChefStart"};
    return places;
}

engine::JsonResult TutorialContent::Load(const std::filesystem::path& file,
                                         const std::set<std::string>& places, TutorialContent& out) {
    TutorialContent data;
    if (engine::JsonResult r = engine::Json::ReadFile(file, data); !r) return r;
    if (data.ListStep_.empty()) return {false, file.string() + ": field _ListStep: has no steps"};
    Checker checker(file, places);
    for (size_t i = 0; i < data.ListStep_.size(); ++i)
        if (engine::JsonResult r = checker.Step(i, data.ListStep_[i]); !r) return r;
    // Reached only when every step has passed, which is what keeps `out` unchanged on failure.
    out = std::move(data);
    return {};
}

void TutorialContent::Resolve(TutorialController& controller,
                              const std::map<std::string, engine::Entity*>& focus,
                              const std::map<std::string, engine::Entity*>& objects) const {
    // Calling this again replaces the steps instead of appending to them. The controller's current
    // index is not reset; StartTutorial does that.
    controller.ListStep_.clear();
    for (const Step& data : ListStep_) {
        TutorialStep step;
        step.CameraFocusPoint_ = Find(focus, data.CameraFocusPoint_);
        step.PlayShowAnim_ = data.PlayShowAnim_;
        step.StrTutorialDescription_ = data.StrTutorialDescription_;
        step.StrAvatarAnim_ = data.StrAvatarAnim_;
        step.StrButton_ = data.StrButton_;
        step.ObjTutorial_ = Find(objects, data.ObjTutorial_);
        const std::pair<const std::vector<std::string>*, std::vector<TutorialStep::Action>*> lists[] = {
            {&data.StartAction_, &step.StartAction_},
            {&data.Action_, &step.Action_},
            {&data.TouchAction_, &step.TouchAction_}};
        // Actions keep the order of the file, which is the order they run in. A name the
        // controller does not know becomes an empty action, which it skips.
        for (const auto& [names, actions] : lists)
            for (const std::string& name : *names) actions->push_back(controller.BindAction(name));
        controller.ListStep_.push_back(std::move(step));
    }
}

}  // namespace quill

#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

/// The animator controllers of the content, by name. Each `<name>.json` of a folder holds one
/// controller called `<name>`: its clips (curves and events), states, default state and
/// transitions. Files are validated once, when loaded; a file with any error is left out whole,
/// and every error names the file and the field:
///   "content/anim/chef.json: states[1].clip: unknown clip 'Mov'".
///
/// File layout (times in seconds, rotation in degrees, offsets in world units):
///   { "default": "Idle",                                  (optional; the first state)
///     "clips": [ { "name": "Idle", "length": 1.2, "loop": true,
///                  "curves": { "offsetY": { "interpolation": "smooth", "keys": [[0, 0], [0.6, 0.05], [1.2,
///                  0]] } }, "events": [ { "time": 0.6, "name": "Step" } ] } ],
///     "states": [ { "name": "Idle", "clip": "Idle", "speed": 1 } ],
///     "transitions": [ { "from": "Hit", "to": "Idle", "exitTime": 1, "blend": 0.1 },
///                      { "from": "Any", "trigger": "Hit", "to": "Hit" } ] }
/// Curve names: offsetX, offsetY, scaleX, scaleY, scale (both scales), rotation, alpha, flash.
/// Interpolation: linear (the default), smooth, step, or hermite with keys [time, value, inTangent,
/// outTangent]. A transition without a trigger waits for its exit time (normalized, default 1);
/// "blend" is in seconds (default 0).
class AnimationLibrary {
  public:
    /// Loads every .json file of `dir`, in name order. True if all of them loaded without error.
    bool Load(const std::string& dir);
    /// Loads one file; the controller is named after the file (without folder and extension).
    bool LoadFile(const std::string& path);
    /// Says whether every one of `names` is loaded, after `Load(dir)`: a controller whose file
    /// `<dir>/<name>.json` is missing is an error naming that file (one whose file failed to
    /// load was reported by the load). Content a game needs is asked for here, so that a deleted
    /// file is not silently a figure that never moves.
    bool Require(const std::string& dir, std::initializer_list<std::string_view> names);

    /// The controller called `name`, shared; nullptr (and a logged error) if there is none.
    std::shared_ptr<const AnimatorController> Controller(std::string_view name) const;
    bool Has(std::string_view name) const { return controllers_.find(name) != controllers_.end(); }
    /// Names of the loaded controllers, sorted.
    std::vector<std::string> Names() const;
    /// Every error met by the loads so far, in order; each was also logged.
    const std::vector<std::string>& Errors() const { return errors_; }

  private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    std::vector<std::string> errors_;
};

}  // namespace engine

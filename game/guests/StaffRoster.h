#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Entity;
}

namespace quill {

/// Puts the level's staff to work: every physics step, each staff member still off whose time
/// has come (hired in the level record and its line open) is switched on. A member is switched on
/// once; the level's unlock zones open lines after the scene is built, so the roster waits for
/// them rather than reading the lines when the level starts.
class StaffRoster : public engine::Behaviour {
  public:
    /// Adds `staff` (an inactive entity), switched on once `due()` holds.
    void Add(engine::Entity& staff, std::function<bool()> due);

    void FixedUpdate() override;

  private:
    struct Member {
        engine::WeakRef<engine::Entity> Staff;
        std::function<bool()> Due;
        bool Started = false;
    };
    std::vector<Member> members_;
};

}  // namespace quill

/*
 * Polls a list of start conditions and activates each entity the first time its condition holds.
 */
#include "game/guests/StaffRoster.h"

#include <utility>

#include "engine/core/Entity.h"

namespace quill {

void StaffRoster::Add(engine::Entity& staff, std::function<bool()> due) {
    members_.push_back({engine::WeakRef<engine::Entity>(staff), std::move(due), false});
}

void StaffRoster::FixedUpdate() {
    for (Member& member : members_) {
        // An empty condition counts as not due.
        if (member.Started || !member.Due || !member.Due()) continue;
        // Set even if the entity is gone, so its condition is not asked again.
        member.Started = true;
        if (engine::Entity* staff = member.Staff.Get()) staff->SetActive(true);
    }
}

}  // namespace quill

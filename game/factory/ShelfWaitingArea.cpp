/*
 * Turns the trigger contacts of guest bodies into entries and removals on the linked shelf; both
 * events find the guest the same way, by tag and then through the parents, and do nothing when no
 * shelf is linked.
 */
#include "game/factory/ShelfWaitingArea.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "game/factory/ShelfController.h"
#include "game/guests/GuestController.h"

namespace quill {

namespace {
GuestController* GuestOf(engine::Collider& other) {
    if (!other.CompareTag("Guest")) return nullptr;
    return other.GetEntity().GetComponentInParent<GuestController>();
}
}  // namespace

void ShelfWaitingArea::OnTriggerEnter(engine::Collider& other) {
    GuestController* guest = GuestOf(other);
    if (guest && ShelfController_) ShelfController_->AddGuestWaiting(guest);
}

void ShelfWaitingArea::OnTriggerExit(engine::Collider& other) {
    GuestController* guest = GuestOf(other);
    if (guest && ShelfController_) ShelfController_->RemoveGuestWaiting(guest);
}

}  // namespace quill

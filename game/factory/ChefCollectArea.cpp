/*
 * Passes drops near the chef to the chef's stock: landed ones on entry, flying ones by way of a
 * list that CheckDropInside consults when they land.
 */
#include "game/factory/ChefCollectArea.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "game/combat/DropObject.h"
#include "game/factory/ChefController.h"

namespace quill {

namespace {
DropObject* DropOf(engine::Collider& other) {
    if (!other.CompareTag("DropObject")) return nullptr;
    return other.GetEntity().GetComponent<DropObject>();
}
}  // namespace

void ChefCollectArea::OnTriggerEnter(engine::Collider& other) {
    DropObject* drop = DropOf(other);
    if (!drop) return;
    if (drop->AllowMove()) {
        if (Controller_) Controller_->ReceiveIngredient(*drop);
    } else {
        // Held weakly, since a drop may disappear before it lands.
        ListNearDropItem_.emplace_back(drop);
    }
}

void ChefCollectArea::OnTriggerExit(engine::Collider& other) {
    DropObject* drop = DropOf(other);
    if (!drop) return;
    const engine::WeakRef<DropObject> leaving(drop);
    // Also clears entries whose drop has gone, so they do not pile up.
    std::erase_if(ListNearDropItem_,
                  [&leaving](const engine::WeakRef<DropObject>& near) { return near == leaving || !near; });
}

void ChefCollectArea::CheckDropInside(DropObject& obj) {
    const engine::WeakRef<DropObject> landed(&obj);
    const bool inside =
        std::find(ListNearDropItem_.begin(), ListNearDropItem_.end(), landed) != ListNearDropItem_.end();
    // A drop that had already landed on entry was never listed, so it is not received again here.
    if (inside && Controller_) Controller_->ReceiveIngredient(obj);
}

}  // namespace quill

/*
 * Refreshes the load text, then looks for drops around the point and starts at most one pick-up
 * per frame. Drops leave the search only through their own state checks, so the order of found_
 * decides which eligible one goes first.
 */
#include "game/combat/PickUpItemControll.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextRenderer.h"
#include "game/combat/BagManager.h"
#include "game/combat/DropObject.h"
#include "game/factory/NumberText.h"

namespace quill {

void PickUpItemControll::Update() {
    BagManager& bag = BagManager::Instance();
    if (capacityTxt)
        capacityTxt->SetText(std::to_string(bag.ItemAmount()) + "/" + NumberText::Plain(bag.Capacity()));
    // Checked after the text is set, so a full bag still shows its load.
    if (bag.IsFull()) return;
    const engine::Vec3 position = GetTransform().Position();
    GetWorld().Service<engine::PhysicsWorld>().OverlapCircle(engine::Vec2(position.x, position.y), range,
                                                             layerMask, found_);
    for (engine::Collider* area : found_) {
        DropObject* drop = area->GetEntity().GetComponent<DropObject>();
        // A drop already flying in is left to land: asking again every frame would restart its
        // flight for ever.
        if (!drop || !drop->AllowMove() || drop->Flying() || drop->Picked()) continue;
        drop->PickUp(GetEntity());
        // Stopping after one drop means the bag's fullness is tested again before the next is
        // taken.
        return;
    }
}

}  // namespace quill

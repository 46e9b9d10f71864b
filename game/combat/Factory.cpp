/*
 * Empties the bag into the drop-off point while the player stands in its trigger. Entering
 * remembers the chef and starts a repeating HandOver, and leaving cancels both. Each call launches
 * one item, which stays in the bag's list until its landing callback removes it.
 */
#include "game/combat/Factory.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/sequence/TimerManager.h"
#include "game/combat/BagManager.h"
#include "game/combat/Item.h"

namespace quill {

void Factory::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    engine::Log::Debug("EnterFactory");
    chef_ = &other.GetEntity();
    HandOver();
    // Cancelling first keeps a second enter without an exit from leaving two timers running.
    pickItemDispose_.Cancel();
    pickItemDispose_ = engine::Timers(GetWorld()).Every(*this, kHandOverPeriod, [this] { HandOver(); });
}

void Factory::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) {
        pickItemDispose_.Cancel();
        chef_.Reset();
    }
    engine::Log::Debug("ExitFactory");
}

void Factory::HandOver() {
    engine::Entity* chef = chef_.Get();
    if (!chef) return;
    // The bag's next item, passing over one still hopping out (it leaves the bag when it lands).
    Item* item = nullptr;
    // If the first item is still in the air and the second is not, the second goes next; with all
    // of them hopping, this tick does nothing.
    for (const engine::WeakRef<Item>& held : BagManager::Instance().ls_item) {
        if (held && !held->Dropping()) {
            item = held.Get();
            break;
        }
    }
    if (!item) return;
    engine::Entity& entity = item->GetEntity();
    entity.SetActive(true);
    entity.GetTransform().SetPosition(chef->GetTransform().Position());
    // The callback runs later, so it holds a weak reference and skips the removal if the item is
    // gone by then.
    engine::WeakRef<Item> handed(item);
    item->DropToTarget(GetEntity(), [handed] {
        engine::Log::Debug("Drop Complete");
        if (handed) BagManager::Instance().RemoveItem(*handed);
    });
}

}  // namespace quill

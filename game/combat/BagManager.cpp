/*
 * Keeps picked-up items as weak references in arrival order and measures their number against a
 * capacity looked up at each call, so a change of the stat counts at once. A destroyed item keeps
 * its slot, and so counts towards a full bag, until its entry is erased.
 */
#include "game/combat/BagManager.h"

#include <algorithm>

#include "game/combat/Item.h"
#include "game/combat/PlayerController.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

void BagManager::SetPlayer(PlayerController* player) {
    player_ = player;
}

float BagManager::Capacity() const {
    if (const PlayerController* player = player_.Get()) return player->bagCapacity.Value();
    const ChefController* chef =
        ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    return chef ? chef->BagCapacity() : PlayerController::kDefaultBagCapacity;
}

void BagManager::AddItem(Item& item) {
    if (IsFull()) return;
    ls_item.emplace_back(item);
}

Item* BagManager::GetNextItem() const {
    // Dead entries are skipped but left in the list, so this stays a pure lookup.
    for (const engine::WeakRef<Item>& item : ls_item) {
        if (item) return item.Get();
    }
    return nullptr;
}

void BagManager::RemoveItem(const Item& item) {
    const auto it = std::find(ls_item.begin(), ls_item.end(), &item);
    if (it != ls_item.end()) ls_item.erase(it);
}

bool BagManager::IsFull() const {
    return static_cast<float>(ItemAmount()) >= Capacity();
}

}  // namespace quill

#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace quill {

class Item;
class PlayerController;

/// A bag of picked-up drops whose size is the chef's `bagCapacity` stat: a pick-up point
/// (`PickUpItemControll`) fills it, a drop-off point (`Factory`) empties it. A class-wide single
/// instance for the run.
class BagManager {
  public:
    static BagManager& Instance() { return Singleton<BagManager>::Instance(); }

    /// The items in the order they came in; an item destroyed since reads as empty.
    std::vector<engine::WeakRef<Item>> ls_item;

    /// The chef whose `bagCapacity` sizes the bag. Without one, the level chef's carry limit is
    /// used, and without a level the chef's default capacity.
    void SetPlayer(PlayerController* player);
    /// The value of the capacity stat (it may have a fraction: a bag of 10.5 holds 11).
    float Capacity() const;

    /// Appends `item` unless the bag already holds as many items as the capacity value, or more.
    void AddItem(Item& item);
    /// The first item of the list that still exists, or nullptr.
    Item* GetNextItem() const;
    /// Removes one occurrence of `item`.
    void RemoveItem(const Item& item);
    /// The item count is at least the capacity value.
    bool IsFull() const;
    int ItemAmount() const { return static_cast<int>(ls_item.size()); }

  private:
    engine::WeakRef<PlayerController> player_;
};

}  // namespace quill

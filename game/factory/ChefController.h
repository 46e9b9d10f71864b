#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Entity;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace quill {

class BlenderController;
class ChefCollectArea;
class DropObject;
class EnemyZone;
class PlayerController;
class Weapon;

/// The chef's carried stock: ingredients and products per line id (1 jelly, 2 caramel, 3 ice
/// cream), the carry limit, the pickup of drops (ingredients, money, diamonds), the receiving of
/// products from machines and of money bundles from piles, and the load text over the chef's head
/// ("count/capacity", or the full marker when full).
///
/// The limit is the `bagCapacity` stat of the `PlayerController` on the same entity (20 without
/// one). Ingredients and products share it; money and diamonds do not count. The full check
/// counts only what has arrived: products still in flight are not counted.
///
/// The chef's entity is tagged "Player" and carries a dynamic body and a solid circle collider;
/// its collect area (`ChefCollectArea`) is a child. Received items fly to the weapon's position.
class ChefController : public engine::Behaviour {
  public:
    using Stock = std::map<int, int>;
    using Action = std::function<void()>;

    /// Real seconds between an item's arrival and its return to the pool.
    static constexpr float kReturnToPoolDelay = 0.05f;
    /// Sorting order of a money bundle flying to the chef.
    static constexpr int kFlyingMoneyOrder = 10000;
    /// How far beyond the drop, as a factor of the chef-to-drop distance, overflow is thrown back.
    static constexpr float kThrowBackFactor = 1.2f;

    // --- Scene ---------------------------------------------------------------------------
    /// The chef's sprite; may be null.
    engine::SpriteRenderer* Render_ = nullptr;
    /// The weapon's node: received products and money fly to its world position (the chef's own
    /// position when null). Shown and hidden by the monster zones: animated by its `Weapon`
    /// component, or switched on and off when it has none.
    engine::Entity* Weapon_ = nullptr;
    /// The load text over the chef; may be null.
    engine::TextRenderer* capacityTxt = nullptr;
    /// The full marker shown instead of the load text; may be null.
    engine::Entity* TxtMax_ = nullptr;
    /// The trigger area that notices drops.
    ChefCollectArea* CollectArea_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    /// Carried ingredients per line id (keys 1, 2, 3 from the start). Pads and machines take from
    /// it and then call `UpdateSlot` and `UpdateInventory`.
    Stock& CollectedIngredients() { return CollectedIngredients_; }
    /// Carried products per line id (keys 1, 2, 3 from the start).
    Stock& CollectedProducts() { return CollectedProducts_; }
    ChefCollectArea* CollectArea() const { return CollectArea_; }
    /// Total carried as last counted: all ingredients plus all products.
    int Sum() const { return Sum_; }
    /// The carry limit: the `bagCapacity` stat's value.
    float BagCapacity() const;
    /// The chef's weapon position (where received items fly to).
    engine::Vec3 WeaponPosition() const;
    /// The `Weapon` component of `Weapon_`, or nullptr.
    quill::Weapon* GetWeapon() const;
    /// The monster zone the chef stands in, or nullptr.
    EnemyZone* CurrentEnemyZone() const { return CurrentEnemyZone_; }
    /// The `Id` of the monster zone the chef stands in; 0 when none.
    int CurrentFarmZoneID() const;
    /// The full state as of the last check of any chef.
    static bool IsFullInventory() { return IsFullInventory_; }

    // --- Operations ----------------------------------------------------------------------
    /// Set by the monster zones on enter (the zone) and leave (nullptr).
    void SetCurrentFarmZone(EnemyZone* zone) { CurrentEnemyZone_ = zone; }
    /// True when the level's chef carries at least `count` ingredients of line `id`.
    static bool CheckHaveIngredient(int id, int count);
    /// Recounts and rewrites the load text and the full marker (after a hand-over).
    void UpdateSlot();
    /// Recounts; true when the chef is full (`bagCapacity` <= carried).
    bool MeetLimitSlot();
    /// A drop reached by the collect area: an ingredient (unless full; overflow thrown back as a
    /// pile), money or diamonds fly to the chef and are counted on arrival.
    void ReceiveIngredient(DropObject& obj);
    /// Takes the machine's next product (unless full) and flies it to the chef; on arrival
    /// `callBack` runs (may be empty) and the product counts.
    void ReceiveProduct(BlenderController& blender, Action callBack);
    /// A money bundle handed over by a pile flies to the chef; its value (the number after the
    /// first "_" of its name) is added to the player's money on arrival.
    void ReceiveMoney(engine::Entity& MoneyObj);
    /// Refreshes the head-up display's stock texts.
    void UpdateInventory();
    /// Monster zones: the weapon is shown or hidden (`Weapon::StartShow` / `StartHide`).
    void ShowWeapon();
    void HideWeapon();

    void Start() override;

    static void ResetClassState() { IsFullInventory_ = false; }

  private:
    int CountCarried() const;
    /// Load text "Sum/capacity" or, when `full`, the full marker.
    void ShowLoad(bool full);
    void WriteLoadText();
    void OnIngredientHandedOver(const std::string& handOver, int amount, engine::Vec3 returnPoint);
    void OnProductArrived(engine::Entity* product, int productionId, const Action& callBack);
    PlayerController* Player() const;

    Stock CollectedIngredients_;
    Stock CollectedProducts_;
    int Sum_ = 0;
    EnemyZone* CurrentEnemyZone_ = nullptr;
    mutable PlayerController* player_ = nullptr;
    /// Found on first use: the damage pass asks for it every physics step.
    mutable engine::WeakRef<quill::Weapon> weapon_;
    mutable engine::WeakRef<engine::Entity> weaponNode_;
    mutable bool weaponFound_ = false;

    static inline bool IsFullInventory_ = false;
};

}  // namespace quill

/*
 * Keeps the chef's stock of ingredients and products and brings items into it from the floor, from
 * machines and from money bundles. A transfer starts a pick-up or a flight and is booked only in
 * the arrival callback, which holds weak references because the chef or the item may be gone by
 * then. Ingredients and products share one bag limit: Sum_ holds their total, and MeetLimitSlot
 * recounts it from the two maps. Money and diamonds take no room and go to the player data, which
 * is then saved.
 */
#include "game/factory/ChefController.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/TweenManager.h"
#include "game/combat/DropObject.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/PlayerController.h"
#include "game/combat/Weapon.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"
#include "game/factory/NumberText.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

/// `text` split at '_' ("Ing_1_1" -> "Ing", "1", "1").
std::vector<std::string_view> SplitId(std::string_view text) {
    // The pieces are views into the caller's text, which must outlive them. There is at least one
    // piece even for an empty text, so front() on the result is valid. "Ing_1_1" is cut at
    // positions 3 and 5.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('_', start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

/// `text` read as a number; 0 when it is not one.
double ParseNumber(std::string_view text) {
    // strtod needs a terminated string, which a view does not promise, hence the copy. Parsing
    // stops at the first character that does not fit: "12x" gives 12 and "x" gives 0.
    const std::string piece(text);
    char* end = nullptr;
    const double value = std::strtod(piece.c_str(), &end);
    return end == piece.c_str() ? 0 : value;
}

/// The piece at `index` of a drop's hand-over text read as a number ("Money_12_1", 1 -> 12).
double NumberAt(std::string_view handOver, size_t index) {
    const std::vector<std::string_view> parts = SplitId(handOver);
    // A text with too few pieces yields 0 instead of an access past the end.
    return index < parts.size() ? ParseNumber(parts[index]) : 0;
}

/// The text after the first '_' of a bundle's name as a number ("M_12.5" -> 12.5).
double ValueAfterFirstUnderscore(std::string_view name) {
    // A name without an underscore is worth 0. In "M_12.5_3" the parse stops at the second
    // underscore and still gives 12.5.
    const size_t at = name.find('_');
    return at == std::string_view::npos ? 0 : ParseNumber(name.substr(at + 1));
}

void PlayCollectSound() {
    GM::PlaySoundOneShot(GameEnum::UISoundType::CollectSound);
}

}  // namespace

// --- Stock and limit ------------------------------------------------------------------------

void ChefController::Start() {
    // Each line gets an entry at 0, so a lookup by line id succeeds before anything has been
    // collected.
    CollectedIngredients_ = Stock{{1, 0}, {2, 0}, {3, 0}};
    CollectedProducts_ = Stock{{1, 0}, {2, 0}, {3, 0}};
    UpdateInventory();
    Sum_ = 0;
    WriteLoadText();
}

PlayerController* ChefController::Player() const {
    // Kept after the first successful lookup; as long as none is found, each call searches again.
    if (!player_) player_ = GetEntity().GetComponent<PlayerController>();
    return player_;
}

float ChefController::BagCapacity() const {
    PlayerController* player = Player();
    return player ? player->bagCapacity.Value() : PlayerController::kDefaultBagCapacity;
}

engine::Vec3 ChefController::WeaponPosition() const {
    return Weapon_ ? Weapon_->GetTransform().Position() : GetTransform().Position();
}

Weapon* ChefController::GetWeapon() const {
    // Looked up again only when the node is rewired or the component found on it has gone.
    if (!(weaponNode_ == Weapon_) || (weaponFound_ && !weapon_)) {
        // The outcome is remembered too, so a node without the component is not searched again on
        // every call.
        weaponNode_ = Weapon_;
        weapon_ = Weapon_ ? Weapon_->GetComponent<quill::Weapon>() : nullptr;
        weaponFound_ = static_cast<bool>(weapon_);
    }
    return weapon_.Get();
}

int ChefController::CurrentFarmZoneID() const {
    return CurrentEnemyZone_ ? CurrentEnemyZone_->Id() : 0;
}

bool ChefController::CheckHaveIngredient(int id, int count) {
    // Asks the chef known to the zone controller. Without one the answer is false, as it is for an
    // id that has no entry, even if count is 0.
    ChefController* chef = ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    if (!chef) return false;
    const auto it = chef->CollectedIngredients_.find(id);
    return it != chef->CollectedIngredients_.end() && it->second >= count;
}

int ChefController::CountCarried() const {
    int sum = 0;
    for (const auto& [id, count] : CollectedIngredients_) sum += count;
    for (const auto& [id, count] : CollectedProducts_) sum += count;
    return sum;
}

bool ChefController::MeetLimitSlot() {
    // More than a test: it replaces Sum_ with a fresh count and updates IsFullInventory_. Reaching
    // the limit is already full: with a capacity of 10, a load of 10 is full and 9 is not.
    Sum_ = CountCarried();
    const bool full = BagCapacity() <= static_cast<float>(Sum_);
    IsFullInventory_ = full;
    return full;
}

void ChefController::UpdateSlot() {
    // Has to come first, because the text prints the Sum_ that this recount sets.
    const bool full = MeetLimitSlot();
    WriteLoadText();
    ShowLoad(full);
}

void ChefController::WriteLoadText() {
    if (capacityTxt) capacityTxt->SetText(std::to_string(Sum_) + "/" + NumberText::Plain(BagCapacity()));
}

void ChefController::ShowLoad(bool full) {
    if (TxtMax_) TxtMax_->SetActive(full);
    // The text is hidden as a renderer: it may sit on the chef's own entity.
    if (capacityTxt) capacityTxt->SetEnabled(!full);
}

void ChefController::UpdateInventory() {
    if (!ProductZoneController::Ins()) return;
    ProductZoneController::UpdateInventory(CollectedIngredients_, CollectedProducts_);
}

// --- Drops ----------------------------------------------------------------------------------

void ChefController::ReceiveIngredient(DropObject& obj) {
    const std::vector<std::string_view> parts = SplitId(obj.DropId());
    const std::string_view kind = parts.front();
    engine::WeakRef<ChefController> self(this);
    if (kind == "Ing") {
        // A full bag refuses the drop before the pick-up begins. A bag with some room accepts the
        // whole pile, and OnIngredientHandedOver deals with the excess.
        if (MeetLimitSlot()) return;
        const engine::Vec3 chefPosition = GetTransform().Position();
        // Worked out before the pick-up, from where the drop lies now, on the line from the chef
        // through the drop. For example, with the chef at x 2, the drop at x 3 and a factor of 2,
        // the point would be at x 4.
        const engine::Vec3 returnPoint =
            chefPosition + (obj.GetTransform().Position() - chefPosition) * kThrowBackFactor;
        engine::WeakRef<DropObject> drop(&obj);
        const int amountAtPickUp = obj.Amount();
        obj.PickUp(GetEntity(), [self, drop, amountAtPickUp, returnPoint](const std::string& handOver) {
            ChefController* chef = self.Get();
            if (!chef) return;
            // Uses the drop's amount at hand-over while the drop exists, and the amount noted at
            // pick-up once it has gone.
            const int amount = drop ? drop->Amount() : amountAtPickUp;
            chef->OnIngredientHandedOver(handOver, amount, returnPoint);
        });
    } else if (kind == "Money") {
        obj.PickUp(GetEntity(), [self](const std::string& handOver) {
            // Credited without asking whether the chef still exists, so the money is not lost with
            // the chef. Saving comes last so that the record holds the new balance.
            PlayerData::AddMoney(NumberAt(handOver, 1), LedgerReason::Drop);
            if (ChefController* chef = self.Get()) chef->UpdateInventory();
            PlayCollectSound();
            PlayerData::SavePlayerData();
        });
    } else if (kind == "Diamond") {
        obj.PickUp(GetEntity(), [self](const std::string& handOver) {
            PlayerData::AddDiamond(NumberAt(handOver, 1), LedgerReason::Drop);
            if (ChefController* chef = self.Get()) chef->UpdateInventory();
            PlayCollectSound();
            PlayerData::SavePlayerData();
        });
    }
}

void ChefController::OnIngredientHandedOver(const std::string& handOver, int amount,
                                            engine::Vec3 returnPoint) {
    const int key = static_cast<int>(NumberAt(handOver, 1));
    const float capacity = BagCapacity();
    // With a capacity of 10, Sum_ at 8 and an amount of 5, the total of 13 is too much: room is 2,
    // so 3 go back to the floor and 2 are booked. With Sum_ at 11, room is held at 0 and all 5 go
    // back.
    if (capacity < static_cast<float>(amount + Sum_)) {
        // Never lose ingredients: what does not fit goes back on the floor as one pile.
        // Products still in flight may have carried the count past the limit: no room is no room.
        const int room = std::max(0, static_cast<int>(capacity) - Sum_);
        const int excess = amount - room;
        if (ProductZoneController::Ins()) {
            ProductZoneController::SpawnDropItemMerge("Ing_" + std::to_string(key), GetTransform().Position(),
                                                      returnPoint, excess, false);
        }
        amount = room;
    }
    CollectedIngredients_[key] += amount;
    Sum_ += amount;
    WriteLoadText();
    PlayCollectSound();
    UpdateInventory();
    // The recount comes after the booking, so the marker appears at once if this pile filled the
    // bag.
    ShowLoad(MeetLimitSlot());
}

// --- Products and money -----------------------------------------------------------------------

void ChefController::ReceiveProduct(BlenderController& blender, Action callBack) {
    // Tested before TakeProduct, because a product once taken must be flown away by the taker.
    // Neither early return calls callBack.
    if (MeetLimitSlot()) return;
    engine::Entity* product = blender.TakeProduct();
    if (!product) return;
    const int productionId = blender.ProductionID();
    engine::WeakRef<ChefController> self(this);
    engine::WeakRef<engine::Entity> item(product);
    auto& flight = product->AddComponent<ProductMotionController>();
    flight.SetCargo(ItemKind::Product, productionId);
    flight.StartMotionCurve(
        product->GetTransform().Position(), WeaponPosition(),
        [self, item, productionId, callBack = std::move(callBack)] {
            // callBack is reached only through the chef, so it is dropped if the chef has gone
            // during the flight.
            if (ChefController* chef = self.Get()) chef->OnProductArrived(item.Get(), productionId, callBack);
        },
        false);
    // What is in flight does not count yet; the marker shows the state as it stands.
    ShowLoad(MeetLimitSlot());
}

void ChefController::OnProductArrived(engine::Entity* product, int productionId, const Action& callBack) {
    // Runs before the counts change, so callBack still sees the stock without this product.
    if (callBack) callBack();
    CollectedProducts_[productionId] += 1;
    // The product is counted even if its entity has gone; only the return to the pool needs the
    // entity, which is checked again after the delay.
    if (product) {
        engine::WeakRef<engine::Entity> item(product);
        engine::Tweens(GetWorld())
            .DelayedCall(kReturnToPoolDelay,
                         [item] {
                             if (engine::Entity* e = item.Get(); e && ProductZoneController::Ins()) {
                                 ProductZoneController::DespawnProduct(e);
                             }
                         })
            .SetLink(*product);
    }
    // WriteLoadText prints Sum_, so it is raised here, ahead of the recount in MeetLimitSlot.
    Sum_ += 1;
    WriteLoadText();
    if (MeetLimitSlot()) {
        ShowLoad(true);
        return;
    }
    ShowLoad(false);
    PlayCollectSound();
    UpdateInventory();
}

// The bag limit is not consulted, since money takes no slot.
void ChefController::ReceiveMoney(engine::Entity& MoneyObj) {
    if (ProductZoneController::Ins()) {
        if (engine::Entity* group = ProductZoneController::MovingGroup()) {
            MoneyObj.GetTransform().SetParent(&group->GetTransform(), true);
        }
    }
    if (auto* sprite = MoneyObj.GetComponentInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetSortingOrder(kFlyingMoneyOrder);
    }
    engine::WeakRef<ChefController> self(this);
    engine::WeakRef<engine::Entity> bundle(&MoneyObj);
    MoneyObj.AddComponent<ProductMotionController>().StartMotionCurve(
        MoneyObj.GetTransform().Position(), WeaponPosition(),
        [self, bundle] {
            engine::Entity* money = bundle.Get();
            // The bundle's value exists only in its name, so a bundle that has gone pays nothing.
            if (!money) return;
            // Read on arrival, before the bundle's return to the pool is scheduled; "M_12.5" pays
            // 12.5.
            const double value = ValueAfterFirstUnderscore(money->Name());
            engine::Tweens(money->GetWorld())
                .DelayedCall(kReturnToPoolDelay,
                             [bundle] {
                                 if (engine::Entity* e = bundle.Get(); e && ProductZoneController::Ins()) {
                                     ProductZoneController::DespawnMoneyObj(e);
                                 }
                             })
                .SetLink(*money);
            PlayerData::AddMoney(value, LedgerReason::Sale);
            PlayCollectSound();
            if (ChefController* chef = self.Get()) chef->UpdateInventory();
            PlayerData::SavePlayerData();
        },
        false);
}

// --- Weapon ---------------------------------------------------------------------------------

void ChefController::ShowWeapon() {
    // A node with the weapon component is shown through that component, a plain node is simply
    // switched on, and without a node nothing happens.
    if (quill::Weapon* weapon = GetWeapon()) {
        weapon->StartShow();
    } else if (Weapon_) {
        Weapon_->SetActive(true);
    }
}

void ChefController::HideWeapon() {
    // Chooses between component and plain node in the same way as ShowWeapon, so that each call
    // undoes the other by the same means.
    if (quill::Weapon* weapon = GetWeapon()) {
        weapon->StartHide();
    } else if (Weapon_) {
        Weapon_->SetActive(false);
    }
}

}  // namespace quill

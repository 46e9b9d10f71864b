#include "game/factory/ChefController.h"

#include "engine/core/Entity.h"
#include "game/combat/PlayerController.h"

namespace quill {

float ChefController::BagCapacity() const {
    PlayerController* player = Player();
    return player ? player->bagCapacity.Value() : PlayerController::kDefaultBagCapacity;
}

PlayerController* ChefController::Player() const {
    if (!player_) player_ = GetEntity().GetComponent<PlayerController>();
    return player_;
}

engine::Vec3 ChefController::WeaponPosition() const {
    return Weapon_ ? Weapon_->GetTransform().Position() : GetTransform().Position();
}

int ChefController::CurrentFarmZoneID() const { return 0; }
bool ChefController::CheckHaveIngredient(int, int) { return false; }
void ChefController::UpdateSlot() {}
bool ChefController::MeetLimitSlot() { return false; }
void ChefController::ReceiveIngredient(DropObject&) {}
void ChefController::ReceiveProduct(BlenderController&, Action) {}
void ChefController::ReceiveMoney(engine::Entity&) {}
void ChefController::UpdateInventory() {}
void ChefController::ShowWeapon() {}
void ChefController::HideWeapon() {}
void ChefController::Start() {}
int ChefController::CountCarried() const { return 0; }
void ChefController::ShowLoad(bool) {}
void ChefController::WriteLoadText() {}
void ChefController::OnIngredientHandedOver(const std::string&, int, engine::Vec3) {}
void ChefController::OnProductArrived(engine::Entity*, int, const Action&) {}

}  // namespace quill

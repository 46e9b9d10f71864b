#include "game/factory/BlenderController.h"

#include <cassert>

#include "engine/core/Entity.h"

namespace quill {

const FunctionalAreaConfig& BlenderController::Config() const {
    assert(Config_);
    return *Config_;
}
void BlenderController::StartTakeIngredients(ChefController* chef) { (void)chef; }
void BlenderController::StopTakeIngredients() {}
void BlenderController::UpdateIngredients() {}
void BlenderController::StartCooking() {}
engine::Entity* BlenderController::TakeProduct() { return nullptr; }
void BlenderController::PointToMachine() {}
void BlenderController::PointToProduction() {}
void BlenderController::PointToShelf() {}
void BlenderController::FixPosition() {}
engine::Vec3 BlenderController::GetItemPosition() { return {}; }
void BlenderController::CookingSequence() {}
void BlenderController::SpawnItem() {}
void BlenderController::StayAreaSequence() {}
void BlenderController::Start() {}
void BlenderController::OnTriggerEnter(engine::Collider& other) { (void)other; }
void BlenderController::OnTriggerExit(engine::Collider& other) { (void)other; }

}  // namespace quill

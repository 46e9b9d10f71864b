#include "game/factory/CollectMoneyController.h"

namespace quill {

void CollectMoneyController::CreateMoney(double) {}
engine::Vec3 CollectMoneyController::GetItemPosition() { return {}; }
void CollectMoneyController::StayAreaSequence() {}
void CollectMoneyController::Start() {}
void CollectMoneyController::OnTriggerEnter(engine::Collider&) {}
void CollectMoneyController::OnTriggerExit(engine::Collider&) {}
void CollectMoneyController::OnDisable() {}

}  // namespace quill

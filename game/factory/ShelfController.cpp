#include "game/factory/ShelfController.h"

#include "engine/core/Entity.h"

namespace quill {

std::vector<GuestController*> ShelfController::ListGuestWaiting() const { return {}; }
void ShelfController::AddProductToShelf(engine::Entity* Product) { (void)Product; }
void ShelfController::ScanGuest() {}
void ShelfController::AddGuestWaiting(GuestController* guest) { (void)guest; }
void ShelfController::RemoveGuestWaiting(GuestController* guest) { (void)guest; }
void ShelfController::FixPosition() {}
engine::Vec3 ShelfController::GetItemPosition() { return {}; }
std::pair<engine::Entity*, engine::Vec3> ShelfController::GetItemLocation() { return {ItemGroup_, {}}; }
void ShelfController::TrackItemPosition(int index, const std::function<void(engine::Vec3, int)>& callback) {
    (void)index;
    (void)callback;
}
void ShelfController::OnStartAddGuest() {}
void ShelfController::FinishService() {}
bool ShelfController::AllowMakeService() { return false; }
void ShelfController::StayAreaSequence() {}
void ShelfController::Start() {}
void ShelfController::OnTriggerEnter(engine::Collider& other) { (void)other; }
void ShelfController::OnTriggerExit(engine::Collider& other) { (void)other; }

}  // namespace quill

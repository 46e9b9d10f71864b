#include "game/combat/DropObject.h"

namespace quill {

void DropObject::SetData(const std::string& id, int amount) {
    Id_ = id;
    Amount_ = amount;
}
void DropObject::Drop(engine::Vec3) {}
void DropObject::Drop(engine::Vec3, engine::Vec3, bool, Action) {}
void DropObject::Collectable() { allowMove = true; }
void DropObject::PickUp(engine::Entity&, PickUpCallback) {}
void DropObject::Awake() {}
void DropObject::OnDisable() {}
void DropObject::ReturnToPool() {}
void DropObject::Landed(const Action&) {}
void DropObject::SetColliderOn(bool) {}
void DropObject::StopMove() {}
void DropObject::CheckCollider() {}
void DropObject::StartCheckCollider() {}
void DropObject::AskChefAreas() {}

}  // namespace quill

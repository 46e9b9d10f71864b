#include "game/combat/DropObjectMerge.h"

namespace quill {

void DropObjectMerge::SetAmount() {}
void DropObjectMerge::SetAmount(int Amount) { Amount_ = Amount; }
void DropObjectMerge::AddAmount(int amount) { Amount_ += amount; }
void DropObjectMerge::SetPos(engine::Vec3) {}
void DropObjectMerge::SetPos() {}
void DropObjectMerge::ShowRender() {}
void DropObjectMerge::PickUp(engine::Entity&, PickUpCallback) {}
void DropObjectMerge::ScaleSequence() {}
void DropObjectMerge::OnDisable() {}
void DropObjectMerge::ReturnToPool() {}
void DropObjectMerge::RestartPop() {}

}  // namespace quill

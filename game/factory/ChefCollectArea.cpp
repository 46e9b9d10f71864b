#include "game/factory/ChefCollectArea.h"

namespace quill {

void ChefCollectArea::CheckDropInside(DropObject&) {}
void ChefCollectArea::OnTriggerEnter(engine::Collider&) {}
void ChefCollectArea::OnTriggerExit(engine::Collider&) {}

}  // namespace quill

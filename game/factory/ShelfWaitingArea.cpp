#include "game/factory/ShelfWaitingArea.h"

namespace quill {

void ShelfWaitingArea::OnTriggerEnter(engine::Collider& other) { (void)other; }
void ShelfWaitingArea::OnTriggerExit(engine::Collider& other) { (void)other; }

}  // namespace quill

#include "game/factory/FunctionalTriggerZone.h"

namespace quill {

void FunctionalTriggerZone::OnTriggerEnter(engine::Collider& other) { (void)other; }
void FunctionalTriggerZone::OnTriggerExit(engine::Collider& other) { (void)other; }

}  // namespace quill

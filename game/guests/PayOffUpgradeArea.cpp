#include "game/guests/PayOffUpgradeArea.h"

#include "engine/physics/Collider.h"
#include "game/factory/ChefController.h"

namespace quill {

void PayOffUpgradeArea::OnTriggerEnter(engine::Collider& other) { (void)other; }
void PayOffUpgradeArea::OnTriggerExit(engine::Collider& other) { (void)other; }
void PayOffUpgradeArea::PointAtHireButton() {}

}  // namespace quill

#include "game/guests/PayOffController.h"

#include "engine/physics/Collider.h"
#include "game/factory/ChefController.h"
#include "game/guests/GuestController.h"

namespace quill {

void PayOffController::AddStaff() {}
void PayOffController::CheckStress() {}
void PayOffController::CheckTutorial() {}
void PayOffController::QueueProcess() {}
void PayOffController::ServiceSequence() {}
void PayOffController::FinishService() {}
bool PayOffController::AllowMakeService() { return chefInside_ || CurrentStaffAmount_ > 0; }
void PayOffController::Start() {}
void PayOffController::OnTriggerEnter(engine::Collider& other) { (void)other; }
void PayOffController::OnTriggerExit(engine::Collider& other) { (void)other; }

}  // namespace quill

#include "game/factory/BlenderUnlockZone.h"

namespace quill {

int BlenderUnlockZone::RequiredStarLevel(int lineId) { return lineId == 2 ? 2 : lineId == 3 ? 3 : 0; }
void BlenderUnlockZone::CheckStatus() {}
void BlenderUnlockZone::TrackTutorial() {}
void BlenderUnlockZone::StayAreaSequence() {}
void BlenderUnlockZone::UpdateCurrentUnlock() {}
void BlenderUnlockZone::Start() {}
void BlenderUnlockZone::OnTriggerEnter(engine::Collider& other) { (void)other; }
void BlenderUnlockZone::OnTriggerExit(engine::Collider& other) { (void)other; }
void BlenderUnlockZone::BindReduceAction(int lineId) { (void)lineId; }
void BlenderUnlockZone::WritePrice() {}
void BlenderUnlockZone::SetMachineShown(bool shown) { (void)shown; }
void BlenderUnlockZone::PayOneInstalment() {}
void BlenderUnlockZone::ShowPaymentFlight() {}
void BlenderUnlockZone::FinishUnlock() {}
void BlenderUnlockZone::CheckTutorialStep() {}

}  // namespace quill

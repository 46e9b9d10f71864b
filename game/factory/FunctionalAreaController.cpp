#include "game/factory/FunctionalAreaController.h"

#include "game/guests/GuestController.h"

namespace quill {

GuestController* FunctionalAreaController::CurrentGuest() const { return CurrentGuest_.Get(); }

void FunctionalAreaController::AddGuestToQueue(GuestController* Guest) { (void)Guest; }

void FunctionalAreaController::QueueProcess() {}

void FunctionalAreaController::ServiceSequence() {}

void FunctionalAreaController::SetCurrentGuest(GuestController* guest) { CurrentGuest_ = guest; }

void FunctionalAreaController::ShowRing(bool show) { (void)show; }

void FunctionalAreaController::MoveRingToGuest() {}

}  // namespace quill

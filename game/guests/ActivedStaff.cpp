#include "game/guests/ActivedStaff.h"

#include "game/guests/GuestController.h"

namespace quill {

GuestController* ActivedStaff::CurrentGuest() const { return CurrentGuest_.Get(); }

void ActivedStaff::SetCurrentGuest(GuestController* guest) { CurrentGuest_ = guest; }

bool ActivedStaff::LostGuest() const { return !CurrentGuest_.Id().IsNone() && !CurrentGuest_; }

void ActivedStaff::MakeActive() {
    Actived_ = true;
    TimeCount_ = 0;
}

void ActivedStaff::MakeInactive() { Actived_ = false; }

void ActivedStaff::ShowTimer(bool show) { (void)show; }

void ActivedStaff::ServiceSequence(float deltaTime, float TimeService, MapNode* Start, MapNode* End,
                                   const EndAction& EndService, const Action& ProcessQueue) {
    (void)deltaTime;
    (void)TimeService;
    (void)Start;
    (void)End;
    (void)EndService;
    (void)ProcessQueue;
}

void ActivedStaff::ShowToast() {}

}  // namespace quill

/*
 * Runs the queue and the timed service shared by all serving areas. AddGuestToQueue appends a
 * guest and lets QueueProcess promote the first one when nobody is served; ServiceSequence then
 * counts game time each frame and calls the derived FinishService.
 */
#include "game/factory/FunctionalAreaController.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "game/core/GameConfig.h"
#include "game/guests/GuestController.h"

namespace quill {

GuestController* FunctionalAreaController::CurrentGuest() const {
    return CurrentGuest_.Get();
}

void FunctionalAreaController::AddGuestToQueue(GuestController* Guest) {
    OnStartAddGuest();
    QueueGuest_.push_back(Guest);
    QueueProcess();
    CheckTutorial();
}

// While a guest is served and others wait, nothing changes, so the served guest must be cleared
// before the next can move up. An empty queue clears the served guest too.
void FunctionalAreaController::QueueProcess() {
    // A guest released to its pool while it waited is skipped, never served.
    while (!QueueGuest_.empty() && !QueueGuest_.front()) QueueGuest_.pop_front();
    if (!CurrentGuest() && !QueueGuest_.empty()) {
        SetCurrentGuest(QueueGuest_.front().Get());
        QueueGuest_.pop_front();
        TimeCount_ = 0;
        MoveRingToGuest();
    } else if (QueueGuest_.empty()) {
        SetCurrentGuest(nullptr);
    }
}

void FunctionalAreaController::ServiceSequence() {
    if (!AllowMakeService()) {
        // A blocked service loses its progress but keeps its guest, and starts again from zero.
        ShowRing(false);
        TimeCount_ = 0;
        return;
    }
    if (!CurrentGuest()) {
        // The served guest went back to its pool mid-service: the next in line moves up.
        if (!CurrentGuest_.Id().IsNone()) QueueProcess();
        if (!CurrentGuest()) return;
    }
    ShowRing(true);
    MoveRingToGuest();
    const float serviceTime = GameConfig::ServiceTime();
    TimeCount_ += GetTime().DeltaTime();
    // With a service time of 2 s, 0.5 s of service leaves 0.75.
    RingFill_ = 1 - TimeCount_ / serviceTime;
    if (TimeCount_ >= serviceTime) {
        ShowRing(false);
        FinishService();
        // Cleared after the hook, which therefore still sees the full time; any overshoot is
        // dropped.
        TimeCount_ = 0;
    }
}

void FunctionalAreaController::SetCurrentGuest(GuestController* guest) {
    CurrentGuest_ = guest;
    if (!guest) RingFill_ = 1;
}

void FunctionalAreaController::ShowRing(bool show) {
    if (ImgTimeService_) ImgTimeService_->SetActive(show);
}

void FunctionalAreaController::MoveRingToGuest() {
    GuestController* guest = CurrentGuest();
    if (!ImgTimeService_ || !guest || !guest->ServiceTimePos()) return;
    ImgTimeService_->GetTransform().SetPosition(guest->ServiceTimePos()->GetTransform().Position());
}

}  // namespace quill

#pragma once

#include <deque>

#include "engine/core/Object.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Entity;
}

namespace quill {

class AutoChefController;
class GuestController;
class MapNode;

/// The common base of every place that serves guests or staff (machines, shelves, the cash desk,
/// the automatic ingredient area): a first-come queue of guests, the guest being served, and a
/// timed service shown by a progress ring over that guest. The service runs every frame
/// (`ServiceSequence` from Update); a derived area decides what a finished service does.
///
/// Guests are pooled and may be released while they wait, so the queue holds weak handles.
class FunctionalAreaController : public engine::Behaviour {
  public:
    // --- Scene ---------------------------------------------------------------------------
    /// The service progress ring's world node, moved over the guest being served and shown only
    /// while a service runs. May be null (no ring drawn). The engine has no world-space filled
    /// image, so the fill lives in `RingFill()` for whatever draws the ring.
    engine::Entity* ImgTimeService_ = nullptr;
    /// The node guests and staff coming to this area are sent to.
    MapNode* WaitingBox_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    MapNode* WaitingBox() const { return WaitingBox_; }
    /// The guest being served, or nullptr.
    GuestController* CurrentGuest() const;
    /// Seconds of game time the current service has run.
    float TimeCount() const { return TimeCount_; }
    /// Guests sent to this area and not yet gone on (raised by guest spawning).
    int GuestOnComing() const { return GuestOnComing_; }
    void SetGuestOnComing(int count) { GuestOnComing_ = count; }
    /// Waiting guests, the served one not included.
    int QueueCount() const { return static_cast<int>(QueueGuest_.size()); }
    /// The ring's fill, 1 at the start of a service down to 0 at its end.
    float RingFill() const { return RingFill_; }

    /// A guest that reached this area's waiting node joins the queue (called by the guest).
    void AddGuestToQueue(GuestController* Guest);

    // --- Overridable operations, in slot order -------------------------------------------
    virtual void CheckTutorial() {}
    virtual void OnStartAddGuest() {}
    /// With no guest served and someone waiting, the first in the queue becomes the served guest
    /// and the ring moves over it; with an empty queue the served guest is cleared.
    virtual void QueueProcess();
    /// One frame of the timed service: `ServiceTime` of game time per service, then FinishService.
    virtual void ServiceSequence();
    virtual void FinishService() = 0;
    virtual bool AllowMakeService() { return true; }
    /// The automatic chef has arrived (automatic ingredient area only).
    virtual void StartAreaSequence(AutoChefController* chef) { (void)chef; }
    /// The per-physics-step work while someone stands in the area; joins `FixLoopAction_`.
    virtual void StayAreaSequence() {}
    /// Products that can still be promised to guests; 0 for areas that sell nothing.
    virtual int GetServicableAmount() { return 0; }

    void Update() override { ServiceSequence(); }

  protected:
    void SetCurrentGuest(GuestController* guest);
    /// Shows or hides the ring node (when there is one).
    void ShowRing(bool show);
    void MoveRingToGuest();

    engine::WeakRef<GuestController> CurrentGuest_;
    float TimeCount_ = 0;
    int GuestOnComing_ = 0;
    std::deque<engine::WeakRef<GuestController>> QueueGuest_;
    float RingFill_ = 1;
};

}  // namespace quill

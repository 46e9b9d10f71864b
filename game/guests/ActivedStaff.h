#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {
class Animator;
class Entity;
class RichTextRenderer;
class UiImage;
}  // namespace engine

namespace quill {

class GuestController;
class MapNode;

/// One cashier seat of the cash desk: whether a cashier is hired there, the cashier's figure, the
/// guest the cashier serves and the service timer, the seat's till and its stress toast. A plain
/// record owned by its `PayOffController` (in `ListStaff_`); the scene references are not owned.
///
/// The seat's service is paced by the desk, which calls `ServiceSequence` every frame with the
/// frame time; the seat never reads a clock of its own.
class ActivedStaff {
  public:
    /// The desk's payment for a guest this seat has served.
    using EndAction = std::function<void(GuestController& guest)>;
    using Action = std::function<void()>;

    /// Real seconds a toast stays up before its "Hide" animation: drawn from this range.
    static constexpr float kToastMinSeconds = 3.0f;
    static constexpr float kToastMaxSeconds = 4.5f;

    // --- Scene ---------------------------------------------------------------------------
    /// The cashier's figure, shown while hired; may be null.
    engine::Entity* Staff_ = nullptr;
    /// This seat's service timer, shown over the served guest; may be null.
    engine::Entity* ObjTimer_ = nullptr;
    /// This seat's progress fill, 0 at the start of a service up to 1 at its end; may be null (the
    /// fill is still kept in `ProcessFill()`).
    engine::UiImage* ImgProcess_ = nullptr;
    /// The served guest's order; may be null.
    engine::RichTextRenderer* TxtProduct_ = nullptr;
    /// This seat's till; played "Active" after each service. May be null.
    engine::Animator* MoneyMachine_ = nullptr;
    /// This seat's stress toast: a node with two alternative children and an animator with a
    /// "Hide" state. May be null.
    engine::Entity* ObjToast_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    /// A cashier is hired at this seat.
    bool Actived() const { return Actived_; }
    /// Seconds of game time the current service has run.
    float TimeCount() const { return TimeCount_; }
    void SetTimeCount(float seconds) { TimeCount_ = seconds; }
    /// The guest this seat serves, or nullptr (also once that guest has gone back to its pool).
    GuestController* CurrentGuest() const;
    void SetCurrentGuest(GuestController* guest);
    /// True while the seat holds a guest that has since gone back to its pool.
    bool LostGuest() const;
    /// The progress of the current service, 0..1.
    float ProcessFill() const { return ProcessFill_; }

    // --- Operations ----------------------------------------------------------------------
    /// Hires (or re-hires) the cashier: shown, and any service under way starts again from zero.
    void MakeActive();
    /// Dismisses the cashier (seats beyond the staff level at the desk's start).
    void MakeInactive();
    /// Shows or hides the seat's timer (when there is one).
    void ShowTimer(bool show);
    /// One frame of this seat's service: `deltaTime` seconds of game time more on a service of
    /// `TimeService` seconds. When it is done the guest is sent from `Start` to `End`,
    /// `EndService` pays for it, the seat is freed, `ProcessQueue` hands it the next guest, and
    /// the till rings. Nothing without a guest.
    void ServiceSequence(float deltaTime, float TimeService, MapNode* Start, MapNode* End,
                         const EndAction& EndService, const Action& ProcessQueue);
    /// The stress toast: one of its two children (49 : 51), hidden again after 3 to 4.5 s of
    /// real time.
    void ShowToast();
    /// Shows `toast` (a desk's or a seat's) and, after 3 to 4.5 s of real time, plays its "Hide"
    /// state (or, without one, switches it off).
    static void PopToast(engine::Entity& toast);

  private:
    bool Actived_ = false;
    float TimeCount_ = 0;
    float ProcessFill_ = 0;
    engine::WeakRef<GuestController> CurrentGuest_;
};

}  // namespace quill

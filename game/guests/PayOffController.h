#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "game/factory/FunctionalAreaController.h"
#include "game/guests/ActivedStaff.h"

namespace engine {
class Animator;
class Collider;
class Entity;
class RichTextRenderer;
}  // namespace engine

namespace quill {

class ChefController;
class CollectMoneyController;
class GuestController;
class MapNode;
class TutorialController;

/// The cash desk: guests holding their products queue here and pay. The chef serves the front
/// guest while standing in the desk's trigger area (`CurrentProcessDuration` of the level's
/// cash-desk configuration per guest); hired cashiers serve further guests in parallel without the
/// chef, at 1.3 × the chef's time until the level's first cashier service has finished and at
/// 1.7 × the chef's time from then on. A finished service puts the guest's pay on the money pile,
/// shows the income over the guest, lets a special guest drop its diamonds, rings a till and sends
/// the guest out to `DestroyArea_`. The chef stepping out abandons the service under way: that
/// guest goes back to the end of the queue.
///
/// Every 6 s (from 5 s after the start) a queue of 8 or more shows stress toasts. The desk also
/// advances the tutorial at a guest's arrival (step 5) and at the first chef service (step 6).
///
/// The desk's entity carries the static trigger collider the chef walks into. Scene references
/// are not owned; the seats in `ListStaff_` belong to the desk.
class PayOffController : public FunctionalAreaController {
  public:
    /// A cashier's time per guest as a factor of the chef's: before and after the level's first
    /// cashier service.
    static constexpr float kFirstStaffFactor = 1.3f;
    static constexpr float kStaffFactor = 1.7f;
    /// Queued guests (the served ones not counted) from which the stress toasts show.
    static constexpr int kStressQueue = 8;
    /// Game seconds to the first stress check, and between checks.
    static constexpr float kStressDelay = 5.0f;
    static constexpr float kStressPeriod = 6.0f;
    /// Tutorial steps the desk advances: a guest's arrival, the first chef service.
    static constexpr int kArrivalTutorialStep = 5;
    static constexpr int kServiceTutorialStep = 6;

    /// Guests paid for at every desk since the run began (what a run's report counts).
    static uint64_t SalesCompleted() { return salesCompleted_; }
    static void ResetClassState() { salesCompleted_ = 0; }

    // --- Scene ---------------------------------------------------------------------------
    /// The chef's service timer, shown above the served guest while the chef is inside. May be
    /// null. (The base's `ImgTimeService_` is its fill image; its fill is `RingFill()`, 0 at the
    /// start of a service up to 1 at its end.)
    engine::Entity* ObjTimer_ = nullptr;
    /// The served guest's order (`GetStringOrder`). May be null.
    engine::RichTextRenderer* TxtProduct_ = nullptr;
    /// The desk's stress toast: a node with an animator holding a "Hide" state. May be null.
    engine::Entity* ObjToast_ = nullptr;
    /// The cashier seats, in hiring order. The till choice reads seat 1, so a desk with two or
    /// more tills has at least two seats.
    std::vector<ActivedStaff> ListStaff_;
    /// Where served guests are sent: the level's spawn zone node.
    MapNode* DestroyArea_ = nullptr;
    /// The money pile that receives the payments. May be null (payments then go nowhere).
    CollectMoneyController* CollectMoneyController_ = nullptr;
    /// The tills the chef's service can ring ("Active"); till 1 belongs to seat 1 once hired.
    std::vector<engine::Animator*> ListMoneyMachine_;
    /// Blockers shown while the tutorial runs; may be null.
    engine::Entity* HardLockAll_ = nullptr;
    engine::Entity* HardLockUpgrade_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    /// The first chef service of this desk has happened.
    bool OnStaffTutorial() const { return OnStaffTutorial_; }
    /// Cashiers hired.
    int CurrentStaffAmount() const { return CurrentStaffAmount_; }
    /// The chef's time per guest, seconds of game time (read at the start and after each chef
    /// service, so a speed upgrade counts from the next guest).
    float TimeServicePlayer() const { return TimeServicePlayer_; }
    /// A cashier's time per guest, seconds of game time.
    float TimeServiceStaff() const { return TimeServiceStaff_; }
    /// The chef while inside the desk's trigger area, else nullptr.
    ChefController* CurrentChef() const { return CurrentChef_.Get(); }
    /// True while the chef stands in the desk's trigger area.
    bool ChefInside() const { return chefInside_; }
    const std::vector<ActivedStaff>& ListStaff() const { return ListStaff_; }
    std::vector<ActivedStaff>& ListStaff() { return ListStaff_; }

    // --- Operations ----------------------------------------------------------------------
    /// A cashier was bought (the desk panel): one more hired, every hired seat restarts its
    /// service from zero and is offered the next guest.
    void AddStaff();
    /// The stress toasts, when 8 or more guests queue (run 5 s after the start, then every 6 s).
    void CheckStress();

    /// Step 5 of the tutorial (a guest has arrived): the all-blocker goes and the tutorial moves on.
    void CheckTutorial() override;
    /// Hands waiting guests to the chef (when inside and free) and to the first free hired seat.
    void QueueProcess() override;
    /// One frame of the chef's service and of every hired seat's.
    void ServiceSequence() override;
    /// Sends the chef's guest out without payment (nothing in the normal flow calls it).
    void FinishService() override;
    /// The chef is inside or a cashier is hired.
    bool AllowMakeService() override;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    /// The chef's service is done: the guest pays and leaves, the next one moves up.
    void FinishChefService(GuestController& guest);
    /// The payment of a guest served by a cashier.
    void EndService(GuestController& guest);
    /// Money pile, income text and diamonds of one served guest.
    void Pay(GuestController& guest);
    /// Rings the till nearest the chef.
    void RingNearestTill();
    int NearestTillIndex() const;
    /// The chef stepped out: the guest being served goes back to the end of the queue.
    void ChefLeft();
    /// The front of the queue, skipping guests that went back to their pool; nullptr when empty.
    GuestController* Dequeue();
    /// Queued guests still alive.
    int LiveQueueCount();
    void HideTimers();
    void ShowTimer(bool show);
    void MoveTimerTo(const GuestController& guest);
    void ShowDeskToast();
    /// The tutorial while it runs, else nullptr.
    static quill::TutorialController* RunningTutorial();

    bool OnStaffTutorial_ = false;
    int CurrentStaffAmount_ = 0;
    float TimeServicePlayer_ = 0;
    float TimeServiceStaff_ = 0;
    engine::WeakRef<ChefController> CurrentChef_;
    bool chefInside_ = false;
    /// "Player" colliders inside the trigger area: the chef may bring more than one.
    int playerContacts_ = 0;

  private:
    static inline uint64_t salesCompleted_ = 0;
};

}  // namespace quill

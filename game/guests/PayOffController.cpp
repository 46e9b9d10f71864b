/*
 * Moves guests from one shared queue to the chef or to a hired cashier seat, times the service,
 * then takes the payment. QueueProcess hands out waiting guests, and ServiceSequence advances the
 * chef's timer here and each hired seat's through the seat itself. Both kinds of service end in
 * Pay, but the chef's also sends the guest out and pulls up the next one directly. The trigger
 * callbacks decide whether the chef counts as a server; leaving puts the unfinished guest back in
 * the queue. The queue holds weak references, so it is purged through LiveQueueCount before its
 * size is relied on.
 */
#include "game/guests/PayOffController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/GuestController.h"
#include "game/guests/TutorialBlocker.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

constexpr const char* kIncomePrefix = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\">";

float CurrentProcessDuration() {
    return DataManager::CurrentLeveConfig().PayOffConfig().CurrentProcessDuration();
}

}  // namespace

// --- Start and the chef in the desk's area ----------------------------------------------------

void PayOffController::Start() {
    TimeServicePlayer_ = CurrentProcessDuration();
    // With a chef time of 2 s a cashier starts at 2.6 s; the first EndService changes that to 3.4
    // s.
    TimeServiceStaff_ = TimeServicePlayer_ * kFirstStaffFactor;
    const int staffLevel = PlayerData::CurrentLevelUpdateData().PayOffStaffLevel_;
    // Seats are filled from index 0, and the count rises only for seats that exist: level 2 with
    // three seats activates seats 0 and 1, while level 5 still gives a count of 3.
    for (size_t i = 0; i < ListStaff_.size(); ++i) {
        if (static_cast<int>(i) < staffLevel) {
            ListStaff_[i].MakeActive();
            ++CurrentStaffAmount_;
        } else {
            ListStaff_[i].MakeInactive();
        }
    }
    // RunningTutorial treats 0 as a tutorial under way; at 1 the blockers are taken away at once.
    if (PlayerData::OnTutorial() == 1) {
        if (HardLockAll_) HardLockAll_->SetActive(false);
        if (HardLockUpgrade_) HardLockUpgrade_->SetActive(false);
    }
    InvokeRepeating("CheckStress", kStressDelay, kStressPeriod, [this] { CheckStress(); });
}

void PayOffController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Only the first of several "Player" colliders counts as arriving. With two, the count goes 0,
    // 1, 2 and the second one returns here; OnTriggerExit likewise acts only when the count is
    // back at 0.
    if (playerContacts_++ > 0) return;
    chefInside_ = true;
    ProductZoneController* zone = ProductZoneController::Ins();
    ChefController* chef = zone ? zone->ChefController_ : nullptr;
    CurrentChef_ = chef ? chef : other.GetEntity().GetComponentInParent<ChefController>();
    if (LiveQueueCount() > 0) {
        TimeCount_ = 0;
        if (!CurrentGuest()) {
            // Cannot be null: LiveQueueCount has just removed the dead references and found at
            // least one guest left.
            GuestController* guest = Dequeue();
            SetCurrentGuest(guest);
            MoveTimerTo(*guest);
        }
    }
    TutorialController* tutorial = RunningTutorial();
    if (tutorial && tutorial->CurrentStep() == kServiceTutorialStep && tutorial->ObjHand())
        tutorial->ObjHand()->SetActive(false);
}

void PayOffController::OnTriggerExit(engine::Collider& other) {
    // The zero test keeps an exit without a matching enter from driving the count negative, which
    // would upset the next arrival.
    if (!other.CompareTag("Player") || playerContacts_ == 0) return;
    if (--playerContacts_ > 0) return;
    ChefLeft();
}

void PayOffController::ChefLeft() {
    // The interrupted service is lost: the guest queues again at the back, where a free cashier
    // may take it at once.
    if (GuestController* guest = CurrentGuest()) {
        // Undoes the TurnOffPhysic that ServiceSequence applies on every frame of a service.
        // CurrentGuest is still set while the guest is queued again, so a QueueProcess run during
        // that call cannot hand it straight back to the departing chef.
        guest->TurnOnPhysic();
        AddGuestToQueue(guest);
    }
    chefInside_ = false;
    CurrentChef_.Reset();
    SetCurrentGuest(nullptr);
    TimeCount_ = 0;
    RingFill_ = 0;
    ShowTimer(false);
}

bool PayOffController::AllowMakeService() {
    return chefInside_ || CurrentStaffAmount_ > 0;
}

// --- Queue --------------------------------------------------------------------------------------

void PayOffController::QueueProcess() {
    if (LiveQueueCount() == 0) {
        // Only idle seats: a cashier finishing while the queue is empty must not restart a
        // colleague's service.
        for (ActivedStaff& seat : ListStaff_)
            if (seat.Actived() && !seat.CurrentGuest()) seat.SetTimeCount(0);
        return;
    }
    // The chef chooses before the seats. With three guests waiting and the chef and two seats
    // free, the chef takes the first, the first free seat the second, and the third waits for
    // another call.
    if (chefInside_ && !CurrentGuest()) {
        GuestController* guest = Dequeue();
        SetCurrentGuest(guest);
        TimeCount_ = 0;
        ShowTimer(false);
        MoveTimerTo(*guest);
    }
    // One seat per call: every arrival, hire and finished cashier service calls again.
    for (ActivedStaff& seat : ListStaff_) {
        // The chef may just have taken the last guest; without this test Dequeue could return null
        // and guest would be dereferenced below.
        if (LiveQueueCount() == 0) break;
        if (!seat.Actived() || seat.CurrentGuest()) continue;
        seat.SetTimeCount(0);
        GuestController* guest = Dequeue();
        seat.SetCurrentGuest(guest);
        if (seat.ObjTimer_ && guest->ServiceTimePos())
            seat.ObjTimer_->GetTransform().SetPosition(guest->ServiceTimePos()->GetTransform().Position());
        break;
    }
}

GuestController* PayOffController::Dequeue() {
    while (!QueueGuest_.empty()) {
        GuestController* guest = QueueGuest_.front().Get();
        // The raw pointer is read before the pop because popping destroys the weak reference at
        // the front.
        QueueGuest_.pop_front();
        if (guest) return guest;
    }
    return nullptr;
}

// Purging keeps the order of the remaining guests. Callers rely on the result: above zero, the
// next Dequeue returns a live guest.
int PayOffController::LiveQueueCount() {
    // A guest that went back to its pool while it waited is dropped from the queue.
    QueueGuest_.erase(std::remove_if(QueueGuest_.begin(), QueueGuest_.end(),
                                     [](const engine::WeakRef<GuestController>& g) { return !g; }),
                      QueueGuest_.end());
    return static_cast<int>(QueueGuest_.size());
}

// --- Services -----------------------------------------------------------------------------------

void PayOffController::ServiceSequence() {
    if (!AllowMakeService()) {
        HideTimers();
        return;
    }
    // A served guest that went back to its pool mid-service frees its server.
    bool lost = !CurrentGuest_.Id().IsNone() && !CurrentGuest();
    // A lost guest is recognised by an id that is still set but no longer resolves; a server that
    // never had a guest has no id and is not counted as lost.
    if (lost) SetCurrentGuest(nullptr);
    for (ActivedStaff& seat : ListStaff_) {
        if (!seat.LostGuest()) continue;
        seat.SetCurrentGuest(nullptr);
        lost = true;
    }
    // Runs after all lost servers are cleared, so that each of them counts as free when guests are
    // handed out.
    if (lost) QueueProcess();

    const float dt = GetTime().DeltaTime();
    if (GuestController* guest = CurrentGuest()) {
        guest->TurnOffPhysic();
        ShowTimer(chefInside_);
        MoveTimerTo(*guest);
        if (TxtProduct_) TxtProduct_->SetText(guest->GetStringOrder());
        TimeCount_ += dt;
        // 1.5 s into a 2 s service gives 0.75. A duration of zero reads as full instead of
        // dividing by zero, and the test below then finishes the service in the same frame.
        RingFill_ = TimeServicePlayer_ > 0 ? TimeCount_ / TimeServicePlayer_ : 1.0f;
        if (TimeCount_ >= TimeServicePlayer_) FinishChefService(*guest);
    }
    // Payment and queue handling stay with the desk; the seats receive them as callbacks.
    const auto endService = [this](GuestController& guest) { EndService(guest); };
    const auto processQueue = [this] { QueueProcess(); };
    for (ActivedStaff& seat : ListStaff_) {
        if (seat.Actived())
            seat.ServiceSequence(dt, TimeServiceStaff_, WaitingBox_, DestroyArea_, endService, processQueue);
    }
}

void PayOffController::FinishChefService(GuestController& guest) {
    ShowTimer(false);
    // Time beyond the service length is dropped, not carried over to the next guest.
    TimeCount_ = 0;
    RingFill_ = 0;
    // A faster desk bought during this service counts from the next guest.
    TimeServicePlayer_ = CurrentProcessDuration();
    guest.SetMapNode(WaitingBox_, DestroyArea_);
    Pay(guest);
    SetCurrentGuest(nullptr);
    RingNearestTill();
    // The next guest is taken here without QueueProcess, so the chef gets the front of the queue
    // ahead of any seat. The timer stays hidden until the next ServiceSequence shows it again.
    if (LiveQueueCount() > 0) {
        GuestController* next = Dequeue();
        SetCurrentGuest(next);
        MoveTimerTo(*next);
    }
    if (!OnStaffTutorial_) {
        // Set whether or not the tutorial is at the matching step, so only this desk's very first
        // chef service can advance it.
        OnStaffTutorial_ = true;
        TutorialController* tutorial =
            ProductZoneController::Ins() ? ProductZoneController::TutorialController() : nullptr;
        if (tutorial && tutorial->CurrentStep() == kServiceTutorialStep) {
            TutorialBlocker::Open(HardLockUpgrade_);
            tutorial->NextStep();
        }
    }
}

void PayOffController::EndService(GuestController& guest) {
    // Based on the chef's time as last read, at the start or after a chef service.
    TimeServiceStaff_ = TimeServicePlayer_ * kStaffFactor;
    Pay(guest);
}

void PayOffController::Pay(GuestController& guest) {
    ++salesCompleted_;
    // Read once, so the pile and the floating text show the same amount. The sale is counted even
    // without a pile to pay into.
    const double pay = guest.PayRequire();
    if (CollectMoneyController_) CollectMoneyController_->CreateMoney(pay);
    if (ProductZoneController::Ins() && guest.ServiceTimePos())
        ProductZoneController::SpawnTxtIncome(*guest.ServiceTimePos(),
                                              kIncomePrefix + StaticFunction::ConvertGold(pay, "Free"));
    guest.BonusReward();
}

// Skips Pay, so no money appears and the sale is not counted. The guest is cleared before
// QueueProcess, which would otherwise see the chef as busy.
void PayOffController::FinishService() {
    GuestController* guest = CurrentGuest();
    if (!guest) return;
    guest->SetMapNode(WaitingBox_, DestroyArea_);
    SetCurrentGuest(nullptr);
    QueueProcess();
}

// --- Tills --------------------------------------------------------------------------------------

int PayOffController::NearestTillIndex() const {
    // Without a chef the distances are measured from the desk itself.
    const ChefController* chef = CurrentChef();
    const engine::Vec3 chefPos =
        chef ? chef->GetEntity().GetTransform().Position() : GetEntity().GetTransform().Position();
    // Squared distances order the tills just as real ones do. Must only be called for a non-null
    // till, which the loop checks first.
    const auto sqrDistance = [&](size_t i) {
        return (ListMoneyMachine_[i]->GetEntity().GetTransform().Position() - chefPos).SqrLength();
    };
    // Till 1 belongs to the cashier of seat 1 once one is hired there.
    const bool seatOneHired = ListStaff_.size() > 1 && ListStaff_[1].Actived();
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < ListMoneyMachine_.size(); ++i) {
        if (!ListMoneyMachine_[i] || (i == 1 && seatOneHired)) continue;
        const float d = sqrDistance(i);
        // The strict comparison lets the lower index win a tie: with squared distances 4, 1 and 4
        // and seat 1 hired, till 1 is skipped and till 0 is chosen. The result stays -1 when no
        // till qualifies.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void PayOffController::RingNearestTill() {
    GM::PlaySoundOneShot(GameEnum::UISoundType::MoneyMachineWorkingSound);
    const int till = NearestTillIndex();
    if (till >= 0) ListMoneyMachine_[static_cast<size_t>(till)]->CrossFade("Active", 0);
}

// --- Staff, stress, tutorial --------------------------------------------------------------------

void PayOffController::AddStaff() {
    ++CurrentStaffAmount_;
    // The count may exceed the number of seats, so the loop is capped at the seats that exist.
    const size_t hired = std::min(static_cast<size_t>(CurrentStaffAmount_), ListStaff_.size());
    for (size_t i = 0; i < hired; ++i) {
        ListStaff_[i].MakeActive();
        // Called once per hired seat because one call fills at most one: with two free seats and
        // two guests waiting, a single call would leave the second seat idle.
        QueueProcess();
    }
}

void PayOffController::CheckStress() {
    if (LiveQueueCount() < kStressQueue) return;
    for (ActivedStaff& seat : ListStaff_)
        if (seat.Actived()) seat.ShowToast();
    // With one cashier or none the desk shows its own toast as well; from two on, only the seats
    // do.
    if (CurrentStaffAmount_ > 1) return;
    ShowDeskToast();
}

void PayOffController::ShowDeskToast() {
    if (ObjToast_) ActivedStaff::PopToast(*ObjToast_);
}

void PayOffController::CheckTutorial() {
    TutorialController* tutorial =
        ProductZoneController::Ins() ? ProductZoneController::TutorialController() : nullptr;
    if (!tutorial || tutorial->CurrentStep() != kArrivalTutorialStep) return;
    TutorialBlocker::Open(HardLockAll_);
    tutorial->NextStep();
}

TutorialController* PayOffController::RunningTutorial() {
    if (PlayerData::OnTutorial() != 0 || !ProductZoneController::Ins()) return nullptr;
    return ProductZoneController::TutorialController();
}

// --- Timers -------------------------------------------------------------------------------------

void PayOffController::HideTimers() {
    ShowTimer(false);
    // The elapsed times are cleared too, so no later service starts partly done.
    TimeCount_ = 0;
    for (ActivedStaff& seat : ListStaff_) {
        seat.ShowTimer(false);
        seat.SetTimeCount(0);
    }
}

void PayOffController::ShowTimer(bool show) {
    if (ObjTimer_) ObjTimer_->SetActive(show);
}

void PayOffController::MoveTimerTo(const GuestController& guest) {
    if (ObjTimer_ && guest.ServiceTimePos())
        ObjTimer_->GetTransform().SetPosition(guest.ServiceTimePos()->GetTransform().Position());
}

}  // namespace quill

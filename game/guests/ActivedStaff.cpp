/*
 * Runs one service post: it holds the guest being served, fills a timer placed at that guest, and
 * frees the post when the service time is reached. The caller drives the service step with its own
 * time step and supplies the callbacks for the finished guest and the queue. Toasts run apart from
 * this, each hidden again after a random delay.
 */
#include "game/guests/ActivedStaff.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/sequence/TweenManager.h"
#include "engine/ui/RichTextRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/core/GM.h"
#include "game/guests/GuestController.h"

namespace quill {

namespace {

/// The toast goes with its "Hide" animation; without one it is simply switched off.
void HideToast(engine::Entity& toast) {
    engine::Animator* animator = toast.GetComponent<engine::Animator>();
    if (animator && animator->HasState("Hide")) {
        animator->CrossFade("Hide", 0);
    } else {
        toast.SetActive(false);
    }
}

}  // namespace

GuestController* ActivedStaff::CurrentGuest() const {
    return CurrentGuest_.Get();
}

void ActivedStaff::SetCurrentGuest(GuestController* guest) {
    CurrentGuest_ = guest;
}

bool ActivedStaff::LostGuest() const {
    // An id that no longer resolves means a guest was assigned and has since been destroyed, which
    // tells this post from one that has no guest.
    return !CurrentGuest_.Id().IsNone() && !CurrentGuest_;
}

void ActivedStaff::MakeActive() {
    Actived_ = true;
    if (Staff_) Staff_->SetActive(true);
    TimeCount_ = 0;
}

void ActivedStaff::MakeInactive() {
    Actived_ = false;
    if (Staff_) Staff_->SetActive(false);
}

void ActivedStaff::ShowTimer(bool show) {
    if (ObjTimer_) ObjTimer_->SetActive(show);
}

void ActivedStaff::ServiceSequence(float deltaTime, float TimeService, MapNode* Start, MapNode* End,
                                   const EndAction& EndService, const Action& ProcessQueue) {
    GuestController* guest = CurrentGuest();
    if (!guest) return;
    guest->TurnOffPhysic();
    if (ObjTimer_) {
        ShowTimer(true);
        if (engine::Entity* anchor = guest->ServiceTimePos())
            ObjTimer_->GetTransform().SetPosition(anchor->GetTransform().Position());
    }
    if (TxtProduct_) TxtProduct_->SetText(guest->GetStringOrder());
    TimeCount_ += deltaTime;
    // Half a second into a 2 s service gives 0.25. A service time of 0 or less counts as full,
    // which avoids the division and finishes in this same call.
    ProcessFill_ = TimeService > 0 ? TimeCount_ / TimeService : 1.0f;
    if (ImgProcess_) ImgProcess_->SetFillAmount(ProcessFill_);
    if (TimeService > TimeCount_) return;

    ShowTimer(false);
    TimeCount_ = 0;
    ProcessFill_ = 0;
    guest->SetMapNode(Start, End);
    if (EndService) EndService(*guest);
    // Cleared after the end callback, which still needs the guest, and before the queue runs, so
    // that a guest the queue puts on this post is not wiped out.
    CurrentGuest_ = nullptr;
    if (ProcessQueue) ProcessQueue();
    GM::PlaySoundOneShot(GameEnum::UISoundType::MoneyMachineWorkingSound);
    if (MoneyMachine_) MoneyMachine_->CrossFade("Active", 0);
}

void ActivedStaff::ShowToast() {
    if (!ObjToast_) return;
    const int r = engine::Random::Shared().Range(0, 100);
    engine::Transform& node = ObjToast_->GetTransform();
    // A draw above 50 shows the first child and any other draw the second, so with both present
    // exactly one is on.
    if (node.ChildCount() > 0) node.GetChild(0)->GetEntity().SetActive(r > 50);
    if (node.ChildCount() > 1) node.GetChild(1)->GetEntity().SetActive(r <= 50);
    PopToast(*ObjToast_);
}

void ActivedStaff::PopToast(engine::Entity& toast) {
    // Re-activating replays the toast's entry animation even when the last one is still up.
    toast.SetActive(false);
    toast.SetActive(true);
    const float delay = engine::Random::Shared().Range(kToastMinSeconds, kToastMaxSeconds);
    engine::WeakRef<engine::Entity> held(&toast);
    engine::Tweens(toast.GetWorld())
        .DelayedCall(delay,
                     [held] {
                         if (engine::Entity* t = held.Get()) HideToast(*t);
                     })
        .SetLink(toast);
}

}  // namespace quill

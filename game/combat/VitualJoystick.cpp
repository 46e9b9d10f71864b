/*
 * Turns pointer events on the touch area into a steering direction. `Awake` hooks the handlers up
 * and `Start` records where the pad rests. A press then places the pad, a drag places the knob and
 * recomputes the direction from where the two stand on screen, and a release puts both back and
 * zeroes `Direct_`. The class-wide lock stops presses and drags, except that a press at the
 * tutorial's unlock step lifts it first.
 */
#include "game/combat/VitualJoystick.h"

#include "engine/core/World.h"
#include "engine/sequence/TimerManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/factory/ProductZoneController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

engine::UiRect& NodeOf(engine::UiImage* image) {
    return image->Node();
}

}  // namespace

void VitualJoystick::Awake() {
    assert(TouchArea_ && BackGroundImage_ && JoyStickImage_ &&
           "the joystick's images are wired before it wakes");
    // The handlers outlive nothing: they hold the joystick weakly, so a joystick destroyed before
    // its canvas leaves handlers that do nothing.
    engine::WeakRef<VitualJoystick> self(this);
    engine::UiRect& area = NodeOf(TouchArea_);
    area.SetOnPointerDown([self](const engine::UiPointerEvent& e) {
        if (VitualJoystick* j = self.Get()) j->OnPointerDown(e);
    });
    area.SetOnDrag([self](const engine::UiPointerEvent& e) {
        if (VitualJoystick* j = self.Get()) j->OnDrag(e);
    });
    area.SetOnPointerUp([self](const engine::UiPointerEvent& e) {
        if (VitualJoystick* j = self.Get()) j->OnPointerUp(e);
    });
}

void VitualJoystick::Start() {
    // The release handler returns the pad to this spot, so it must be read while the pad is still
    // where the scene placed it.
    const engine::Vec2 rest = NodeOf(BackGroundImage_).AnchoredPosition();
    OrigionalPosition_ = engine::Vec3(rest.x, rest.y, 0);
    if (!ShowOnUntouch_) ShowPad(false);
}

void VitualJoystick::OnDestroy() {
    tutorialNextStep_.Cancel();
}

void VitualJoystick::ShowPad(bool shown) {
    NodeOf(BackGroundImage_).SetActive(shown);
    BackGroundImage_->SetEnabled(shown);
    JoyStickImage_->SetEnabled(shown);
}

bool VitualJoystick::TryTutorialUnlock() {
    ProductZoneController* zone = ProductZoneController::Ins();
    TutorialController* tutorial = zone ? zone->TutorialController_ : nullptr;
    if (!tutorial || tutorial->CurrentStep() != kTutorialUnlockStep) return false;
    tutorial->HideTutorial();
    DoLockJotStick_ = false;
    // Repeated presses within the delay still hide the hint, but they neither start a second timer
    // nor restart the first.
    if (!tutorialNextStep_.IsPending()) {
        engine::WeakRef<TutorialController> target(tutorial);
        tutorialNextStep_ = engine::Timers(GetWorld())
                                .After(
                                    *this, kTutorialNextStepDelay,
                                    [target] {
                                        TutorialController* t = target.Get();
                                        // The step is checked again because the tutorial may have
                                        // advanced or been destroyed during the delay.
                                        if (t && t->CurrentStep() == kTutorialUnlockStep) t->NextStep();
                                    },
                                    engine::Clock::Real);
    }
    return true;
}

void VitualJoystick::OnPointerDown(const engine::UiPointerEvent& event) {
    // The unlock attempt comes first so that it runs even while locked; when it succeeds, the same
    // press goes on to place the pad.
    if (!TryTutorialUnlock() && DoLockJotStick_) return;
    ShowPad(true);
    NodeOf(JoyStickImage_).SetAnchoredPosition(engine::Vec2::Zero());

    const engine::UiRect& area = NodeOf(TouchArea_);
    engine::Vec2 local;
    if (!area.ScreenPointToLocalPoint(event.position, local)) return;
    // The pad goes to the press point, kept inside an ellipse the size of the touch area.
    const engine::Vec2 size = area.Size();
    engine::Vec2 v(local.x / size.x, local.y / size.y);
    if (v.Length() > 1) v = v.Normalized();
    afterX_ = v.x * size.x;
    afterY_ = v.y * size.y;
    NodeOf(BackGroundImage_).SetAnchoredPosition(engine::Vec2(afterX_, afterY_));
}

void VitualJoystick::OnDrag(const engine::UiPointerEvent& event) {
    if (DoLockJotStick_) return;
    const engine::UiRect& pad = NodeOf(BackGroundImage_);
    engine::Vec2 local;
    if (!pad.ScreenPointToLocalPoint(event.position, local)) return;
    const engine::Vec2 size = pad.Size();
    // Doubling makes a point half the pad's size from its local origin count as 1. On a pad 300
    // wide, a drag to x = 75 (y = 0) gives 0.5 and puts the knob at 0.5 * 300 / 3 = 50; x = 150 or
    // beyond gives 100, the limit.
    engine::Vec2 v(local.x / size.x * 2, local.y / size.y * 2);
    if (v.Length() > 1) v = v.Normalized();
    afterX_ = v.x * size.x / 3;
    afterY_ = v.y * size.y / 3;
    NodeOf(JoyStickImage_).SetAnchoredPosition(engine::Vec2(afterX_, afterY_));
    UpdateDirect();
}

void VitualJoystick::UpdateDirect() {
    // Screen points run y down; the steering direction runs y up like the world.
    const engine::Vec2 knob = NodeOf(JoyStickImage_).ScreenPosition();
    const engine::Vec2 pad = NodeOf(BackGroundImage_).ScreenPosition();
    const engine::Vec2 d(knob.x - pad.x, pad.y - knob.y);
    Direct_ = d.Length() > kCentred ? d.Normalized() : engine::Vec2::Zero();
    InputVector3_ = engine::Vec3(Direct_.x, 0, Direct_.y);
}

void VitualJoystick::OnPointerUp(const engine::UiPointerEvent&) {
    if (!ShowOnUntouch_) ShowPad(false);
    NodeOf(JoyStickImage_).SetAnchoredPosition(engine::Vec2::Zero());
    NodeOf(BackGroundImage_).SetAnchoredPosition(engine::Vec2(OrigionalPosition_.x, OrigionalPosition_.y));
    // `InputVector3_` keeps the last drag's value, so only `Direct_` tells that steering has
    // stopped.
    Direct_ = engine::Vec2::Zero();
}

}  // namespace quill

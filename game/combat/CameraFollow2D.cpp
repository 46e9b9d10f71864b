/*
 * Runs the camera in two phases that share the orthographic size. From StartIso to EndOpening the
 * physics-step list drives the size down, while LateUpdate only follows the target; after that
 * LateUpdate also eases the size between its resting and moving values.
 * ProductZoneController::OnStartPhase_ is the switch between them, and EndOpening hands over to
 * the tutorial or the normal interface.
 */
#include "game/combat/CameraFollow2D.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/render/Camera2D.h"
#include "game/combat/InputManager.h"
#include "game/core/GM.h"
#include "game/core/PlayerData.h"
#include "game/factory/ProductZoneController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {
// Float sums of 0.02 land a hair either side of 1 after fifty steps; this keeps the end on the
// fiftieth step.
constexpr float kStepSlack = 1e-4f;
}  // namespace

void CameraFollow2D::Start() {
    StartIso();
}

void CameraFollow2D::OnDestroy() {
    // The list must not keep a call into a destroyed component; once the opening has ended the
    // entry is already gone.
    if (opening_) ProductZoneController::FixLoopAction_.Remove(*this, &CameraFollow2D::StartIsometricPhase);
}

float CameraFollow2D::Size() const {
    return MainCam_ ? MainCam_->OrthographicSize() : MinIsometricSize_;
}

void CameraFollow2D::SetSize(float size) {
    if (MainCam_) MainCam_->SetOrthographicSize(size);
}

void CameraFollow2D::StartIso() {
    SetSize(MaxIsomatricSize_);
    IsoOffset_ = MaxIsomatricSize_ - MinIsometricSize_;
    TimeCount_ = 0;
    // Calling this again during an opening restarts the zoom without putting a second entry on the
    // list, which would run it at double speed.
    if (!opening_) ProductZoneController::FixLoopAction_.Add(*this, &CameraFollow2D::StartIsometricPhase);
    opening_ = true;
    ProductZoneController::OnStartPhase_ = true;
}

void CameraFollow2D::StartIsometricPhase() {
    TimeCount_ += engine::Time::kFixedDeltaTime;
    // With sizes 9 and 6.42 the offset is 2.58, so half a second in the size is 9 - 0.5 * 2.58 =
    // 7.71. The min keeps it from passing the resting size.
    SetSize(MaxIsomatricSize_ - std::min(TimeCount_, kOpeningSeconds) * IsoOffset_);
    if (TimeCount_ >= kOpeningSeconds - kStepSlack) EndOpening();
}

void CameraFollow2D::EndOpening() {
    TimeCount_ = 0;
    ProductZoneController::FixLoopAction_.Remove(*this, &CameraFollow2D::StartIsometricPhase);
    opening_ = false;
    ProductZoneController::OnStartPhase_ = false;

    ProductZoneController* zone = ProductZoneController::Ins();
    TutorialController* tutorial = zone ? zone->TutorialController_ : nullptr;
    if (PlayerData::OnTutorial() != 0) {
        if (tutorial) tutorial->EndTutorial(false);
        if (zone) zone->ShowRightUI();
    } else if (tutorial) {
        tutorial->StartTutorial();
    }
    GM::DoTracking("LEVEL_START");
    GM::PlaySoundBackground(GameEnum::SoundBackgroundType::MainMenu);
}

void CameraFollow2D::LateUpdate() {
    if (OnLock_ || !target) return;
    const engine::Vec3 at = target->GetTransform().Position();
    engine::Transform& rig = GetTransform();
    // The rig keeps its own z; only x and y follow the target.
    rig.SetPosition(engine::Vec3(at.x + offset.x, at.y + offset.y, rig.Position().z));
    if (ProductZoneController::OnStartPhase_) return;

    const InputManager* input = InputManager::Find();
    const bool moving = input && input->JoystickInput().SqrLength() > 0;
    const float goal = moving ? MotionIsometricSize_ : MinIsometricSize_;
    // At 60 frames a second t is 0.05, so each frame closes a twentieth of the remaining gap. The
    // clamp stops a frame longer than a third of a second from overshooting the goal.
    const float t = std::clamp(GetTime().DeltaTime() * kZoomRate, 0.0f, 1.0f);
    const float size = Size();
    SetSize(size + (goal - size) * t);
}

}  // namespace quill

/*
 * Keeps a pile's amount text in step with its count and runs the short pop of its scale. Placing
 * the pile makes it collectable and schedules the pop one fixed step later; the pop then advances
 * through the level's shared per-frame list until it takes itself off. OriginScale_ is the rest
 * scale every swell is computed from, so it may only be read while the pile is not swollen.
 */
#include "game/combat/DropObjectMerge.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/sequence/TweenManager.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {
/// The pop lasts this fraction of the drop's jump `duration`.
constexpr float kPopFraction = 0.125f;
/// How far the pop swells the pile, as a fraction of its scale at the curve's peak.
constexpr float kPopStrength = 0.5f;
}  // namespace

void DropObjectMerge::SetAmount() {
    if (!TxtAmount_) return;
    if (Amount_ < 2) {
        TxtAmount_->SetEnabled(false);
        return;
    }
    TxtAmount_->SetEnabled(true);
    TxtAmount_->SetText("x" + std::to_string(Amount_));
}

void DropObjectMerge::SetAmount(int Amount) {
    Amount_ = Amount;
    SetAmount();
}

void DropObjectMerge::AddAmount(int amount) {
    Amount_ += amount;
    SetAmount();
}

void DropObjectMerge::ShowRender() {
    allowMove = true;
    if (MergeRender_) MergeRender_->SetEnabled(true);
    if (TxtAmount_) TxtAmount_->SetEnabled(true);
}

void DropObjectMerge::SetPos(engine::Vec3 targetCenter) {
    if (TxtAmount_) TxtAmount_->SetEnabled(false);
    allowMove = true;
    RestartPop();
    GetTransform().SetPosition(targetCenter);
}

void DropObjectMerge::SetPos() {
    allowMove = true;
    RestartPop();
}

void DropObjectMerge::RestartPop() {
    // A pop cut short leaves the pile swollen: go back to its rest scale before remembering it.
    if (ProductZoneController::LoopAction_.Remove(*this, &DropObjectMerge::ScaleSequence)) {
        GetTransform().SetLocalScale(OriginScale_);
    }
    OriginScale_ = GetTransform().LocalScale();
    // Two restarts in quick succession would otherwise leave two delayed calls, each adding the
    // pop to the list.
    popDelay_.Kill();
    popDelay_ =
        engine::Tweens(GetWorld())
            .DelayedCall(engine::Time::kFixedDeltaTime,
                         [this] {
                             TimeCount_ = 0;
                             ProductZoneController::LoopAction_.Add(*this, &DropObjectMerge::ScaleSequence);
                         })
            .SetLink(*this);
}

void DropObjectMerge::ScaleSequence() {
    TimeCount_ += GetTime().DeltaTime();
    const float t = TimeCount_ / (duration * kPopFraction);
    // The end sets the remembered scale exactly, since a long frame can step past the curve's last
    // point.
    if (t >= 1) {
        TimeCount_ = 0;
        GetTransform().SetLocalScale(OriginScale_);
        ProductZoneController::LoopAction_.Remove(*this, &DropObjectMerge::ScaleSequence);
        AskChefAreas();
        return;
    }
    // With a duration of 0.8 the pop lasts 0.1 s; at 0.05 s t is 0.5, the default curve gives 1
    // and the pile stands at 1.5 times its rest scale.
    GetTransform().SetLocalScale(OriginScale_ * (1 + kPopStrength * ScaleAnimation_.Evaluate(t)));
}

void DropObjectMerge::PickUp(engine::Entity& ownerPickUp, PickUpCallback CallBack) {
    DropObject::PickUp(ownerPickUp, std::move(CallBack));
}

void DropObjectMerge::OnDisable() {
    DropObject::OnDisable();
    popDelay_.Kill();
    // Only a pop taken off the list midway has changed the scale; restoring it here keeps a reused
    // pile from coming back swollen.
    if (ProductZoneController::LoopAction_.Remove(*this, &DropObjectMerge::ScaleSequence)) {
        GetTransform().SetLocalScale(OriginScale_);
    }
}

void DropObjectMerge::ReturnToPool() {
    if (ProductZoneController::Ins()) {
        ProductZoneController::DespawnDropItemMerge(&GetEntity());
    } else {
        GetEntity().SetActive(false);
    }
}

}  // namespace quill

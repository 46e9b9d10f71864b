/*
 * Tracks the chef on a pad and keeps the pad's StayAreaSequence in the shared physics-step list
 * between enter and exit.
 */
#include "game/factory/FunctionalTriggerZone.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/GameConfig.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

void FunctionalTriggerZone::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Searches upwards too, since the touching collider may sit on a child of the chef.
    CurrentChef_ = other.GetEntity().GetComponentInParent<ChefController>();
    // Primed so the first action happens on the first physics step.
    TimeCount_ = GameConfig::ProductionMotionTime();
    OnEnterArea();
    ProductZoneController::FixLoopAction_.Add(*this, &FunctionalTriggerZone::StayAreaSequence);
}

void FunctionalTriggerZone::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    engine::Log::Debug("Hide Upgrade UI");
    CurrentChef_.Reset();
    // Runs after the reset, so CurrentChef() is already null inside the hook.
    OnExitArea();
    ProductZoneController::FixLoopAction_.Remove(*this, &FunctionalTriggerZone::StayAreaSequence);
}

}  // namespace quill

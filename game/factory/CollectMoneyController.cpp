/*
 * Stacks payments as bundles on a grid and gives them back, last child first, to a chef standing
 * on the trigger. Amount_ is the grid index for placing, while the child count decides whether the
 * pile is full or empty. Entering and leaving add and remove StayAreaSequence in the shared
 * FixLoopAction_, which drives the hand-over.
 */
#include "game/factory/CollectMoneyController.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefController.h"
#include "game/factory/NumberText.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {
/// The hand-over period is this fraction of `ProductionMotionTime`.
constexpr float kHandOverDivisor = 5;
}  // namespace

void CollectMoneyController::Start() {
    Order_ = StartOrder_;
}

void CollectMoneyController::CreateMoney(double amount) {
    if (GetTransform().ChildCount() >= kMaxBundles) return;
    engine::Entity* bundle = ProductZoneController::SpawnMoneyObj();
    if (!bundle) return;
    // The value travels in the name: ReceiveMoney reads the number after the first underscore.
    bundle->SetName("M_" + NumberText::Plain(amount));
    engine::Transform& transform = bundle->GetTransform();
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalScale(engine::Vec3(ScaleFactor_, ScaleFactor_, ScaleFactor_));
    transform.SetLocalRotation(engine::Quat::Identity());
    // The order left by the previous placement, as the pile has always stacked its bundles.
    if (auto* sprite = bundle->GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->SetSortingOrder(Order_);
    // Places by the old Amount_, so the count goes up only afterwards; the call also rewrites
    // Order_.
    transform.SetLocalPosition(GetItemPosition());
    ++Amount_;
}

engine::Vec3 CollectMoneyController::GetItemPosition() {
    const int n = Amount_;
    const int inLayer = n % MaxItemsF_;
    const int layer = n / MaxItemsF_;
    Order_ = StartOrder_ + layer - inLayer;
    return {X0_ * static_cast<float>(n % MaxItemsX_),
            Y0_ * static_cast<float>(inLayer / MaxItemsX_) + FloorY_ * static_cast<float>(layer), 0};
}

void CollectMoneyController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    auto* chef = other.GetEntity().GetComponent<ChefController>();
    if (!chef) return;
    CurrentChef_ = chef;
    // A full period already counted: the first bundle goes on the first physics step.
    TimeCount_ = GameConfig::ProductionMotionTime();
    ProductZoneController::FixLoopAction_.Add(*this, &CollectMoneyController::StayAreaSequence);
}

void CollectMoneyController::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player") || !other.GetEntity().GetComponent<ChefController>()) return;
    CurrentChef_.Reset();
    ProductZoneController::FixLoopAction_.Remove(*this, &CollectMoneyController::StayAreaSequence);
    PlayerData::SavePlayerData();
}

void CollectMoneyController::OnDisable() {
    // Covers a pile disabled with the chef still on it, so the step does not stay registered.
    ProductZoneController::FixLoopAction_.Remove(*this, &CollectMoneyController::StayAreaSequence);
}

void CollectMoneyController::StayAreaSequence() {
    ChefController* chef = CurrentChef_.Get();
    // An empty pile returns before counting, so the time primed on entry is kept for the next
    // bundle.
    if (!chef || GetTransform().ChildCount() == 0) return;
    TimeCount_ += engine::Time::kFixedDeltaTime;
    if (TimeCount_ < GameConfig::ProductionMotionTime() / kHandOverDivisor) return;
    TimeCount_ = 0;
    --Amount_;
    engine::Transform* newest = GetTransform().GetChild(GetTransform().ChildCount() - 1);
    chef->ReceiveMoney(newest->GetEntity());
}

}  // namespace quill

/*
 * Runs a waiter as a loop of steps that add and remove themselves on the shared FixLoopAction_.
 * CheckBlenderSequence() polls the machine, a flight callback leads to ProductInHands(), and
 * MoveSequence() walks to the shelf and back, calling FinishMove_ at each end to start the next
 * stage. During the flight neither step is registered, so Waiting() and Walking() are both false.
 * ProductObj_ is weak, so a product destroyed on the way does not stop the loop.
 */
#include "game/guests/WaiterController.h"

#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/guests/GuestAnimController.h"
#include "game/guests/GuestController.h"

namespace quill {

namespace {
constexpr float kArrivedDistance = 1e-5f;

// Gives a zero vector when the points coincide, which avoids dividing by zero.
engine::Vec3 UnitToward(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = d.Length();
    return length <= kArrivedDistance ? engine::Vec3() : d / length;
}
}  // namespace

// The state is read from the loop's registrations rather than a flag. The const_cast is there
// because Contains() is given a non-const object; nothing is changed here.
bool WaiterController::Waiting() const {
    return ProductZoneController::FixLoopAction_.Contains(const_cast<WaiterController&>(*this),
                                                          &WaiterController::CheckBlenderSequence);
}

bool WaiterController::Walking() const {
    return ProductZoneController::FixLoopAction_.Contains(const_cast<WaiterController&>(*this),
                                                          &WaiterController::MoveSequence);
}

void WaiterController::OnEnable() {
    if (enabledOnce_) return;
    // Set before the position check, so only the first enabling can start the waiter.
    enabledOnce_ = true;
    if (!BlenderPos_) return;
    const engine::Vec3 offset = GetTransform().Position() - BlenderPos_->GetTransform().Position();
    // Squared lengths are compared: 0.2 units away gives 0.04 and starts, while exactly 0.25 gives
    // 0.0625 and does not.
    if (offset.SqrLength() >= kStartDistanceSqr) return;
    OnBlender_ = true;
    SetSortingOrder(GuestController::SortingOrderAt(GetTransform().Position().y));
    ProductZoneController::FixLoopAction_.Add(*this, &WaiterController::CheckBlenderSequence);
}

void WaiterController::OnDisable() {
    // A waiter switched off mid-walk forgets its walk; it only runs again in a new level.
    ProductZoneController::FixLoopAction_.Remove(*this, &WaiterController::CheckBlenderSequence);
    ProductZoneController::FixLoopAction_.Remove(*this, &WaiterController::MoveSequence);
}

void WaiterController::CheckBlenderSequence() {
    if (!MainBlender_ || MainBlender_->ProductionAmount() <= 0) return;
    engine::Entity* product = MainBlender_->TakeProduct();
    // With no product handed over, the step stays registered and asks again next time.
    if (!product) return;
    ProductObj_ = product;
    ProductZoneController::FixLoopAction_.Remove(*this, &WaiterController::CheckBlenderSequence);
    // The target is sampled once, which suffices because the waiter does not walk until the flight
    // ends.
    const engine::Vec3 hands = ItemRoot_ ? ItemRoot_->GetTransform().Position() : GetTransform().Position();
    engine::WeakRef<WaiterController> self(this);
    auto& flight = product->AddComponent<ProductMotionController>();
    flight.SetCargo(ItemKind::Product, MainBlender_->ProductionID());
    flight.StartMotion(product->GetTransform().Position(), hands, [self] {
        if (WaiterController* w = self.Get()) w->ProductInHands();
    });
}

void WaiterController::ProductInHands() {
    holding_ = true;
    if (engine::Entity* product = ProductObj_.Get()) {
        engine::Entity& root = ItemRoot_ ? *ItemRoot_ : GetEntity();
        product->GetTransform().SetParent(&root.GetTransform(), false);
        product->GetTransform().SetLocalPosition(engine::Vec3::Zero());
    }
    // The walk starts even if the product has vanished; ArriveAtShelf() then puts nothing on the
    // shelf.
    StartMoveToShelf();
    if (AnimController_) AnimController_->PlayMove();
    ProductZoneController::FixLoopAction_.Add(*this, &WaiterController::MoveSequence);
}

// Sets only the target, direction and arrival callback; the caller must register MoveSequence()
// for the waiter to move. A null point means the current position, so the walk ends on its first
// step.
void WaiterController::StartMove(engine::Entity* point, std::function<void()> finish) {
    DesPoint_ = point ? point->GetTransform().Position() : GetTransform().Position();
    MoveVec_ = UnitToward(GetTransform().Position(), DesPoint_);
    FinishMove_ = std::move(finish);
}

void WaiterController::StartMoveToShelf() {
    StartMove(ShelfPos_, [this] { ArriveAtShelf(); });
}

void WaiterController::StartMoveToBlender() {
    StartMove(BlenderPos_, [this] { StartWaitingForProduct(); });
}

void WaiterController::MoveSequence() {
    const float dt = engine::Time::kFixedDeltaTime;
    const engine::Vec3 next = GetTransform().Position() + MoveVec_ * dt;
    // MoveVec_ has length 1, so a step covers dt units and a target within dt of the next position
    // counts as reached. With dt = 0.02 and 0.03 units left, the next position is 0.01 away, so
    // the waiter snaps to the target instead of overshooting.
    if ((next - DesPoint_).SqrLength() <= dt * dt) {
        // Removed before the callback, because ArriveAtShelf() registers the same step again for
        // the way back; removing it afterwards would cancel that walk.
        ProductZoneController::FixLoopAction_.Remove(*this, &WaiterController::MoveSequence);
        GetTransform().SetPosition(DesPoint_);
        // The step may set the next walk's arrival; run a copy.
        const std::function<void()> finish = FinishMove_;
        if (finish) finish();
        return;
    }
    GetTransform().SetPosition(next);
    SetSortingOrder(GuestController::SortingOrderAt(next.y));
}

void WaiterController::ArriveAtShelf() {
    if (engine::Entity* product = ProductObj_.Get(); product && MainShelf_)
        MainShelf_->AddProductToShelf(product);
    ProductObj_.Reset();
    holding_ = false;
    // Replaces FinishMove_ while the shelf arrival is still running.
    StartMoveToBlender();
    if (AnimController_) AnimController_->PlayMove();
    ProductZoneController::FixLoopAction_.Add(*this, &WaiterController::MoveSequence);
}

void WaiterController::StartWaitingForProduct() {
    if (AnimController_) AnimController_->PlayIdle();
    ProductZoneController::FixLoopAction_.Add(*this, &WaiterController::CheckBlenderSequence);
}

void WaiterController::SetSortingOrder(int order) {
    if (Render_) Render_->SetSortingOrder(order);
    // The carried product draws over the waiter's hands.
    if (engine::Entity* product = ProductObj_.Get())
        if (auto* render = product->GetComponent<engine::SpriteRenderer>())
            render->SetSortingOrder(order + 1);
}

}  // namespace quill

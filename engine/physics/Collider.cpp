/*
 * Links a collider's settings and life cycle to the PhysicsWorld service. Awake registers it,
 * enabling queues it for attachment, and disabling detaches it at once and delivers the exits.
 * Setters store their value and pass the change on once Awake has found the physics world.
 */
#include "engine/physics/Collider.h"

#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (physics_) physics_->Unregister(*this);
}

void Collider::Awake() {
    physics_ = &GetWorld().Service<PhysicsWorld>();
    physics_->Register(*this);
}

void Collider::OnEnable() {
    if (physics_) physics_->QueueAttach(*this);
}

void Collider::OnDisable() {
    if (!physics_) return;
    physics_->Detach(*this);
    physics_->DeliverEvents();
}

void Collider::OnDestroy() {
    if (!physics_) return;
    physics_->Unregister(*this);
    physics_->DeliverEvents();
    // The destructor then finds null and skips a second Unregister.
    physics_ = nullptr;
}

void Collider::SetTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    // Box2D keeps a contact's kind, so the contacts end here and start again as the new kind.
    if (!physics_ || !fixture_) return;
    // Detaching ends the contacts and queueing lets the next step find them anew; delivery comes
    // last, so handlers already see the new flag.
    physics_->Detach(*this);
    physics_->QueueAttach(*this);
    physics_->DeliverEvents();
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    if (physics_) physics_->UpdateMaterial(*this);
}

void Collider::SetDensity(float density) {
    density_ = density < 0.0f ? 0.0f : density;
    if (physics_) physics_->UpdateMaterial(*this);
}

const std::string& Collider::Tag() const {
    return GetEntity().Tag();
}
bool Collider::CompareTag(std::string_view tag) const {
    return GetEntity().CompareTag(tag);
}
int Collider::Layer() const {
    const int layer = GetEntity().Layer();
    assert(layer >= 0 && layer < PhysicsWorld::kLayerCount && "physics layers are 0..31");
    return layer;
}

void Collider::Reattach() {
    // A disabled collider is skipped here, as OnEnable queues it anyway.
    if (physics_ && IsActiveAndEnabled()) physics_->QueueAttach(*this);
}

void Collider::ShapeChanged() {
    if (physics_) physics_->UpdateShape(*this);
}

}  // namespace engine

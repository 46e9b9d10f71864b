/*
 * Keeps a body's settings and passes them on to Box2D and the PhysicsWorld service. Setters store
 * the value first, so one made before the Box2D body exists isn't lost, and then forward it if
 * there is a body. Changes that can end contacts go to the physics world first, and the resulting
 * events are delivered afterwards. Awake sets physics_ and OnDestroy clears it, so a null pointer
 * means there is nothing to tell.
 */
#include "engine/physics/Body.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

Body::~Body() {
    // Normally gone with OnDestroy; a body that never woke has nothing in the world.
    if (physics_) physics_->Unregister(*this);
}

void Body::Awake() {
    physics_ = &GetWorld().Service<PhysicsWorld>();
    physics_->Register(*this);
}

void Body::OnEnable() {
    if (physics_) physics_->RefreshEnabled(*this);
}

void Body::OnDisable() {
    if (!physics_) return;
    physics_->RefreshEnabled(*this);
    physics_->DeliverEvents();
}

void Body::OnDestroy() {
    if (!physics_) return;
    physics_->Unregister(*this);
    physics_->DeliverEvents();
    // Cleared so that the destructor doesn't unregister the body a second time.
    physics_ = nullptr;
}

void Body::SetType(BodyType type) {
    if (type_ == type) return;
    type_ = type;
    if (!body_) return;
    physics_->ChangeType(*this);
    physics_->DeliverEvents();
}

Vec2 Body::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Body::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (!body_) return;
    if (moving_) {
        savedVelocity_ = velocity;  // takes over once the move is done
        return;
    }
    body_->SetLinearVelocity(ToB2(velocity));
}

void Body::AddImpulse(Vec2 impulse) {
    // Without a Box2D body the impulse is dropped, not kept for later; the true wakes a sleeping
    // body.
    if (body_ && type_ == BodyType::Dynamic) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Body::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) body_->SetFixedRotation(fixed);
}

void Body::SetLinearDamping(float damping) {
    linearDamping_ = damping < 0.0f ? 0.0f : damping;
    if (body_) body_->SetLinearDamping(linearDamping_);
}

float Body::Mass() const {
    if (mass_ > 0.0f) return mass_;
    return body_ ? body_->GetMass() : 0.0f;
}

void Body::SetMass(float kilograms) {
    mass_ = kilograms > 0.0f ? kilograms : 0.0f;
    if (!body_) return;
    // Brings back the mass given by the fixtures, so no earlier override remains when the new one
    // is applied.
    body_->ResetMassData();
    ApplyMassOverride();
}

void Body::ApplyMassOverride() {
    if (physics_) physics_->ApplyMass(*this);
}

void Body::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (!physics_) return;
    physics_->RefreshEnabled(*this);
    physics_->DeliverEvents();
}

Vec2 Body::Position() const {
    return body_ && active_ ? FromB2(body_->GetPosition()) : GetTransform().Position().xy();
}

void Body::SetPosition(Vec2 position) {
    // A teleport cancels a MovePosition still waiting for its step.
    moving_ = false;
    Transform& t = GetTransform();
    t.SetPosition(Vec3(position, t.Position().z));
    if (!body_) return;
    // Recorded as already synced, so this write isn't taken for a later move of the entity by
    // other code.
    syncedPosition_ = t.Position().xy();
    syncedRotation_ = t.Rotation();
    body_->SetTransform(ToB2(syncedPosition_), body_->GetAngle());
}

void Body::MovePosition(Vec2 target) {
    moving_ = true;
    moveTarget_ = target;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

/// How a body takes part in the simulation. Box2D reports contacts only when at least one of the
/// two bodies is dynamic, so anything that moves and must meet trigger areas is `Dynamic` (there is
/// no gravity: a dynamic body stays put unless it has a velocity or code moves it). A dynamic body
/// whose colliders are all triggers is simulated outside Box2D's solver, at no cost of its own
/// there; it reports the same events and moves the same way.
enum class BodyType { Static, Kinematic, Dynamic };

/// A rigid body. The colliders on its entity and on its descendants (up to the next body down)
/// attach to it and move with it. Units: world units = metres, seconds of game time.
///
/// Code that moves the entity (Transform::SetPosition) teleports the body before the next physics
/// step; after each step a dynamic or kinematic body writes its position (and, without fixed
/// rotation, its rotation) back to the transform. The body is in the simulation while the component
/// runs (enabled on an active entity) and is simulated; switching it off reports trigger exits for
/// its colliders at once.
class Body : public Component {
  public:
    explicit Body(BodyType type = BodyType::Dynamic) : type_(type) {}
    ~Body() override;

    BodyType Type() const { return type_; }
    /// Changing the type ends the body's contacts (exits are reported at once); new ones begin on
    /// the next step.
    void SetType(BodyType type);

    /// Linear velocity in world units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Adds an instant change of momentum (kg·m/s) at the centre of mass; dynamic bodies only.
    void AddImpulse(Vec2 impulse);

    /// True by default: a top-down body does not spin when it bumps into things.
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    /// Slows the body by this fraction per second (0 = none; Box2D's linear damping).
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);

    /// Mass in kilograms: the override when one is set, otherwise the colliders' area times their
    /// density (a dynamic body without colliders weighs 1 kg).
    float Mass() const;
    /// Overrides the mass the colliders' density gives; 0 or less returns to that mass.
    void SetMass(float kilograms);

    /// Whether the body takes part in the simulation at all. Switching it off reports its
    /// colliders' exits at once; switching it on again finds overlaps on the next step.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    /// World position of the body (the entity's position while it is out of the simulation).
    Vec2 Position() const;
    /// Teleports the body and its entity now; no sweep, contacts are found on the next step.
    void SetPosition(Vec2 position);
    /// Moves the body to `target` during the next step, as if it had the velocity to get there,
    /// so it pushes and is stopped by solids on the way; its own velocity returns after the step.
    /// A static body simply teleports.
    void MovePosition(Vec2 target);

    /// Colliders attached to this body, in the order they attached.
    const std::vector<Collider*>& Colliders() const { return colliders_; }

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  private:
    friend class PhysicsWorld;
    friend class TriggerMovers;

    void ApplyMassOverride();

    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;            ///< Owned through the physics world; null before Awake.
    std::vector<Collider*> colliders_;  ///< Attached colliders; they detach before they go.
    BodyType type_;
    Vec2 velocity_;  ///< Kept until the Box2D body exists.
    float linearDamping_ = 0.0f;
    float mass_ = 0.0f;
    bool fixedRotation_ = true;
    bool simulated_ = true;
    bool active_ = false;      ///< In the simulation: simulated, running and alive.
    bool mover_ = false;       ///< Active, dynamic, all triggers: tracked by TriggerMovers.
    uint32_t moverIndex_ = 0;  ///< Its place in TriggerMovers' list while `mover_`.
    // Transform as physics last saw or wrote it: a difference means code moved the entity.
    Vec2 syncedPosition_;
    Quat syncedRotation_;
    // A pending MovePosition and what it borrows for one step.
    bool moving_ = false;
    Vec2 moveTarget_;
    Vec2 savedVelocity_;
};

}  // namespace engine

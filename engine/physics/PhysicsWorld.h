#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Body;
class Collider;
class World;

/// The world's physics: a top-down Box2D world without gravity, stepped once per fixed step
/// (`Time::kFixedDeltaTime`, 8 velocity and 3 position iterations). Get it with
/// `world.Service<engine::PhysicsWorld>()`; bodies and colliders find it themselves.
///
/// Each step: bodies and colliders that were destroyed or switched off leave, colliders waiting
/// for a body attach, entities moved by code teleport their bodies, Box2D steps, moving bodies
/// write their positions back to their transforms, and the trigger and collision events of the
/// step are delivered (see `Collider`). Bodies never sleep, so a body resting inside an area
/// still meets a trigger that is switched on around it.
///
/// Dynamic bodies whose colliders are all triggers (guests, drops, walkers) stay out of Box2D's
/// solver, where each would be an island of its own: their overlaps are tracked beside its world
/// (a broad phase of ours, Box2D's own overlap test) at the same point of the step, so their events
/// and their motion are what they would be inside. A body moves between the two as it gains or
/// loses a solid collider or changes type.
class PhysicsWorld : public WorldSystem {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Mask bit of `layer` (0..31), for `OverlapCircle`.
    static constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

    /// Whether colliders on layers `a` and `b` meet (push or report triggers). All layers meet at
    /// first. Changes apply from the next step: pairs that no longer meet report their exits then.
    void SetLayersCollide(int a, int b, bool collide);
    void IgnoreLayerCollision(int a, int b, bool ignore = true) { SetLayersCollide(a, b, !ignore); }
    bool LayersCollide(int a, int b) const;

    /// Colliders (triggers included) on a layer of `layerMask` whose shape overlaps the circle
    /// (world units), in creation order. Sees the simulation as the last step left it; call
    /// `SyncTransforms` first to see moves made since. The returned pointers are valid this frame.
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    /// The same into `out` (cleared first), without allocating once `out` has grown; returns the count.
    int OverlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out);

    /// Applies what the next step would apply first: attaches waiting colliders and teleports bodies
    /// whose entities code has moved. Exits this causes are delivered before it returns.
    void SyncTransforms();

    /// Box2D bodies (Body components, the trigger movers' included, and colliders' own static bodies).
    int BodyCount() const;
    /// Contacts currently tracked (touching or not): Box2D's and the trigger movers' pairs, for
    /// tests and benchmarks.
    int ContactCount() const;

    void PhysicsStep(float step) override;

  private:
    friend class Body;
    friend class Collider;
    struct Impl;

    // Called by Body and Collider from their hooks and setters.
    void Register(Body& body);
    void Unregister(Body& body);
    void RefreshEnabled(Body& body);
    void Deactivate(Body& body);
    void ChangeType(Body& body);
    /// Puts an active body where it belongs: with the trigger movers or in Box2D's world.
    void Rehome(Body& body);
    static bool IsTriggerMover(const Body& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void QueueAttach(Collider& collider);
    void Detach(Collider& collider);
    void UpdateShape(Collider& collider);
    void UpdateMaterial(Collider& collider);
    void ApplyMass(Body& body);
    /// Delivers events recorded outside a step (exits of things switched off) at once.
    void DeliverEvents();

    // Phases of a step.
    void Prepare();
    void SyncBody(Body& body);
    void SyncCollider(Collider& collider);
    void AttachQueued();
    void AttachNow(Collider& collider, Body* body);
    void BeginMoves(float step);
    void WriteBack();

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

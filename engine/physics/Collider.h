#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;
class PhysicsWorld;

/// The shape a collider asks for, in world units, centred on its entity before the offset.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size;            ///< Box: full width and height.
    float radius = 0.0f;  ///< Circle.
};

/// Base of the shapes that take part in physics. A collider attaches to the nearest `Body` on its
/// entity or up its parents; without one it gets a static body of its own that follows its entity.
/// Attaching happens lazily before the next physics step, so colliders and bodies may be added in
/// any order. Sizes are in world units; the transform's scale does not change them.
///
/// Events: OnTriggerEnter/OnTriggerExit (one of the pair is a trigger) and OnCollisionEnter (both
/// solid) go to every live component of the collider's entity and, if the collider is attached to
/// a body on another entity, to every live component of that entity too — enabled or not, as a
/// deactivated entity still hears its own exits. They are delivered after the step, ordered by the
/// creation order of the pair's colliders (the pairs of the oldest collider first; one pair's
/// events in the order they happened). A collider switched off (disabled, its body switched off,
/// its entity deactivated or destroyed) reports its exits at once; switched on again inside an
/// area, it reports the enter after the next step. Each exit follows exactly one delivered enter.
/// Within one event the side whose collider was created first hears it first.
class Collider : public Component {
  public:
    ~Collider() override;

    /// A trigger reports enter and exit and does not push. Changing it ends current contacts
    /// (exits at once) and finds them again on the next step.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// Shape centre relative to the entity, in world units, in the entity's rotated frame.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// 0 by default: characters slide along walls.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    /// kg per square world unit; gives a dynamic body its mass unless the body overrides it.
    float Density() const { return density_; }
    void SetDensity(float density);

    /// The entity's tag ("Player", "Guest", "DropObject", ...).
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    /// The entity's physics layer, 0..31.
    int Layer() const;

    /// The body this collider is attached to, or nullptr when it has a static body of its own or
    /// is not in the simulation.
    Body* AttachedBody() const { return body_; }
    /// True while the collider has a shape in the simulation (it may still be inactive with its body).
    bool IsAttached() const { return fixture_ != nullptr; }
    /// Looks for the right body again before the next step; needed only after moving an ancestor
    /// of this entity under another body (a change of the entity's own parent is noticed).
    void Reattach();
    /// Increases with each collider that wakes up; events and queries are ordered by it.
    uint64_t CreationOrder() const { return order_; }

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

  protected:
    Collider() = default;
    virtual ColliderShape Shape() const = 0;
    /// Call after a change of size or radius: the shape is updated in place, contacts stay.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    friend class TriggerMovers;

    PhysicsWorld* physics_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  ///< Static body of its own when no Body is found up the parents.
    Body* body_ = nullptr;       ///< Attached body; it detaches its colliders before it goes.
    Vec2 offset_;
    float friction_ = 0.0f;
    float density_ = 1.0f;
    bool trigger_ = false;
    bool registered_ = false;
    bool queued_ = false;
    int layer_ = 0;                      ///< Layer the contact filter uses.
    uint64_t order_ = 0;                 ///< Creation order, for stable query results.
    const Transform* parent_ = nullptr;  ///< Entity's parent when attached.
    // Trigger movers: the shape's proxy in their tree (on a mover's body), how many of their
    // pairs name it, and its AABBs (lower x, y, upper x, y) as they last saw them: the fat one of
    // its proxy (ours or Box2D's) and the shape's own. Kept here, so the walk over the pairs reads
    // one place per side.
    int32_t proxy_ = -1;
    uint32_t pairCount_ = 0;
    bool touched_ = false;
    float fat_[4] = {kUnknown, kUnknown, kUnknown, kUnknown};
    float tight_[4] = {};
    static constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();  ///< Equals nothing.
    // Own body: the entity's pose. Body on another entity: the pose relative to that entity.
    Vec2 syncedPosition_;
    Quat syncedRotation_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

namespace engine {

class Entity;

/// Position, rotation and scale of an entity, relative to its parent, and the ordered list of its
/// children. Part of its entity (never separate); parents and children are entities of one world.
class Transform {
  public:
    explicit Transform(Entity& entity) : entity_(entity) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Entity& GetEntity() const { return entity_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation) { localRotation_ = rotation; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    /// World-space position, rotation and (approximate, as with any non-uniform parent) scale.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    /// All three at once, in one walk up the parents: what Position, Rotation and LossyScale
    /// each give, for the price of one of them (a drawn sprite needs all three every frame).
    Pose WorldPose() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 LossyScale() const;
    /// Local point to world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return parent_; }
    /// Moves this transform under `parent` (nullptr: to the scene root) at the end of its children.
    /// With `worldPositionStays` the world position, rotation and scale are kept; otherwise the
    /// local values are. A parent from another scene moves this entity into that scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    /// Position among the siblings (children of the parent, or roots of the scene).
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  private:
    friend class Entity;
    friend class World;

    std::vector<Transform*>& Siblings() const;

    Entity& entity_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace engine

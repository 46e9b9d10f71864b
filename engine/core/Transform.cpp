/*
 * Derives world-space values from the local ones by walking up the parents, with nothing cached,
 * and keeps the sibling lists in step when a transform moves. The world-space setters convert
 * through the parent and store only local fields. Reparenting also calls on the world, which
 * carries the scene and the active state down the subtree.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// An axis scaled to zero gives 0 rather than infinity or NaN, so a flattened parent does not spoil
// the local values worked out under it.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
Vec3 Divide(Vec3 a, Vec3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
}  // namespace

Transform::Pose Transform::WorldPose() const {
    if (!parent_) return {localPosition_, localRotation_, localScale_};
    // The same arithmetic, in the same order, as the parent's TransformPoint, Rotation and
    // LossyScale, so the results are identical; each level is visited once rather than once per
    // level below it.
    const Pose up = parent_->WorldPose();
    // Scale, then rotate, then move: under an unrotated parent at x = 10 with scale 2, a local x
    // of 3 lands at 10 + 2 * 3 = 16.
    return {up.position + up.rotation.Rotate(Vec3::Scale(up.scale, localPosition_)),
            up.rotation * localRotation_, Vec3::Scale(up.scale, localScale_)};
}

Vec3 Transform::Position() const {
    return parent_ ? WorldPose().position : localPosition_;
}

void Transform::SetPosition(Vec3 position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
    localRotation_ = parent_ ? parent_->Rotation().Inverse() * rotation : rotation;
}

Vec3 Transform::LossyScale() const {
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Pose pose = WorldPose();
    return pose.position + pose.rotation.Rotate(Vec3::Scale(pose.scale, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Pose pose = WorldPose();
    // Undoes the steps of TransformPoint in reverse order: position, rotation, scale.
    return Divide(pose.rotation.Inverse().Rotate(world - pose.position), pose.scale);
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse itself as well as its descendants.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

std::vector<Transform*>& Transform::Siblings() const {
    return parent_ ? parent_->children_ : entity_.scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        assert(!"a transform cannot be parented to itself or its descendant");
        return;
    }
    // Read before the move, because all three are computed through the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    // Siblings() chooses the list from `parent_`, so the removal has to happen before `parent_`
    // changes.
    auto& oldSiblings = Siblings();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        if (parent->entity_.scene_ != entity_.scene_)
            entity_.world_.SetScene(entity_, *parent->entity_.scene_);
    } else {
        entity_.scene_->roots_.push_back(this);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScale_ = parent ? Divide(worldScale, parent->LossyScale()) : worldScale;
    }
    // A root has no parent to follow, so it may be active unless its scene is held.
    entity_.world_.RefreshActive(entity_,
                                 parent ? parent->entity_.ActiveInHierarchy() : !entity_.scene_->IsHeld());
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // Once this transform is out, the index counts the others only: among 4 siblings, index 4 is
    // clamped to 3, which is the end.
    siblings.erase(siblings.begin() + SiblingIndex());
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

}  // namespace engine

/*
 * Holds the box's size and reports each change so the physics shape follows.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::Box, size_, 0.0f};
}

}  // namespace engine

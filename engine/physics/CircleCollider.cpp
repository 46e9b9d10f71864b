/*
 * Holds the circle's radius and reports each change so the physics shape follows.
 */
#include "engine/physics/CircleCollider.h"

namespace engine {

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape CircleCollider::Shape() const {
    return {ColliderShape::Kind::Circle, {}, radius_};
}

}  // namespace engine

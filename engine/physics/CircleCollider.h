#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle around its entity's position plus the offset.
class CircleCollider : public Collider {
  public:
    /// `radius` in world units.
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    ColliderShape Shape() const override;

  private:
    float radius_;
};

}  // namespace engine

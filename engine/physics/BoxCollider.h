#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// An axis-aligned box in its entity's frame (it turns with the entity).
class BoxCollider : public Collider {
  public:
    /// `size`: full width and height in world units.
    explicit BoxCollider(Vec2 size = Vec2::One()) : size_(size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

  protected:
    ColliderShape Shape() const override;

  private:
    Vec2 size_;
};

}  // namespace engine

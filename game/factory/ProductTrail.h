#pragma once

#include <vector>

#include "engine/core/Vec3.h"
#include "engine/render/Renderer.h"

namespace quill {

/// The streak a product leaves behind while it flies. Lives on the product's first child
/// ("Trail"); while emitting it records the world positions it passes through, fading them out
/// over `Time_` seconds, and draws them as a fading line of dots under the product.
class ProductTrail : public engine::Renderer {
  public:
    /// Seconds a recorded point stays visible.
    float Time_ = 0.25f;
    /// Dot size in world units at the newest point.
    float Width_ = 0.12f;

    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    /// Forgets every recorded point, so a reused product shows nothing of its last flight.
    void Clear() { points_.clear(); }
    /// Points still visible.
    int PointCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    void Draw(const engine::RenderContext& context) override;

  private:
    struct Point {
        engine::Vec3 position;
        float age = 0;
    };
    bool emitting_ = false;
    std::vector<Point> points_;
};

}  // namespace quill

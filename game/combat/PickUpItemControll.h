#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Collider;
class TextRenderer;
}  // namespace engine

namespace quill {

/// The bag scheme's pick-up point: every frame it shows the bag's load ("3/20") and, while the bag
/// (`BagManager`) is not full, pulls one landed drop lying within `range` of it into the bag.
class PickUpItemControll : public engine::Component {
  public:
    /// Physics layers searched for drops.
    uint32_t layerMask = 0xFFFFFFFFu;
    /// World units around the point.
    float range = 1.5f;
    /// The load text: items, "/", the capacity value. May be null.
    engine::TextRenderer* capacityTxt = nullptr;

    void Update() override;

  private:
    std::vector<engine::Collider*> found_;
};

}  // namespace quill

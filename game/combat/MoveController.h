#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace quill {

/// Eases its entity along a direction: each call moves it a tenth of the way toward where
/// `speed` world units per second of frame time would take it.
class MoveController : public engine::Component {
  public:
    /// World units per second.
    int speed = 1;

    /// One frame's move along `directoin` (y up).
    void Move(engine::Vec2 directoin);
};

}  // namespace quill

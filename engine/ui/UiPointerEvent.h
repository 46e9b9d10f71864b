#pragma once

#include "engine/core/Vec2.h"

#include <functional>

namespace engine {

/// A pointer (finger or mouse) event as the UI hands it to a node.
struct UiPointerEvent {
    /// Which finger; the mouse uses its own fixed id.
    int pointerId = 0;
    /// Screen pixels, y down.
    Vec2 position;
    /// Where this press went down, screen pixels.
    Vec2 pressPosition;
    /// Movement since the previous event of this press, screen pixels.
    Vec2 delta;
    /// Set on the pointer-up that ends a press because its node went inactive or was destroyed;
    /// such a press never clicks.
    bool cancelled = false;
};

using UiPointerHandler = std::function<void(const UiPointerEvent&)>;

}  // namespace engine

#pragma once

#include "engine/core/Vec3.h"

namespace quill {

/// One slot of a machine's or a shelf's product stack, set in the scene.
struct ProductPosition {
    /// World position of the slot.
    engine::Vec3 Position;
    /// Sorting order of the product in the slot.
    int Order = 0;
};

}  // namespace quill

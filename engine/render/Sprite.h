#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/Image.h"

namespace engine {

/// One picture of a sprite atlas: where it sits in the atlas image and how it maps to the world.
/// A default-made sprite is "none": it draws nothing.
struct Sprite {
    /// Index in the atlas's name table; -1 for none.
    int id = -1;
    /// The picture's pixels in the atlas image.
    PixelRect region;
    /// The point that sits on the entity's position, as fractions of the picture with (0, 0) the
    /// bottom-left corner and (1, 1) the top-right (world y up).
    Vec2 pivot{0.5f, 0.5f};
    /// Atlas pixels per world unit.
    float pixelsPerUnit = 100;

    bool Valid() const { return id >= 0; }
    /// Size in world units at scale 1.
    Vec2 WorldSize() const {
        return {static_cast<float>(region.width) / pixelsPerUnit, static_cast<float>(region.height) / pixelsPerUnit};
    }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine

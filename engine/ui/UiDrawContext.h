#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/TextMeasurer.h"

#include <string_view>

namespace engine {

/// What an element needs to draw itself.
struct UiDrawArgs {
    /// The node's rectangle on screen, pixels, y down.
    Rect screenRect;
    /// The product of the group alphas down to the node.
    float alpha = 1.0f;
    /// Screen pixels per layout unit at the node (canvas scale times every node scale).
    float pixelsPerUnit = 1.0f;
};

/// Where a canvas draws: every call is in screen pixels, y down, with the colour's alpha already
/// multiplied by the group alpha. The render backend implements it over the render device; tests
/// record the calls.
class UiDrawContext {
public:
    virtual ~UiDrawContext() = default;

    /// The atlas sprite `sprite` (a plain rectangle when empty) stretched over `rect`.
    virtual void DrawSprite(std::string_view sprite, const Rect& rect, Color colour) = 0;
    /// A partly filled sprite: `shape` in screen pixels, its uv across the sprite (v up).
    virtual void DrawFilledSprite(std::string_view sprite, const FillShape& shape, Color colour) = 0;
    /// One line's worth of text with its top-left corner at `topLeft`, `pixelSize` pixels tall.
    virtual void DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, bool bold, Color colour) = 0;
    /// Measures text the way `DrawText` draws it.
    virtual const TextMeasurer& Measurer() const = 0;
};

}  // namespace engine

#pragma once

#include "engine/ui/UiDrawContext.h"

#include <unordered_map>

namespace engine {

class RenderDevice;
class SpriteAtlas;

/// Draws a canvas on a render device: sprites from the atlas texture, partial fills as textured
/// triangles, text with the device's font, and measures text with that same font. Lives for one
/// draw; holds the device and the atlas without owning them.
class UiDeviceDrawContext : public UiDrawContext, private TextMeasurer {
public:
    UiDeviceDrawContext(RenderDevice& device, const SpriteAtlas& atlas);

    /// An unknown sprite draws nothing (the atlas logs the name once).
    void DrawSprite(std::string_view sprite, const Rect& rect, Color colour) override;
    void DrawFilledSprite(std::string_view sprite, const FillShape& shape, Color colour) override;
    void DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, bool bold, Color colour) override;
    const TextMeasurer& Measurer() const override { return *this; }

private:
    float TextWidth(std::string_view text, float pixelSize, bool bold) const override;
    float LineHeight(float pixelSize) const override;
    float SpriteAspect(std::string_view spriteName) const override;

    RenderDevice& device_;
    const SpriteAtlas& atlas_;
    mutable std::unordered_map<float, float> lineHeights_;
};

}  // namespace engine

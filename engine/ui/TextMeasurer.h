#pragma once

#include <string_view>

namespace engine {

/// How big text is, for laying labels out. The drawing code answers from the render device's font;
/// tests answer with fixed widths.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Width in pixels of the UTF-8 `text` drawn at `pixelSize` pixels.
    virtual float TextWidth(std::string_view text, float pixelSize, bool bold) const = 0;
    /// Height in pixels of one line of text at `pixelSize` pixels.
    virtual float LineHeight(float pixelSize) const = 0;
    /// Width over height of the atlas sprite `spriteName`; 1 when it is not known.
    virtual float SpriteAspect(std::string_view spriteName) const {
        (void)spriteName;
        return 1.0f;
    }
};

}  // namespace engine

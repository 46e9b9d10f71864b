#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/TextMeasurer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One thing to draw of a laid-out label: a stretch of text or an inline sprite.
struct TextLayoutItem {
    TextRunKind kind = TextRunKind::Text;
    /// The text (Text) or the atlas sprite's name (Sprite).
    std::string text;
    /// Pixels, relative to the top-left corner of the label's box, y down.
    Rect box;
    float pixelSize = 0.0f;
    bool bold = false;
    /// Empty means the label's colour.
    std::optional<Color> colour;
    int line = 0;
};

/// How to lay out: sizes in pixels.
struct TextLayoutOptions {
    /// The label's font size in pixels, for runs without a size of their own.
    float pixelSize = 32.0f;
    /// Pixels per label unit, for the sizes given in `<size=N>` tags.
    float unitScale = 1.0f;
    /// Lines break at spaces to stay within this width; 0 or less: only explicit breaks.
    float wrapWidth = 0.0f;
    /// The box that the alignment places the text in.
    Vec2 boxSize;
    TextAlign align = TextAlign::UpperLeft;
};

/// The laid-out label.
struct TextLayoutResult {
    std::vector<TextLayoutItem> items;
    /// Widest line and the sum of the line heights, pixels.
    Vec2 size;
    int lineCount = 0;
};

/// Places rich-text runs left to right in lines: words wrap at spaces (a word longer than the
/// width gets a line of its own rather than being cut), spaces at a wrap are dropped, inline sprites
/// are as tall as their line and glue to the text next to them, and each line sits on the bottom of
/// its tallest item.
class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                                  const TextMeasurer& measurer);
};

}  // namespace engine

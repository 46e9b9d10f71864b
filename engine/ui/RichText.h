#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextRunKind { Text, Sprite, LineBreak };

/// One piece of a parsed label: a stretch of text in one style, an inline sprite or a line break.
struct TextRun {
    TextRunKind kind = TextRunKind::Text;
    /// UTF-8 text of a Text run; empty for the other kinds.
    std::string text;
    /// Sprite runs: the sprite asset (`RichText::kDefaultSpriteAsset` when the tag names none)
    /// and the sprite's name inside it, which is also its name in the sprite atlas.
    std::string spriteAsset;
    std::string spriteName;
    /// Empty means "the label's own colour".
    std::optional<Color> colour;
    bool bold = false;
    /// Font size in the label's units; 0 means the label's own size.
    float size = 0.0f;
    /// Multiplies the size (from `<size=150%>`); 1 when no relative size is in force.
    float sizeScale = 1.0f;

    bool operator==(const TextRun&) const = default;
};

/// The label markup: `<color=#RRGGBB[AA]|name>…</color>`, `<b>…</b>`, `<size=N|N%>…</size>`,
/// `<sprite="Asset" name="Name">`, `<sprite name="Name">`, `<sprite=N>`, `<br>` and line feeds
/// (a real one or the two characters `\n`). Tag names are case-insensitive and tags nest; a closing
/// tag restores the style that was in force before its opening tag. Anything that is not a
/// well-formed known tag, and a closing tag with nothing open, stays in the text as written, so a
/// typo shows on screen instead of eating the text.
class RichText {
public:
    /// The asset of `<sprite name="X">` and `<sprite=N>`; `<sprite=N>` names the sprite
    /// "SpriteAsset_N".
    static constexpr std::string_view kDefaultSpriteAsset = "SpriteAsset";

    /// Splits `markup` into runs. Adjacent text of the same style is one run; no empty Text runs.
    static std::vector<TextRun> Parse(std::string_view markup);

    /// The text with every recognised tag removed and line breaks as '\n'; sprites vanish.
    static std::string StripTags(std::string_view markup);

    /// Colours accepted by name in `<color=...>`: red, green, blue, white, black, yellow, orange.
    static std::optional<Color> NamedColour(std::string_view name);
};

}  // namespace engine

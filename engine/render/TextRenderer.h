#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Plain text in the world at its entity's position (amounts over piles, labels). Sizes are in
/// world units, so the text zooms with the camera. Lines break at '\n'. Each line is centred (or
/// aligned) horizontally on the position, and the block of lines vertically. Markup is drawn as
/// written: rich text (inline sprites, colour tags) is parsed and laid out by engine/ui, which
/// sits above this module, so world-space rich text is a Renderer subclass there.
class TextRenderer : public Renderer {
public:
    enum class Align { Left, Center, Right };

    TextRenderer() = default;
    explicit TextRenderer(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Font size (em height) in world units at scale 1; default 0.5.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    /// Outline width in world units (0 for none) and its colour.
    float Outline() const { return outline_; }
    void SetOutline(float width, Color color = Color::Black()) {
        outline_ = width;
        outlineColor_ = color;
    }
    Align Alignment() const { return align_; }
    void SetAlignment(Align align) { align_ = align; }

    void Draw(const RenderContext& context) override;

private:
    std::string text_;
    float fontSize_ = 0.5f;
    Color color_ = Color::White();
    bool bold_ = true;
    float outline_ = 0;
    Color outlineColor_ = Color::Black();
    Align align_ = Align::Center;
};

}  // namespace engine

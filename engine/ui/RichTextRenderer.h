#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Rich text in the world at its entity's position: the label markup of the user interface
/// (inline sprites, colour tags, line breaks) on price tags and counters that zoom with the
/// camera. Sizes are in world units. The block is aligned on the position (centred by default).
class RichTextRenderer : public Renderer {
public:
    RichTextRenderer() = default;
    explicit RichTextRenderer(std::string text) { SetText(std::move(text)); }

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    /// Font size (em height) in world units at scale 1; default 0.5.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    /// The colour of runs without a colour tag; its alpha fades everything.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    TextAlign Alignment() const { return align_; }
    void SetAlignment(TextAlign align) { align_ = align; }
    const std::vector<TextRun>& Runs() const { return runs_; }

    void Draw(const RenderContext& context) override;

private:
    std::string text_;
    std::vector<TextRun> runs_;
    float fontSize_ = 0.5f;
    Color color_ = Color::White();
    TextAlign align_ = TextAlign::MiddleCenter;
    // The last layout, kept while neither the text nor the on-screen size changes.
    TextLayoutResult layout_;
    float layoutPixels_ = -1;
    uint64_t layoutDevice_ = 0;
};

}  // namespace engine

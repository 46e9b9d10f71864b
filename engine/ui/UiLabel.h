#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiElement.h"

#include <string>
#include <vector>

namespace engine {

/// Rich text drawn in its node's rectangle: colour tags, inline sprites, line breaks, and word wrap
/// at the rectangle's width. The markup is parsed when the text is set; the layout is redone only
/// when the text, size, width or alignment changes.
class UiLabel : public UiElement {
public:
    UiLabel() = default;
    explicit UiLabel(std::string text) { SetText(std::move(text)); }

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::vector<TextRun>& Runs() const { return runs_; }
    /// Layout units (reference pixels); default 36.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    /// The colour of text outside colour tags, and the tint of inline sprites' alpha.
    Color Colour() const { return colour_; }
    void SetColour(Color colour) { colour_ = colour; }
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align);
    /// Whether lines wrap at the rectangle's width (default true).
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    /// Labels let pointers through unless this is set.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The layout in pixels for a box of `boxPixels` at `pixelsPerUnit`, kept until something
    /// that changes it does.
    const TextLayoutResult& Layout(const TextMeasurer& measurer, float pixelsPerUnit, Vec2 boxPixels) const;

protected:
    bool IsRaycastTarget() const override { return raycastTarget_; }
    void Draw(UiDrawContext& context, const UiDrawArgs& args) const override;

private:
    struct LayoutKey {
        const TextMeasurer* measurer = nullptr;
        float pixelsPerUnit = 0.0f;
        Vec2 box;
        bool operator==(const LayoutKey&) const = default;
    };

    std::string text_;
    std::vector<TextRun> runs_;
    float fontSize_ = 36.0f;
    Color colour_ = Color::White();
    TextAlign align_ = TextAlign::MiddleCenter;
    bool wrap_ = true;
    bool raycastTarget_ = false;
    mutable bool layoutValid_ = false;
    mutable LayoutKey layoutKey_;
    mutable TextLayoutResult layout_;
};

}  // namespace engine

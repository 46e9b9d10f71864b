/*
 * Parses markup into runs when the text is set, turns the runs into positioned items on demand,
 * and draws those items offset by the node's corner. The setters only mark the layout stale; the
 * next call to the layout method rebuilds it.
 */
#include "engine/ui/UiLabel.h"

#include "engine/ui/UiDrawContext.h"

namespace engine {

void UiLabel::SetText(std::string text) {
    // The check for empty runs lets a label that has nothing parsed yet go through the parser even
    // if the text is equal.
    if (text == text_ && !runs_.empty()) return;
    text_ = std::move(text);
    runs_ = RichText::Parse(text_);
    layoutValid_ = false;
}

void UiLabel::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    layoutValid_ = false;
}

void UiLabel::SetAlign(TextAlign align) {
    if (align == align_) return;
    align_ = align;
    layoutValid_ = false;
}

void UiLabel::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    layoutValid_ = false;
}

// The returned reference points at the cached member, so a later call with another box, scale or
// measurer overwrites what it shows. The label's own colour is applied while drawing and needs no
// new layout.
const TextLayoutResult& UiLabel::Layout(const TextMeasurer& measurer, float pixelsPerUnit, Vec2 boxPixels) const {
    const LayoutKey key{&measurer, pixelsPerUnit, boxPixels};
    if (layoutValid_ && key == layoutKey_) return layout_;
    TextLayoutOptions options;
    // Font size 36 at 2 pixels per unit is laid out at 72 pixels.
    options.pixelSize = fontSize_ * pixelsPerUnit;
    options.unitScale = pixelsPerUnit;
    options.wrapWidth = wrap_ ? boxPixels.x : 0.0f;
    options.boxSize = boxPixels;
    options.align = align_;
    layout_ = TextLayout::Build(runs_, options, measurer);
    layoutKey_ = key;
    layoutValid_ = true;
    return layout_;
}

void UiLabel::Draw(UiDrawContext& context, const UiDrawArgs& args) const {
    const float alpha = colour_.a * args.alpha;
    if (alpha <= 0.0f || runs_.empty()) return;
    const Rect& rect = args.screenRect;
    const TextLayoutResult& layout = Layout(context.Measurer(), args.pixelsPerUnit, rect.Size());
    for (const TextLayoutItem& item : layout.items) {
        const Vec2 topLeft{rect.x + item.box.x, rect.y + item.box.y};
        if (item.kind == TextRunKind::Sprite) {
            // Inline sprites keep their own colours; only the fade reaches them.
            context.DrawSprite(item.text, {topLeft.x, topLeft.y, item.box.width, item.box.height},
                               Color::White().WithAlpha(alpha));
            continue;
        }
        // The label's alpha fades tagged text too: tag, label and group alphas of 0.5 each give
        // 0.125. Untagged text takes the combined alpha as it is, since the label's own is already
        // in it.
        const Color colour = item.colour ? item.colour->WithAlpha(item.colour->a * alpha) : colour_.WithAlpha(alpha);
        context.DrawText(item.text, topLeft, item.pixelSize, item.bold, colour);
    }
}

}  // namespace engine

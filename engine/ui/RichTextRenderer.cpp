/*
 * Draws a block of marked-up text at its entity's position, sized so that it zooms with the
 * camera. SetText parses the markup into runs, and Draw turns them into a layout in screen pixels
 * that it keeps between frames. The layout is rebuilt when the text, the pixel size or the device
 * serial differs from the cached one, while the position is worked out afresh at each draw.
 */
#include "engine/ui/RichTextRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiDeviceDrawContext.h"

namespace engine {

void RichTextRenderer::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runs_ = RichText::Parse(text_);
    // Draw lays out only sizes of 1 pixel or more, so -1 cannot match and forces a rebuild.
    layoutPixels_ = -1;
}

void RichTextRenderer::Draw(const RenderContext& context) {
    if (runs_.empty() || color_.a <= 0) return;
    const Transform& transform = GetTransform();
    const float scale = std::abs(transform.LossyScale().y);
    const float pixelsPerWorldUnit = scale * context.camera.PixelsPerUnit();
    // Font size 0.5 at scale 2 with 64 pixels per unit gives 128 pixels per world unit and
    // 64-pixel text.
    const float pixels = fontSize_ * pixelsPerWorldUnit;
    if (pixels < 1) return;

    UiDeviceDrawContext draw(context.device, context.atlas);
    if (pixels != layoutPixels_ || context.device.Serial() != layoutDevice_) {
        TextLayoutOptions options;
        options.pixelSize = pixels;
        options.unitScale = pixelsPerWorldUnit;
        // Measure first, then lay out again in a box of that size so each line aligns in it.
        const Vec2 size = TextLayout::Build(runs_, options, draw.Measurer()).size;
        options.boxSize = size;
        options.align = align_;
        layout_ = TextLayout::Build(runs_, options, draw.Measurer());
        layoutPixels_ = pixels;
        layoutDevice_ = context.device.Serial();
    }

    const Vec2 anchor = context.camera.WorldToScreen(transform.Position().xy());
    const Vec2 size = layout_.size;
    // A centred 100 by 40 block anchored at (300, 200) starts at (250, 180).
    const Vec2 topLeft{anchor.x - size.x * HorizontalShare(align_), anchor.y - size.y * VerticalShare(align_)};
    for (const TextLayoutItem& item : layout_.items) {
        const Rect box{topLeft.x + item.box.x, topLeft.y + item.box.y, item.box.width, item.box.height};
        if (item.kind == TextRunKind::Sprite) {
            draw.DrawSprite(item.text, box, Color::White().WithAlpha(color_.a));
        } else if (item.kind == TextRunKind::Text) {
            Color colour = item.colour.value_or(color_);
            colour.a *= color_.a;
            draw.DrawText(item.text, box.Min(), item.pixelSize, item.bold, colour);
        }
    }
}

}  // namespace engine

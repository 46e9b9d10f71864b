/*
 * Lays out a block of text lines and draws it through the render device. Draw turns world sizes
 * into pixels with the transform's vertical scale and the camera's pixels per unit, projects the
 * position to the screen and stacks the lines around it. The lines are views into text_, so they
 * serve only within that one call.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // A trailing '\n' gives a last empty line: "a\n" splits into "a" and "".
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}
}  // namespace

void TextRenderer::Draw(const RenderContext& context) {
    if (text_.empty() || color_.a <= 0) return;
    const Transform& transform = GetTransform();
    const float scale = std::abs(transform.LossyScale().y);
    const float ppu = context.camera.PixelsPerUnit();
    TextStyle style;
    style.size = fontSize_ * scale * ppu;
    if (style.size < 1) return;
    style.color = color_;
    style.bold = bold_;
    style.outline = outline_ * scale * ppu;
    style.outlineColor = outlineColor_;

    const std::vector<std::string_view> lines = SplitLines(text_);
    // Empty text is measured for its height alone, so blank lines take as much room as filled
    // ones.
    const float lineHeight = context.device.MeasureText("", style).y;
    const Vec2 anchor = context.camera.WorldToScreen(transform.Position().xy());
    // Three lines of 20 px around an anchor at 100 start at 70.
    float y = anchor.y - lineHeight * lines.size() / 2;
    for (std::string_view line : lines) {
        const float width = context.device.MeasureText(line, style).x;
        const float x = align_ == Align::Left ? anchor.x : align_ == Align::Right ? anchor.x - width : anchor.x - width / 2;
        if (!line.empty()) context.device.DrawText(line, {x, y}, style);
        y += lineHeight;
    }
}

}  // namespace engine

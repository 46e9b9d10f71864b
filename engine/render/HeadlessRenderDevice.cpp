/*
 * Stands in for a drawing device by recording calls in per-frame lists and answering text
 * measurements by arithmetic. BeginFrame empties the lists; each draw call then counts itself and
 * appends, so the lists stay readable after EndFrame until the next BeginFrame. Texture ids live
 * in a separate set that outlasts frames.
 */
#include "engine/render/HeadlessRenderDevice.h"

#include <cmath>

namespace engine {

namespace {
// Average advance and line height of the UI face as fractions of the font size.
constexpr float kAdvancePerEm = 0.6f;
constexpr float kLineHeightPerEm = 1.17f;

int CountCodepoints(std::string_view utf8) {
    int count = 0;
    for (char c : utf8) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the others count:
        // the two bytes C3 A9 are one character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}
}  // namespace

HeadlessRenderDevice::HeadlessRenderDevice(Vec2 outputSize) : outputSize_(outputSize) {}

TextureId HeadlessRenderDevice::CreateTexture(const Image& pixels) {
    (void)pixels;
    liveTextures_.insert(nextTexture_);
    return nextTexture_++;
}

void HeadlessRenderDevice::DestroyTexture(TextureId texture) {
    liveTextures_.erase(texture);
}

void HeadlessRenderDevice::BeginFrame(Color clear) {
    CountFrame();
    clear_ = clear;
    sprites_.clear();
    rects_.clear();
    texts_.clear();
    vertices_.clear();
}

void HeadlessRenderDevice::DrawSprite(const SpriteDraw& draw) {
    CountSprite(draw);
    sprites_.push_back(draw);
}

void HeadlessRenderDevice::FillRect(const Rect& rect, Color color) {
    CountRect();
    rects_.push_back({rect, color});
}

void HeadlessRenderDevice::DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) {
    (void)texture;
    CountTriangles();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void HeadlessRenderDevice::DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) {
    CountText();
    texts_.push_back({std::string(text), topLeft, style});
}

Vec2 HeadlessRenderDevice::MeasureText(std::string_view text, const TextStyle& style) {
    return EstimateTextSize(text, style);
}

Vec2 HeadlessRenderDevice::EstimateTextSize(std::string_view text, const TextStyle& style) {
    // Three characters at size 16 with outline 1 give 28.8 + 2, so 31 wide, and 18.72 + 2, so 21
    // high. A line break counts as one more character.
    const float width = CountCodepoints(text) * style.size * kAdvancePerEm + style.outline * 2;
    return {std::ceil(width), std::ceil(style.size * kLineHeightPerEm + style.outline * 2)};
}

}  // namespace engine

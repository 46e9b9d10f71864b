/*
 * Turns a canvas's draw calls into render device calls and answers the size questions that layout
 * asks. Each sprite name is looked up in the atlas at every call, and the sprite's region becomes
 * either a source rectangle or uv coordinates on the atlas texture. Line heights are the one thing
 * kept between calls.
 */
#include "engine/ui/UiDeviceDrawContext.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

UiDeviceDrawContext::UiDeviceDrawContext(RenderDevice& device, const SpriteAtlas& atlas)
    : device_(device), atlas_(atlas) {}

void UiDeviceDrawContext::DrawSprite(std::string_view sprite, const Rect& rect, Color colour) {
    if (sprite.empty()) {
        device_.FillRect(rect, colour);
        return;
    }
    const Sprite found = atlas_.Find(sprite);
    if (!found.Valid()) return;
    SpriteDraw draw;
    draw.texture = atlas_.Texture(device_);
    draw.source = found.region;
    draw.dest = rect;
    draw.color = colour;
    device_.DrawSprite(draw);
}

// With no sprite name the texture stays 0 and every uv is (0, 0), so the vertex colour alone
// describes the fill.
void UiDeviceDrawContext::DrawFilledSprite(std::string_view sprite, const FillShape& shape, Color colour) {
    if (shape.Empty()) return;
    TextureId texture = 0;
    Sprite found;
    if (!sprite.empty()) {
        found = atlas_.Find(sprite);
        if (!found.Valid()) return;
        texture = atlas_.Texture(device_);
    }
    // The shape's uv run across the sprite with v up; the device wants the atlas's, v down.
    const Vec2 atlasSize = atlas_.PixelSize();
    // Mirrors v inside the sprite's region, then divides by the atlas size: for a region at y 10
    // with height 20, v 1 maps to pixel row 10 and v 0 to row 30.
    const auto toAtlas = [&](Vec2 uv) {
        if (texture == 0 || atlasSize.x <= 0 || atlasSize.y <= 0) return Vec2{};
        const PixelRect& r = found.region;
        return Vec2{(static_cast<float>(r.x) + uv.x * static_cast<float>(r.width)) / atlasSize.x,
                    (static_cast<float>(r.y) + (1.0f - uv.y) * static_cast<float>(r.height)) / atlasSize.y};
    };
    std::vector<Vertex> vertices;
    vertices.reserve((shape.points.size() - 2) * 3);
    // The outline becomes a fan around point 0, which covers it properly only if every point can
    // be reached from that one in a straight line inside the shape. Four points give triangles
    // 0-1-2 and 0-2-3, six vertices.
    for (size_t i = 1; i + 1 < shape.points.size(); ++i) {
        for (size_t k : {size_t{0}, i, i + 1}) vertices.push_back({shape.points[k], toAtlas(shape.uv[k]), colour});
    }
    device_.DrawTriangles(texture, vertices);
}

void UiDeviceDrawContext::DrawText(std::string_view utf8, Vec2 topLeft, float pixelSize, bool bold, Color colour) {
    TextStyle style;
    style.size = pixelSize;
    style.color = colour;
    style.bold = bold;
    device_.DrawText(utf8, topLeft, style);
}

float UiDeviceDrawContext::TextWidth(std::string_view text, float pixelSize, bool bold) const {
    TextStyle style;
    style.size = pixelSize;
    style.bold = bold;
    return device_.MeasureText(text, style).x;
}

// Keyed by the exact pixel size. Bold is not part of the question, so bold and regular text share
// one height.
float UiDeviceDrawContext::LineHeight(float pixelSize) const {
    const auto it = lineHeights_.find(pixelSize);
    if (it != lineHeights_.end()) return it->second;
    TextStyle style;
    style.size = pixelSize;
    const float height = device_.MeasureText("Ag", style).y;
    lineHeights_.emplace(pixelSize, height);
    return height;
}

float UiDeviceDrawContext::SpriteAspect(std::string_view spriteName) const {
    const Sprite found = atlas_.Find(spriteName);
    // The fallback of 1 also keeps a region without height from dividing by zero.
    if (!found.Valid() || found.region.height <= 0) return 1.0f;
    return static_cast<float>(found.region.width) / static_cast<float>(found.region.height);
}

}  // namespace engine

#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

/// A render device that draws nothing: it keeps the draws of the current frame and counts them,
/// for tests and for the headless game. Text is measured with fixed proportions of the font
/// size (no font file is read), so layouts are the same on every machine.
class HeadlessRenderDevice : public RenderDevice {
public:
    struct TextDraw {
        std::string text;
        Vec2 topLeft;
        TextStyle style;
    };
    struct RectDraw {
        Rect rect;
        Color color;
    };

    /// `outputSize` in pixels is what OutputSize reports.
    explicit HeadlessRenderDevice(Vec2 outputSize = {1280, 720});

    TextureId CreateTexture(const Image& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) override;
    void DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    void EndFrame() override {}
    /// Always empty: nothing is drawn.
    Image ReadPixels() override { return {}; }
    Vec2 OutputSize() const override { return outputSize_; }
    bool DrawsPixels() const override { return false; }

    /// The size text is given by this device: fixed proportions of the font size, in pixels.
    static Vec2 EstimateTextSize(std::string_view text, const TextStyle& style);

    void SetOutputSize(Vec2 size) { outputSize_ = size; }
    /// The draws of the current frame in call order (cleared by BeginFrame).
    const std::vector<SpriteDraw>& Sprites() const { return sprites_; }
    const std::vector<RectDraw>& Rects() const { return rects_; }
    const std::vector<TextDraw>& Texts() const { return texts_; }
    /// Vertices of every DrawTriangles call this frame, one after another.
    const std::vector<Vertex>& TriangleVertices() const { return vertices_; }
    Color ClearColor() const { return clear_; }
    /// Number of textures created and not destroyed.
    int LiveTextures() const { return static_cast<int>(liveTextures_.size()); }

private:
    Vec2 outputSize_;
    Color clear_;
    TextureId nextTexture_ = 1;
    std::unordered_set<TextureId> liveTextures_;
    std::vector<SpriteDraw> sprites_;
    std::vector<RectDraw> rects_;
    std::vector<TextDraw> texts_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

class RasterRenderDevice;

/// The render device of the browser build: our CPU renderer (`RasterRenderDevice`, on the page's
/// one thread) paints each frame, which is then put on a canvas of the page. The canvas fills its
/// place in the page; `FollowPage` sizes the frame to it times the device pixel ratio, capped at a
/// pixel budget so that a phone's dense screen does not cost more than a frame can afford (the
/// browser scales the rest).
class CanvasRenderDevice : public RenderDevice {
  public:
    /// Most pixels a frame paints; above it the pixel ratio is lowered.
    static constexpr int kMaxFramePixels = 650'000;

    /// nullptr and a logged error when the canvas (CSS selector) is not on the page.
    static std::unique_ptr<CanvasRenderDevice> Create(const std::string& canvas = "#canvas");
    ~CanvasRenderDevice() override;

    /// Follows the canvas's size on the page and the pixel ratio; true when the frame size changed.
    bool FollowPage();
    /// Canvas pixels per CSS pixel, for mapping the page's pointer positions.
    float PixelRatio() const { return pixelRatio_; }

    TextureId CreateTexture(const Image& pixels) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) override;
    void DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    /// Paints the frame and puts it on the canvas.
    void EndFrame() override;
    Image ReadPixels() override;
    Vec2 OutputSize() const override;

  private:
    CanvasRenderDevice(std::string canvas, std::unique_ptr<RasterRenderDevice> raster);

    std::string canvas_;
    std::unique_ptr<RasterRenderDevice> raster_;
    float pixelRatio_ = 1;
    /// The frame size the next frame is drawn at.
    Vec2 size_;
};

}  // namespace engine

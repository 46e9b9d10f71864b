#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/Image.h"

namespace engine {

/// A texture made by one render device; 0 is "no texture". Ids are never reused by a device.
using TextureId = uint32_t;

/// One textured quad. All positions are screen pixels with y downwards.
struct SpriteDraw {
    TextureId texture = 0;
    /// The region of the texture to draw, in texture pixels.
    PixelRect source;
    /// Where it lands: top-left corner and size in screen pixels (may be fractional).
    Rect dest;
    /// Clockwise on screen, in degrees, about `pivot`.
    float rotation = 0;
    /// The rotation centre, in pixels from the top-left corner of `dest`.
    Vec2 pivot;
    bool flipX = false;
    bool flipY = false;
    /// Multiplies the texture's colour and alpha.
    Color color = Color::White();
    /// 0 draws the sprite as it is, 1 draws its silhouette in white; values between blend.
    float flash = 0;
};

/// A corner of a triangle for DrawTriangles.
struct Vertex {
    /// Screen pixels, y down.
    Vec2 position;
    /// Texture coordinates, 0..1 across the whole texture, v down.
    Vec2 uv;
    Color color = Color::White();
};

/// How a run of text looks.
struct TextStyle {
    /// Font size in screen pixels (the em height).
    float size = 24;
    Color color = Color::White();
    bool bold = false;
    /// Width of an outline around the glyphs in screen pixels; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Black();
};

/// Draw calls by kind, per frame or in total.
struct DrawCounts {
    int sprites = 0;
    int flashes = 0;  ///< sprites drawn with a white-flash amount above 0 (also counted in sprites)
    int rects = 0;
    int triangleLists = 0;
    int texts = 0;
    int frames = 0;
};

/// The one interface the engine draws through. A frame is BeginFrame, any number of draws in
/// back-to-front order, then EndFrame. Implementations: SdlRenderDevice (a window or an
/// offscreen target), RasterRenderDevice (our CPU renderer, for machines without a GPU) and
/// HeadlessRenderDevice (draws nothing, counts). Single-threaded.
class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// Uploads straight-alpha RGBA pixels; 0 (and a logged error) if the device cannot. A device
    /// that does not draw pixels takes any image, even an empty one.
    /// The device owns the texture until DestroyTexture or its own destruction.
    virtual TextureId CreateTexture(const Image& pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Starts a frame cleared to `clear`.
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    /// A filled axis-aligned rectangle in screen pixels; `color`'s alpha blends.
    virtual void FillRect(const Rect& rect, Color color) = 0;
    /// A list of triangles (every three vertices make one), textured by `texture` or flat-coloured
    /// when it is 0: for shapes a quad cannot make, such as radial fills.
    virtual void DrawTriangles(TextureId texture, const std::vector<Vertex>& vertices) = 0;
    /// One line of UTF-8 text with its top-left corner at `topLeft` (screen pixels). Drawing the
    /// same text at the same size again is cheap: devices keep rendered runs.
    virtual void DrawText(std::string_view text, Vec2 topLeft, const TextStyle& style) = 0;
    /// Width and line height in screen pixels that DrawText would cover.
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;
    /// Finishes the frame and shows it.
    virtual void EndFrame() = 0;

    /// The pixels of the frame being drawn (call before EndFrame; an offscreen target also keeps
    /// them after). Empty where the device has no pixels.
    virtual Image ReadPixels() = 0;
    /// ReadPixels written as a PNG; false and a logged error when that fails.
    bool SaveScreenshot(const std::string& path);
    /// False for devices that only record draws: they take textures without looking at the
    /// pixels, so callers may skip producing them.
    virtual bool DrawsPixels() const { return true; }
    /// Size of the drawable area in pixels (x width, y height).
    virtual Vec2 OutputSize() const = 0;

    /// Draw calls made so far in the current (or last finished) frame, and since creation.
    const DrawCounts& FrameCounts() const { return frame_; }
    const DrawCounts& TotalCounts() const { return total_; }

    /// A number unique to this device in the program run, so that caches of textures keyed by
    /// device never confuse a destroyed device with a new one at the same address.
    uint64_t Serial() const { return serial_; }

protected:
    /// Backends call these so that both keep the same statistics.
    void CountFrame();
    void CountSprite(const SpriteDraw& draw);
    void CountRect();
    void CountTriangles();
    void CountText();

private:
    DrawCounts frame_;
    DrawCounts total_;
    uint64_t serial_;
};

}  // namespace engine

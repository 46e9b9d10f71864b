#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/RasterTexture.h"
#include "engine/render/RenderDevice.h"

namespace engine {

/// What a premultiplied texel is multiplied by, as factors out of 256:
/// rgb' = (rgb * factor + alpha * white) / 256 and alpha' = alpha * a / 256. A colour tints and
/// fades; a white flash moves colour towards the texel's alpha (its white silhouette).
struct RasterTint {
    uint32_t r = 256;
    uint32_t g = 256;
    uint32_t b = 256;
    uint32_t a = 256;
    uint32_t white = 0;

    /// `color` multiplies the texture (straight alpha); `flash` in [0, 1] blends the tinted colour
    /// towards white, keeping alpha.
    static RasterTint Of(Color color, float flash);
    bool Identity() const { return r == 256 && g == 256 && b == 256 && a == 256 && white == 0; }
    /// Whether opaque texels stay opaque.
    bool KeepsOpaque() const { return a == 256; }
};

/// The draws of one frame of RasterRenderDevice, each reduced on recording to what painting
/// needs (pixel ranges clipped to the target, fixed-point texel steps), and painted later, band
/// by band: Paint may run on several threads at once for different rows, and every pixel's value
/// depends only on the draws and the pixel, never on the band, so any split gives the same bytes.
class RasterDrawList {
  public:
    /// A sprite drawn without rotation, nearest-neighbour scaled (see RasterTexture::Sample).
    struct Sprite {
        /// The texture, or its copy scaled to the sprite's size (then drawn at its own size).
        const RasterTexture* texture = nullptr;
        const RasterTexture::Spans* spans = nullptr;
        PixelRect source;
        /// Target pixels [x0, x1) x [y0, y1), clipped to the target.
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        /// The whole sprite's size in pixels, and the columns and rows the clip cut off its left
        /// and top.
        int width = 0, height = 0, skipX = 0, skipY = 0;
        /// RasterTexture::Step across and down; 65536 is drawn at the source's own size.
        int64_t du = 0, dv = 0;
        bool flipX = false;
        bool flipY = false;
        RasterTint tint;
    };
    /// A rotated sprite: every pixel of its bounding box maps back to a texel.
    struct Rotated {
        const RasterTexture* texture = nullptr;
        PixelRect source;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        /// 16.16 source column and row (from the region's corner, before mirroring) sampled by
        /// pixel (x, y): u = u0 + x * du + y * duy, v likewise.
        int64_t u0 = 0, du = 0, duy = 0, v0 = 0, dv = 0, dvy = 0;
        /// The part of the region that is not transparent, as 16.16 bounds of u and v: only
        /// pixels sampling inside [uMin, uMax) x [vMin, vMax) are painted.
        int64_t uMin = 0, uMax = 0, vMin = 0, vMax = 0;
        /// Where a row crosses those bounds, in pixel centres: the first bound of u is crossed at
        /// uLow + uLowY * yc and the second uWidth further on (either may come first), unless
        /// `uFlat` (u does not change along a row); v likewise.
        double uLow = 0, uLowY = 0, uWidth = 0, vLow = 0, vLowY = 0, vHeight = 0;
        bool uFlat = false;
        bool vFlat = false;
        bool flipX = false;
        bool flipY = false;
        RasterTint tint;
    };
    struct FilledRect {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        uint32_t color = 0;  ///< premultiplied
    };
    /// One triangle with its corners sorted by y; attributes are planes a + ax * x + ay * y.
    struct Triangle {
        const RasterTexture* texture = nullptr;
        Vec2 corner[3];
        int y0 = 0, y1 = 0;
        /// u and v in texels, then r, g, b, a in [0, 1] (straight).
        float plane[6][3] = {};
        /// All corners share one colour, so `color` (premultiplied) and `tint` hold for every pixel.
        bool uniform = false;
        uint32_t color = 0;
        RasterTint tint;
    };

    /// The largest target side in pixels.
    static constexpr int kMaxSide = 32767;

    /// Starts a list for a target of `width` x `height` pixels (each at most kMaxSide),
    /// forgetting every draw; counts
    /// a frame for the textures' scaled copies.
    void Reset(int width, int height);
    /// Frames started so far.
    uint64_t Frame() const { return frame_; }
    /// Fills the whole target with a premultiplied colour.
    void AddClear(uint32_t color);
    /// `texture` must outlive painting; `draw.source` is clipped to it. With `copies`, sizes
    /// drawn again come from scaled copies kept with the texture (see RasterTexture::ScaledOf);
    /// without, as for text runs whose owner frees them, every draw scales directly.
    void AddSprite(const RasterTexture& texture, const SpriteDraw& draw, bool copies = true);
    void AddRect(const Rect& rect, Color color);
    /// Every three vertices make a triangle; `texture` (or nullptr for flat colour) must outlive painting.
    void AddTriangles(const RasterTexture* texture, const std::vector<Vertex>& vertices);

    size_t Size() const { return commands_.size(); }
    /// Paints draws [from, to) onto rows [rowBegin, rowEnd) of `target`, premultiplied 0xAARRGGBB
    /// pixels with as many per row as the list's width.
    void Paint(uint32_t* target, int rowBegin, int rowEnd, size_t from, size_t to) const;

  private:
    enum class Kind : uint8_t { Clear, Sprite, Rotated, Rect, Triangle };
    /// Eight bytes, so that recording writes few cache lines: they were last read by the
    /// painting threads, and each written line must first be taken back from them.
    struct Command {
        uint32_t index : 28;
        uint32_t kind : 4;
        /// Rows touched, for skipping whole bands.
        int16_t y0, y1;
    };

    template <typename T>
    void Append(std::vector<T>& list, const T& item, Kind kind, int y0, int y1);

    void AddRotated(const RasterTexture& texture, const SpriteDraw& draw, const PixelRect& source,
                    const RasterTint& tint, bool copies);
    void AddTriangle(const RasterTexture* texture, const Vertex* v);

    int width_ = 0;
    int height_ = 0;
    uint64_t frame_ = 0;
    std::vector<Command> commands_;
    std::vector<uint32_t> clears_;
    std::vector<Sprite> sprites_;
    std::vector<Rotated> rotated_;
    std::vector<FilledRect> rects_;
    std::vector<Triangle> triangles_;
};

}  // namespace engine

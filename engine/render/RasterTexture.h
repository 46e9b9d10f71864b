#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A texture of RasterRenderDevice: premultiplied pixels (one uint32_t each, 0xAARRGGBB) and,
/// for every row, the runs of pixels that are not fully transparent, each marked opaque or not.
/// Drawing walks the runs, so transparent parts of a sprite cost nothing and opaque parts are
/// copied without blending. A premultiplied pixel's white silhouette is its alpha repeated in
/// every channel, so the white flash needs no second copy of the pixels.
class RasterTexture {
  public:
    /// Columns [begin, end) of a row, relative to the left edge of the region asked for.
    struct Run {
        int32_t begin = 0;
        int32_t end = 0;
        /// Every pixel of the run has alpha 255. Runs that are not opaque may hold any pixels,
        /// transparent ones included: very short runs are merged so that each costs little.
        bool opaque = false;
    };
    /// The runs of each row of a region: row r's runs are runs[rowStart[r]] up to runs[rowStart[r + 1]].
    struct Spans {
        std::vector<uint32_t> rowStart;
        std::vector<Run> runs;
        /// The smallest rectangle holding every run, relative to the region; empty when the
        /// region is fully transparent.
        PixelRect content;
    };

    /// From straight-alpha RGBA pixels; `pixels` must not be empty.
    explicit RasterTexture(const Image& pixels);
    /// From premultiplied 0xAARRGGBB pixels, `width` x `height`, rows top to bottom.
    RasterTexture(int width, int height, std::vector<uint32_t> premultiplied);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    /// The pixel at (x, y); both must lie inside.
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    /// The runs of `region` (which must lie inside the texture), made on first use and kept
    /// with the texture. Not thread-safe: ask from the thread that records draws.
    const Spans& SpansOf(const PixelRect& region) const;
    /// Number of regions whose runs are kept.
    int RegionCount() const { return static_cast<int>(regions_.size()); }
    /// Drops the kept runs and scaled copies of every region; call only when no recorded draw
    /// refers to them.
    void ForgetRegions() const;

    /// Nearest-neighbour sampling of a region `source` texels wide drawn `pixels` wide: pixel j
    /// (from the sprite's first, unmirrored) samples column Sample(Step(source, pixels), j), the
    /// one under its centre, in 16.16 fixed point so that drawing and scaled copies agree to the
    /// bit. Rows likewise.
    static int64_t Step(int source, int pixels) { return (static_cast<int64_t>(source) << 16) / pixels; }
    static int Sample(int64_t step, int j) { return static_cast<int>((step / 2 + j * step) >> 16); }

    /// `region` scaled to `width` x `height` pixels as drawing samples it, so that sprites drawn
    /// at that size are plain copies. Made the second time a size is asked for (a size asked for
    /// only once, as during a scale tween, costs less drawn directly) and kept while it is used;
    /// nullptr until then, or when this texture's copies have used up their budget. Not
    /// thread-safe, like SpansOf; the copy lives until ForgetScaled or ForgetRegions.
    const RasterTexture* ScaledOf(const PixelRect& region, int width, int height, uint64_t frame) const;
    /// Drops the scaled copies last asked for before `frame - maxIdle`; call only when no
    /// recorded draw refers to them.
    void ForgetScaled(uint64_t frame, uint64_t maxIdle) const;

    /// A straight-alpha RGBA pixel as a premultiplied one.
    static uint32_t Premultiply(const uint8_t* rgba);

  private:
    struct ScaledKey {
        uint64_t region;
        uint32_t size;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const { return std::hash<uint64_t>()(k.region * 31 + k.size); }
    };
    struct ScaledCopy {
        int uses = 0;
        uint64_t lastUsed = 0;
        std::unique_ptr<RasterTexture> copy;
    };

    void BuildRows();
    Spans Cut(const PixelRect& region) const;
    std::unique_ptr<RasterTexture> Scale(const PixelRect& region, int width, int height) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    /// Runs of whole rows, in absolute columns.
    Spans rows_;
    mutable std::unordered_map<uint64_t, std::unique_ptr<Spans>> regions_;
    mutable std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
    mutable int64_t scaledPixels_ = 0;
};

}  // namespace engine

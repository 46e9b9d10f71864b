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
    /// Drops the kept runs of every region; call only when no recorded draw refers to them.
    void ForgetRegions() const { regions_.clear(); }

    /// A straight-alpha RGBA pixel as a premultiplied one.
    static uint32_t Premultiply(const uint8_t* rgba);

  private:
    void BuildRows();
    Spans Cut(const PixelRect& region) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
    /// Runs of whole rows, in absolute columns.
    Spans rows_;
    mutable std::unordered_map<uint64_t, std::unique_ptr<Spans>> regions_;
};

}  // namespace engine

#include "engine/render/RasterTexture.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
// Run lengths below which the walk costs more than blending the pixels: shorter opaque runs
// and shorter transparent gaps join the neighbouring blended run.
constexpr int kMinOpaqueRun = 8;
constexpr int kMinTransparentGap = 4;

enum class Kind : uint8_t { Transparent, Partial, Opaque };

Kind KindOf(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    return alpha == 0 ? Kind::Transparent : alpha == 255 ? Kind::Opaque : Kind::Partial;
}

struct RawRun {
    int begin;
    int end;
    Kind kind;
};

/// The runs of one row, short ones merged as described above, transparent ones left out.
void AppendRowRuns(const uint32_t* row, int width, std::vector<RasterTexture::Run>& out) {
    std::vector<RawRun> raw;
    for (int x = 0; x < width;) {
        const Kind kind = KindOf(row[x]);
        int end = x + 1;
        while (end < width && KindOf(row[end]) == kind) ++end;
        raw.push_back({x, end, kind});
        x = end;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        RawRun& r = raw[i];
        const int length = r.end - r.begin;
        const bool inner = i > 0 && i + 1 < raw.size();
        if (r.kind == Kind::Opaque && length < kMinOpaqueRun) r.kind = Kind::Partial;
        if (r.kind == Kind::Transparent && inner && length < kMinTransparentGap) r.kind = Kind::Partial;
    }
    for (const RawRun& r : raw) {
        if (r.kind == Kind::Transparent) continue;
        const bool opaque = r.kind == Kind::Opaque;
        if (!out.empty() && !opaque && !out.back().opaque && out.back().end == r.begin) {
            out.back().end = r.end;
        } else {
            out.push_back({r.begin, r.end, opaque});
        }
    }
}

uint64_t RegionKey(const PixelRect& r) {
    return static_cast<uint64_t>(static_cast<uint16_t>(r.x)) |
           static_cast<uint64_t>(static_cast<uint16_t>(r.y)) << 16 |
           static_cast<uint64_t>(static_cast<uint16_t>(r.width)) << 32 |
           static_cast<uint64_t>(static_cast<uint16_t>(r.height)) << 48;
}
}  // namespace

uint32_t RasterTexture::Premultiply(const uint8_t* rgba) {
    const uint32_t a = rgba[3];
    auto scale = [a](uint32_t c) {
        const uint32_t t = c * a + 128;
        return (t + (t >> 8)) >> 8;  // c * a / 255, rounded
    };
    return a << 24 | scale(rgba[0]) << 16 | scale(rgba[1]) << 8 | scale(rgba[2]);
}

RasterTexture::RasterTexture(const Image& pixels) : width_(pixels.Width()), height_(pixels.Height()) {
    assert(!pixels.Empty());
    pixels_.resize(static_cast<size_t>(width_) * height_);
    const uint8_t* source = pixels.Data();
    for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = Premultiply(source + i * 4);
    BuildRows();
}

RasterTexture::RasterTexture(int width, int height, std::vector<uint32_t> premultiplied)
    : width_(width), height_(height), pixels_(std::move(premultiplied)) {
    assert(width > 0 && height > 0 && pixels_.size() == static_cast<size_t>(width) * height);
    BuildRows();
}

void RasterTexture::BuildRows() {
    // Region keys pack coordinates in 16 bits each.
    assert(width_ < 65536 && height_ < 65536);
    rows_.rowStart.reserve(static_cast<size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rows_.rowStart.push_back(static_cast<uint32_t>(rows_.runs.size()));
        AppendRowRuns(Row(y), width_, rows_.runs);
    }
    rows_.rowStart.push_back(static_cast<uint32_t>(rows_.runs.size()));
}

const RasterTexture::Spans& RasterTexture::SpansOf(const PixelRect& region) const {
    assert(region.x >= 0 && region.y >= 0 && region.x + region.width <= width_ &&
           region.y + region.height <= height_);
    std::unique_ptr<Spans>& spans = regions_[RegionKey(region)];
    if (!spans) spans = std::make_unique<Spans>(Cut(region));
    return *spans;
}

RasterTexture::Spans RasterTexture::Cut(const PixelRect& region) const {
    Spans out;
    out.rowStart.reserve(static_cast<size_t>(region.height) + 1);
    const int left = region.x, right = region.x + region.width;
    for (int y = region.y; y < region.y + region.height; ++y) {
        out.rowStart.push_back(static_cast<uint32_t>(out.runs.size()));
        const auto first = rows_.runs.begin() + rows_.rowStart[y];
        const auto last = rows_.runs.begin() + rows_.rowStart[y + 1];
        auto run = std::upper_bound(first, last, left, [](int x, const Run& r) { return x < r.end; });
        for (; run != last && run->begin < right; ++run) {
            const int begin = std::max(run->begin, left), end = std::min(run->end, right);
            // A clipped opaque run can become too short to be worth its own walk, but it stays
            // correct, so it is kept as it is.
            out.runs.push_back({begin - left, end - left, run->opaque});
        }
    }
    out.rowStart.push_back(static_cast<uint32_t>(out.runs.size()));
    return out;
}

}  // namespace engine

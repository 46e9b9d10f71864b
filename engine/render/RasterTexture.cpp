/*
 * Stores premultiplied pixels together with per-row runs, so that drawing can skip clear pixels
 * and copy opaque ones. Both constructors end in BuildRows, which scans the whole texture once;
 * SpansOf then clips those runs to a region through Cut and caches the result. ScaledOf caches
 * resized copies, each a full RasterTexture with runs of its own, within a pixel budget tracked in
 * scaledPixels_. The caches are mutable and filled from const methods without locking. The
 * pointers and references handed out stay valid until the matching Forget method drops them.
 */
#include "engine/render/RasterTexture.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
// Run lengths below which the walk costs more than blending the pixels: shorter opaque runs
// and shorter transparent gaps join the neighbouring blended run.
constexpr int kMinOpaqueRun = 8;
constexpr int kMinTransparentGap = 4;
// Scaled copies: the uses of one size before it is copied, and the most pixels one texture's
// copies may hold (16 MB), one copy at most a quarter of that.
constexpr int kUsesBeforeCopy = 2;
constexpr int64_t kMaxScaledPixels = 4 << 20;
// 1 << 20 pixels is exactly one 1024 x 1024 copy, and four of those fill the texture's whole
// budget.
constexpr int64_t kMaxCopyPixels = 1 << 20;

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
    // Kinds are changed in place while the lengths stay those of the raw runs, so one change does
    // not affect the next test. In a row of 3 opaque, 2 clear and 10 opaque pixels, the first two
    // runs become Partial and the last stays Opaque. Clear runs at either end of the row stay
    // Transparent whatever their length, since skipping them splits nothing.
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

// Packs x, y, width and height into 16 bits each, x lowest, so x = 1, y = 2 gives 131073 in the
// low half. Distinct regions get distinct keys only while every value is within 0 to 65535, which
// the size assert in BuildRows ensures for regions inside the texture.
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
        // Rounds without a division: for c = 200 and a = 128, t is 25728, and (25728 + 100) >> 8
        // gives 100, where the exact quotient is about 100.4.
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
    // One entry beyond the last row, so that Cut can read rowStart[y + 1] for every row.
    rows_.rowStart.push_back(static_cast<uint32_t>(rows_.runs.size()));
}

const RasterTexture::Spans& RasterTexture::SpansOf(const PixelRect& region) const {
    assert(region.x >= 0 && region.y >= 0 && region.x + region.width <= width_ &&
           region.y + region.height <= height_);
    // The map holds pointers, so the Spans returned earlier stay where they are when new regions
    // are added.
    std::unique_ptr<Spans>& spans = regions_[RegionKey(region)];
    if (!spans) spans = std::make_unique<Spans>(Cut(region));
    return *spans;
}

void RasterTexture::ForgetRegions() const {
    regions_.clear();
    scaled_.clear();
    scaledPixels_ = 0;
}

const RasterTexture* RasterTexture::ScaledOf(const PixelRect& region, int width, int height,
                                             uint64_t frame) const {
    assert(width > 0 && height > 0 && width < 65536 && height < 65536);
    ScaledCopy& entry =
        scaled_[{RegionKey(region), static_cast<uint32_t>(width) << 16 | static_cast<uint32_t>(height)}];
    // Stamped even when no copy exists, so that entries which only count uses also age out in
    // ForgetScaled.
    entry.lastUsed = frame;
    // The first request raises uses to 1 and returns null; the second reaches 2 and goes on to
    // make the copy. A request refused for lack of budget is checked again next time, so it can
    // succeed once ForgetScaled has freed pixels.
    if (entry.copy || ++entry.uses < kUsesBeforeCopy) return entry.copy.get();
    const int64_t pixels = static_cast<int64_t>(width) * height;
    if (pixels > kMaxCopyPixels || scaledPixels_ + pixels > kMaxScaledPixels) return nullptr;
    entry.copy = Scale(region, width, height);
    scaledPixels_ += pixels;
    return entry.copy.get();
}

std::unique_ptr<RasterTexture> RasterTexture::Scale(const PixelRect& region, int width, int height) const {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const int64_t du = Step(region.width, width), dv = Step(region.height, height);
    std::vector<int> columns(static_cast<size_t>(width));
    // Every output row samples the same columns, so they are worked out once. Shrinking 4 texels
    // to 2 pixels gives a step of 2.0 and picks columns 1 and 3; enlarging 4 to 8 picks 0, 0, 1, 1
    // and so on.
    for (int j = 0; j < width; ++j) columns[static_cast<size_t>(j)] = region.x + Sample(du, j);
    uint32_t* out = pixels.data();
    for (int k = 0; k < height; ++k) {
        const uint32_t* row = Row(region.y + Sample(dv, k));
        for (const int column : columns) *out++ = row[column];
    }
    return std::make_unique<RasterTexture>(width, height, std::move(pixels));
}

void RasterTexture::ForgetScaled(uint64_t frame, uint64_t maxIdle) const {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // The subtraction is unsigned, so frame must not be lower than any earlier value passed to
        // ScaledOf. A dropped size starts counting its uses from zero again.
        if (frame - it->second.lastUsed > maxIdle) {
            if (it->second.copy)
                scaledPixels_ -= static_cast<int64_t>(it->second.copy->Width()) * it->second.copy->Height();
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

RasterTexture::Spans RasterTexture::Cut(const PixelRect& region) const {
    Spans out;
    out.rowStart.reserve(static_cast<size_t>(region.height) + 1);
    const int left = region.x, right = region.x + region.width;
    // The bounds start inverted, so if no run is found minX < maxX fails and content stays empty.
    int minX = region.width, maxX = 0, minY = region.height, maxY = 0;
    for (int y = region.y; y < region.y + region.height; ++y) {
        out.rowStart.push_back(static_cast<uint32_t>(out.runs.size()));
        const auto first = rows_.runs.begin() + rows_.rowStart[y];
        const auto last = rows_.runs.begin() + rows_.rowStart[y + 1];
        // Finds the first run ending to the right of the region's left edge, skipping those wholly
        // outside. For a region at x = 10, a run [5, 15) is kept and stored as [0, 5).
        auto run = std::upper_bound(first, last, left, [](int x, const Run& r) { return x < r.end; });
        for (; run != last && run->begin < right; ++run) {
            const int begin = std::max(run->begin, left), end = std::min(run->end, right);
            // A clipped opaque run can become too short to be worth its own walk, but it stays
            // correct, so it is kept as it is.
            out.runs.push_back({begin - left, end - left, run->opaque});
            minX = std::min(minX, begin - left);
            maxX = std::max(maxX, end - left);
            minY = std::min(minY, y - region.y);
            maxY = std::max(maxY, y - region.y + 1);
        }
    }
    out.rowStart.push_back(static_cast<uint32_t>(out.runs.size()));
    if (minX < maxX) out.content = {minX, minY, maxX - minX, maxY - minY};
    return out;
}

}  // namespace engine

#include "engine/render/RasterPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

// QUILL_RASTER_SCALAR paints one pixel at a time everywhere, as a build without SSE2 does
// (which gives the same bytes).
#if defined(__SSE2__) && !defined(QUILL_RASTER_SCALAR)
#include <emmintrin.h>
#define QUILL_RASTER_SSE2 1
#endif

namespace engine {

namespace {
using Run = RasterTexture::Run;

// Pixel arithmetic. The four-pixel (SSE2) forms compute exactly what the one-pixel forms do,
// so which form paints a pixel never shows.

/// Premultiplied source over destination, two channels at a time in one 32-bit multiply, each
/// product divided by 255 with rounding: an opaque frame stays exactly opaque, an opaque source
/// replaces the destination and a transparent one leaves it as it is.
inline uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t k = 255 - (s >> 24);
    uint32_t rb = (d & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((d >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return s + rb + ag;
}

inline uint32_t Apply(uint32_t p, const RasterTint& t) {
    const uint32_t a = p >> 24, r = (p >> 16) & 255u, g = (p >> 8) & 255u, b = p & 255u;
    const uint32_t w = a * t.white;
    return (a * t.a >> 8) << 24 | ((r * t.r + w) >> 8) << 16 | ((g * t.g + w) >> 8) << 8 |
           ((b * t.b + w) >> 8);
}

/// How a sprite's texels reach the target: copied (no tint), tinted but still opaque where the
/// texel is, or everything blended (the tint fades the sprite).
enum class Mode { Copy, OpaqueTint, Blend };

Mode ModeOf(const RasterTint& tint) {
    return tint.Identity() ? Mode::Copy : tint.KeepsOpaque() ? Mode::OpaqueTint : Mode::Blend;
}

/// A tint in the forms both pixel paths use.
struct Shader {
    RasterTint tint;
#if QUILL_RASTER_SSE2
    __m128i factors;  ///< b, g, r, a factors of two pixels, 16 bits each
    __m128i white;    ///< white, white, white, 0 of two pixels
#endif

    explicit Shader(const RasterTint& t) : tint(t) {
#if QUILL_RASTER_SSE2
        const auto f = [](uint32_t v) { return static_cast<short>(v); };
        factors = _mm_setr_epi16(f(t.b), f(t.g), f(t.r), f(t.a), f(t.b), f(t.g), f(t.r), f(t.a));
        white = _mm_setr_epi16(f(t.white), f(t.white), f(t.white), 0, f(t.white), f(t.white), f(t.white), 0);
#endif
    }
};

template <Mode kMode>
inline uint32_t Shade(uint32_t texel, const Shader& shader) {
    if constexpr (kMode == Mode::Copy) {
        return texel;
    } else {
        return Apply(texel, shader.tint);
    }
}

#if QUILL_RASTER_SSE2
inline __m128i Over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    __m128i k = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    k = _mm_or_si128(k, _mm_slli_epi32(k, 16));
    const __m128i kLow = _mm_unpacklo_epi32(k, k), kHigh = _mm_unpackhi_epi32(k, k);
    const __m128i half = _mm_set1_epi16(128);
    __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), kLow), half);
    __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), kHigh), half);
    low = _mm_srli_epi16(_mm_add_epi16(low, _mm_srli_epi16(low, 8)), 8);
    high = _mm_srli_epi16(_mm_add_epi16(high, _mm_srli_epi16(high, 8)), 8);
    return _mm_add_epi8(s, _mm_packus_epi16(low, high));
}

inline __m128i Apply4(__m128i p, const Shader& shader) {
    const __m128i zero = _mm_setzero_si128();
    const auto half = [&](__m128i c) {
        const __m128i alpha =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(c, shader.factors), _mm_mullo_epi16(alpha, shader.white));
        return _mm_srli_epi16(sum, 8);
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(p, zero)), half(_mm_unpackhi_epi8(p, zero)));
}

template <Mode kMode>
inline __m128i Shade4(__m128i texels, const Shader& shader) {
    if constexpr (kMode == Mode::Copy) {
        return texels;
    } else {
        return Apply4(texels, shader);
    }
}

/// Four texels in one register, built in registers: going through memory would stall on
/// store forwarding.
inline __m128i Gather4(uint32_t t0, uint32_t t1, uint32_t t2, uint32_t t3) {
    const auto lane = [](uint32_t t) { return _mm_cvtsi32_si128(static_cast<int>(t)); };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(lane(t0), lane(t1)), _mm_unpacklo_epi32(lane(t2), lane(t3)));
}
#endif

// Texel sources: the texel that pixel i of a span samples, one at a time or four at a time.

/// A scaled row: pixel i samples the column that `columns` gives for it (mirroring included).
struct SteppedTexels {
    const uint32_t* row;
    const int* columns;
    static constexpr bool kForwardRow = false;

    uint32_t operator()(int i) const { return row[columns[i]]; }
#if QUILL_RASTER_SSE2
    __m128i Load4(int i) const {
        const int* c = columns + i;
        return Gather4(row[c[0]], row[c[1]], row[c[2]], row[c[3]]);
    }
#endif
};

/// A row drawn at its own size: pixel i samples the texel i columns on (or back, mirrored).
template <bool kFlip>
struct ContiguousTexels {
    const uint32_t* base;  ///< the texel of pixel 0
    static constexpr bool kForwardRow = !kFlip;

    uint32_t operator()(int i) const { return kFlip ? base[-i] : base[i]; }
#if QUILL_RASTER_SSE2
    __m128i Load4(int i) const {
        if constexpr (kFlip) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base - i - 3));
            return _mm_shuffle_epi32(t, _MM_SHUFFLE(0, 1, 2, 3));
        } else {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
        }
    }
#endif
};

struct ConstantTexels {
    uint32_t color;
    [[maybe_unused]] static constexpr bool kForwardRow = false;  // no copy span reads a constant

    uint32_t operator()(int) const { return color; }
#if QUILL_RASTER_SSE2
    __m128i Load4(int) const {
        return _mm_set1_epi32(static_cast<int>(color));
    }
#endif
};

// Spans: pixels [i0, i1) of a row starting at `dst`.

/// Any texels, blended over the target. Inlined: most soft runs are a few pixels long.
/// Pixels [i0, limit) of `dst` lie in the row being painted: a last group of fewer than four
/// pixels is blended four at once when the group stays inside it, its lanes past the span given
/// a transparent texel, which leaves their pixels exactly as they are.
template <Mode kMode, typename Texels>
[[gnu::always_inline]] inline void BlendSpan(uint32_t* dst, int i0, int i1, int limit, const Texels& texels,
                                             const Shader& shader) {
    int i = i0;
#if QUILL_RASTER_SSE2
    for (; i + 4 <= i1; i += 4) {
        auto* p = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(p, Over4(Shade4<kMode>(texels.Load4(i), shader), _mm_loadu_si128(p)));
    }
    if (i < i1 && i + 4 <= limit) {
        const int left = i1 - i;
        const __m128i t =
            Gather4(texels(i), left > 1 ? texels(i + 1) : 0u, left > 2 ? texels(i + 2) : 0u, 0u);
        auto* p = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(p, Over4(Shade4<kMode>(t, shader), _mm_loadu_si128(p)));
        return;
    }
#else
    (void)limit;
#endif
    for (; i < i1; ++i) dst[i] = Over(Shade<kMode>(texels(i), shader), dst[i]);
}

/// Opaque texels with a tint that keeps them opaque: written without reading the target.
template <Mode kMode, typename Texels>
void CopySpan(uint32_t* dst, int i0, int i1, const Texels& texels, const Shader& shader) {
    if constexpr (kMode == Mode::Copy && Texels::kForwardRow) {
        std::memcpy(dst + i0, &texels.base[i0], static_cast<size_t>(i1 - i0) * 4);
    } else if constexpr (kMode == Mode::Copy) {
        int i = i0;
        for (; i + 4 <= i1; i += 4) {
            dst[i] = texels(i);
            dst[i + 1] = texels(i + 1);
            dst[i + 2] = texels(i + 2);
            dst[i + 3] = texels(i + 3);
        }
        for (; i < i1; ++i) dst[i] = texels(i);
    } else {
        int i = i0;
#if QUILL_RASTER_SSE2
        for (; i + 4 <= i1; i += 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), Shade4<kMode>(texels.Load4(i), shader));
        }
#endif
        for (; i < i1; ++i) dst[i] = Shade<kMode>(texels(i), shader);
    }
}

/// Which target pixels of a sprite's row show which source columns. Sprite position p (from
/// its left edge) samples column Sample(du, q), where q is p or, mirrored, width - 1 - p; target
/// pixel i (from the clipped left edge x0) is position skip + i.
struct ColumnMap {
    /// Scaled only: for each column l in [0, source width], the first q sampling l or beyond.
    std::vector<int> firstOf;
    /// Scaled only: the column target pixel i reads, mirroring included.
    std::vector<int> columns;
    bool scaled = false;
    bool flip = false;
    int width = 0, skip = 0, count = 0;

    void Build(const RasterDrawList::Sprite& s) {
        scaled = s.du != 65536;
        flip = s.flipX;
        width = s.width;
        skip = s.skipX;
        count = s.x1 - s.x0;
        if (!scaled) return;
        const int sourceWidth = s.source.width;
        firstOf.resize(static_cast<size_t>(sourceWidth) + 1);
        columns.resize(static_cast<size_t>(count));
        int l = 0;
        for (int q = 0; q < width; ++q) {
            const int column = RasterTexture::Sample(s.du, q);
            for (; l <= column; ++l) firstOf[static_cast<size_t>(l)] = q;
        }
        for (; l <= sourceWidth; ++l) firstOf[static_cast<size_t>(l)] = width;
        for (int i = 0; i < count; ++i) {
            const int p = skip + i;
            columns[static_cast<size_t>(i)] = RasterTexture::Sample(s.du, flip ? width - 1 - p : p);
        }
    }
    /// The target pixels [first, second) showing source columns [begin, end).
    std::pair<int, int> PixelsOf(int begin, int end) const {
        const int qBegin = scaled ? firstOf[static_cast<size_t>(begin)] : begin;
        const int qEnd = scaled ? firstOf[static_cast<size_t>(end)] : end;
        const int i0 = flip ? width - skip - qEnd : qBegin - skip;
        const int i1 = flip ? width - skip - qBegin : qEnd - skip;
        return {std::max(i0, 0), std::min(i1, count)};
    }
};

/// One sprite row: its runs, copied when opaque and blended otherwise.
template <Mode kMode, typename Texels>
void PaintRuns(uint32_t* dst, int limit, const Run* first, const Run* last, const ColumnMap& map,
               const Texels& texels, const Shader& shader) {
    for (const Run* r = first; r != last; ++r) {
        const auto [i0, i1] = map.PixelsOf(r->begin, r->end);
        if (i0 >= i1) continue;
        if (r->opaque && kMode != Mode::Blend) {
            CopySpan<kMode>(dst, i0, i1, texels, shader);
        } else {
            BlendSpan<kMode>(dst, i0, i1, limit, texels, shader);
        }
    }
}

template <Mode kMode, bool kFlip>
void SpriteRows(const RasterDrawList::Sprite& s, uint32_t* target, int stride, int rowBegin, int rowEnd,
                const Shader& shader) {
    const RasterTexture::Spans& spans = *s.spans;
    thread_local ColumnMap map;
    map.Build(s);
    // The sprite's rows start at x0; the rest of the target's row is theirs to reach into.
    const int limit = stride - s.x0;
    for (int y = std::max(s.y0, rowBegin); y < std::min(s.y1, rowEnd); ++y) {
        const int p = s.skipY + (y - s.y0);
        const int row = RasterTexture::Sample(s.dv, s.flipY ? s.height - 1 - p : p);
        const Run* first = spans.runs.data() + spans.rowStart[row];
        const Run* last = spans.runs.data() + spans.rowStart[row + 1];
        if (first == last) continue;
        const uint32_t* texels = s.texture->Row(s.source.y + row) + s.source.x;
        uint32_t* dst = target + static_cast<size_t>(y) * stride + s.x0;
        if (map.scaled) {
            PaintRuns<kMode>(dst, limit, first, last, map, SteppedTexels{texels, map.columns.data()}, shader);
        } else {
            // At its own size, position p shows column p (mirrored: width - 1 - p).
            const uint32_t* base = kFlip ? texels + s.width - 1 - s.skipX : texels + s.skipX;
            PaintRuns<kMode>(dst, limit, first, last, map, ContiguousTexels<kFlip>{base}, shader);
        }
    }
}

template <Mode kMode>
void SpriteRowsForMode(const RasterDrawList::Sprite& s, uint32_t* target, int stride, int rowBegin,
                       int rowEnd) {
    const Shader shader(s.tint);
    if (s.flipX) {
        SpriteRows<kMode, true>(s, target, stride, rowBegin, rowEnd, shader);
    } else {
        SpriteRows<kMode, false>(s, target, stride, rowBegin, rowEnd, shader);
    }
}

/// Where one row of a rotated sprite crosses its source region: pixels [x0, x1), and the 16.16
/// source column and row at x0. Found in floating point with a pixel to spare, then trimmed with
/// the same fixed-point steps that painting takes, so that every pixel painted samples inside.
struct RotatedSpan {
    int x0 = 0, x1 = 0;
    int64_t u = 0, v = 0;
};

/// Narrows [left, right) to the pixel centres where a row stays within one axis of the region.
void Narrow(bool flat, double low, double lowY, double extent, double yc, double& left, double& right) {
    if (flat) return;
    const double a = low + lowY * yc, b = a + extent;
    left = std::max(left, std::min(a, b));
    right = std::min(right, std::max(a, b));
}

RotatedSpan SpanOf(const RasterDrawList::Rotated& r, int y) {
    RotatedSpan span;
    const double yc = y + 0.5;
    double left = r.x0, right = r.x1;
    Narrow(r.uFlat, r.uLow, r.uLowY, r.uWidth, yc, left, right);
    Narrow(r.vFlat, r.vLow, r.vLowY, r.vHeight, yc, left, right);
    // Centres in [left, right) are pixels [ceil(left - 0.5), ceil(right - 0.5)). The fixed-point
    // steps stray from the exact line by far less than kSlack pixels; the pixel or so the slack
    // lets in is trimmed exactly below.
    constexpr double kSlack = 0.25;
    left = std::max(left - 0.5 - kSlack, static_cast<double>(r.x0));
    right = std::min(right - 0.5 + kSlack, static_cast<double>(r.x1));
    if (!(left < right)) return span;
    // Both bounds are at least r.x0 >= 0, where truncation rounds down.
    int x0 = static_cast<int>(left);
    x0 += x0 < left;
    int x1 = static_cast<int>(right);
    x1 += x1 < right;
    if (x0 >= x1) return span;
    int64_t u = r.u0 + x0 * r.du + y * r.duy;
    int64_t v = r.v0 + x0 * r.dv + y * r.dvy;
    const auto inside = [&r](int64_t pu, int64_t pv) {
        return pu >= r.uMin && pu < r.uMax && pv >= r.vMin && pv < r.vMax;
    };
    // Along a row where u (or v) stays put, the row is inside everywhere or nowhere.
    const bool uOut = r.du == 0 && (u < r.uMin || u >= r.uMax);
    const bool vOut = r.dv == 0 && (v < r.vMin || v >= r.vMax);
    if (uOut || vOut) return span;
    while (x0 < x1 && !inside(u, v)) {
        ++x0;
        u += r.du;
        v += r.dv;
    }
    // Between two inside ends every step is inside too: u and v are linear along the row.
    while (x1 > x0 && !inside(u + (x1 - 1 - x0) * r.du, v + (x1 - 1 - x0) * r.dv)) --x1;
    span.x0 = x0;
    span.x1 = x1;
    span.u = u;
    span.v = v;
    return span;
}

template <Mode kMode, bool kFlipX>
void RotatedRow(const RasterDrawList::Rotated& r, uint32_t* dst, int y, const Shader& shader) {
    const RotatedSpan span = SpanOf(r, y);
    if (span.x0 >= span.x1) return;
    const int w = r.source.width, h = r.source.height;
    // The texel of local (0, 0) and the step to the next local row, mirrored or not.
    const ptrdiff_t rowStep = (r.flipY ? -1 : 1) * static_cast<ptrdiff_t>(r.texture->Width());
    const uint32_t* origin = r.texture->Row(r.flipY ? r.source.y + h - 1 : r.source.y) +
                             (kFlipX ? r.source.x + w - 1 : r.source.x);
    int64_t u = span.u, v = span.v;
    const int64_t du = r.du, dv = r.dv;
    const auto next = [&] {
        const ptrdiff_t column = static_cast<ptrdiff_t>(u >> 16);
        const uint32_t texel = origin[(v >> 16) * rowStep + (kFlipX ? -column : column)];
        u += du;
        v += dv;
        return texel;
    };
    // Every pixel is blended: an opaque texel comes out exactly and a transparent one leaves the
    // target as it is, so no branch depends on the picture but the skip of four clear texels.
    int x = span.x0;
#if QUILL_RASTER_SSE2
    // Four pixels' texel offsets at once: local column and row fit 16 bits (textures are at
    // most 32767 pixels a side), so one multiply-add gives column * step + row * rowStep. Inside
    // the span u and v fit 32 bits; four steps must too.
    constexpr int64_t kLimit = int64_t{1} << 29;
    if (span.x1 - x >= 4 && du > -kLimit && du < kLimit && dv > -kLimit && dv < kLimit) {
        const int32_t u32 = static_cast<int32_t>(u), v32 = static_cast<int32_t>(v);
        const int32_t du32 = static_cast<int32_t>(du), dv32 = static_cast<int32_t>(dv);
        __m128i us = _mm_setr_epi32(u32, u32 + du32, u32 + 2 * du32, u32 + 3 * du32);
        __m128i vs = _mm_setr_epi32(v32, v32 + dv32, v32 + 2 * dv32, v32 + 3 * dv32);
        const __m128i du4 = _mm_set1_epi32(4 * du32), dv4 = _mm_set1_epi32(4 * dv32);
        const __m128i low16 = _mm_set1_epi32(0xFFFF);
        const int columnStep = kFlipX ? -1 : 1;
        const __m128i steps =
            _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(rowStep) << 16 | (columnStep & 0xFFFF)));
        for (; x + 4 <= span.x1; x += 4) {
            const __m128i pairs = _mm_or_si128(_mm_and_si128(_mm_srai_epi32(us, 16), low16),
                                               _mm_slli_epi32(_mm_srai_epi32(vs, 16), 16));
            const __m128i offsets = _mm_madd_epi16(pairs, steps);
            us = _mm_add_epi32(us, du4);
            vs = _mm_add_epi32(vs, dv4);
            const uint32_t t0 = origin[_mm_cvtsi128_si32(offsets)];
            const uint32_t t1 = origin[_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 1))];
            const uint32_t t2 = origin[_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 2))];
            const uint32_t t3 = origin[_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 3))];
            if ((t0 | t1 | t2 | t3) == 0) continue;
            auto* p = reinterpret_cast<__m128i*>(dst + x);
            const __m128i texels = Shade4<kMode>(Gather4(t0, t1, t2, t3), shader);
            if (kMode != Mode::Blend && (t0 & t1 & t2 & t3) >= 0xFF000000u) {
                _mm_storeu_si128(p, texels);
            } else {
                _mm_storeu_si128(p, Over4(texels, _mm_loadu_si128(p)));
            }
        }
        u += (x - span.x0) * du;
        v += (x - span.x0) * dv;
    }
#endif
    for (; x < span.x1; ++x) dst[x] = Over(Shade<kMode>(next(), shader), dst[x]);
}

template <Mode kMode>
void RotatedRows(const RasterDrawList::Rotated& r, uint32_t* target, int stride, int rowBegin, int rowEnd) {
    const Shader shader(r.tint);
    for (int y = std::max(r.y0, rowBegin); y < std::min(r.y1, rowEnd); ++y) {
        uint32_t* row = target + static_cast<size_t>(y) * stride;
        if (r.flipX) {
            RotatedRow<kMode, true>(r, row, y, shader);
        } else {
            RotatedRow<kMode, false>(r, row, y, shader);
        }
    }
}

/// The x where the edge from `a` to `b` (a above b) crosses the row centre `yc`.
inline float EdgeX(Vec2 a, Vec2 b, float yc) {
    return a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
}

uint32_t TriangleTexel(const RasterDrawList::Triangle& t, float u, float v) {
    const RasterTexture& texture = *t.texture;
    const int x = std::clamp(static_cast<int>(std::floor(u)), 0, texture.Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v)), 0, texture.Height() - 1);
    return texture.At(x, y);
}

uint32_t TrianglePixel(const RasterDrawList::Triangle& t, const float* a) {
    if (t.uniform) return t.texture ? Apply(TriangleTexel(t, a[0], a[1]), t.tint) : t.color;
    const float alpha = std::clamp(a[5], 0.0f, 1.0f);
    const Color colour(std::clamp(a[2], 0.0f, 1.0f), std::clamp(a[3], 0.0f, 1.0f),
                       std::clamp(a[4], 0.0f, 1.0f), alpha);
    const RasterTint tint = RasterTint::Of(colour, 0);
    return Apply(t.texture ? TriangleTexel(t, a[0], a[1]) : 0xFFFFFFFFu, tint);
}
}  // namespace

RasterPainter::RasterPainter(uint32_t* target, int width, int rowBegin, int rowEnd)
    : target_(target), width_(width), rowBegin_(rowBegin), rowEnd_(rowEnd) {}

void RasterPainter::Clear(uint32_t color) const {
    std::fill(Row(rowBegin_), Row(rowEnd_), color);
}

void RasterPainter::Paint(const RasterDrawList::Sprite& sprite) const {
    switch (ModeOf(sprite.tint)) {
        case Mode::Copy:
            SpriteRowsForMode<Mode::Copy>(sprite, target_, width_, rowBegin_, rowEnd_);
            break;
        case Mode::OpaqueTint:
            SpriteRowsForMode<Mode::OpaqueTint>(sprite, target_, width_, rowBegin_, rowEnd_);
            break;
        case Mode::Blend:
            SpriteRowsForMode<Mode::Blend>(sprite, target_, width_, rowBegin_, rowEnd_);
            break;
    }
}

void RasterPainter::Paint(const RasterDrawList::Rotated& sprite) const {
    switch (ModeOf(sprite.tint)) {
        case Mode::Copy:
            RotatedRows<Mode::Copy>(sprite, target_, width_, rowBegin_, rowEnd_);
            break;
        case Mode::OpaqueTint:
            RotatedRows<Mode::OpaqueTint>(sprite, target_, width_, rowBegin_, rowEnd_);
            break;
        case Mode::Blend:
            RotatedRows<Mode::Blend>(sprite, target_, width_, rowBegin_, rowEnd_);
            break;
    }
}

void RasterPainter::Paint(const RasterDrawList::FilledRect& rect) const {
    const bool opaque = rect.color >= 0xFF000000u;
    const Shader shader{RasterTint{}};
    const ConstantTexels colour{rect.color};
    for (int y = std::max(rect.y0, rowBegin_); y < std::min(rect.y1, rowEnd_); ++y) {
        uint32_t* row = Row(y);
        if (opaque) {
            std::fill(row + rect.x0, row + rect.x1, rect.color);
        } else {
            BlendSpan<Mode::Copy>(row, rect.x0, rect.x1, width_, colour, shader);
        }
    }
}

void RasterPainter::Paint(const RasterDrawList::Triangle& t) const {
    const Vec2 p0 = t.corner[0], p1 = t.corner[1], p2 = t.corner[2];
    for (int y = std::max(t.y0, rowBegin_); y < std::min(t.y1, rowEnd_); ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float longX = EdgeX(p0, p2, yc);
        const float shortX = yc < p1.y ? EdgeX(p0, p1, yc) : EdgeX(p1, p2, yc);
        const float left = std::min(longX, shortX), right = std::max(longX, shortX);
        const int x0 = static_cast<int>(std::max(std::ceil(left - 0.5f), 0.0f));
        const int x1 = static_cast<int>(std::min(std::ceil(right - 0.5f), static_cast<float>(width_)));
        if (x0 >= x1) continue;
        float a[6];
        const float xc = static_cast<float>(x0) + 0.5f;
        for (int k = 0; k < 6; ++k) a[k] = t.plane[k][0] + t.plane[k][1] * xc + t.plane[k][2] * yc;
        uint32_t* row = Row(y);
        for (int x = x0; x < x1; ++x) {
            row[x] = Over(TrianglePixel(t, a), row[x]);
            for (int k = 0; k < 6; ++k) a[k] += t.plane[k][1];
        }
    }
}

}  // namespace engine

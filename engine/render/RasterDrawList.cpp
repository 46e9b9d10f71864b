#include "engine/render/RasterDrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/render/RasterPainter.h"

namespace engine {

namespace {
constexpr double kFixedOne = 65536.0;

/// Clamped to [0, 1]; NaN counts as 0.
float Clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
}

/// A non-negative value rounded to the nearest whole number (std::lround is a library call).
uint32_t RoundUp(double v) {
    return static_cast<uint32_t>(v + 0.5);
}

/// The pixels whose centres lie in [from, from + length), clipped to [0, limit): the first and one past the
/// last.
std::pair<int, int> PixelRange(double from, double length, int limit) {
    const double first = std::max(std::ceil(from - 0.5), 0.0);
    const double last = std::min(std::ceil(from + length - 0.5), static_cast<double>(limit));
    if (!(first < last)) return {0, 0};
    return {static_cast<int>(first), static_cast<int>(last)};
}

/// The pixels a sprite covers along one axis: those whose centres lie in [from, from + length).
struct Cover {
    int size = 0;   ///< pixels covered in all
    int first = 0;  ///< first and one past the last, clipped to [0, limit)
    int last = 0;
    int skipped = 0;  ///< covered pixels left of (or above) the clip
};

/// Sprites larger than this on screen are not drawn: their steps would lose all precision.
constexpr double kMaxCover = 1 << 20;

Cover CoverOf(double from, double length, int limit) {
    Cover c;
    const double start = std::ceil(from - 0.5), end = std::ceil(from + length - 0.5);
    if (!(start < end) || end - start > kMaxCover || end <= 0 || start >= limit) return c;
    c.size = static_cast<int>(end - start);
    c.first = static_cast<int>(std::max(start, 0.0));
    c.last = static_cast<int>(std::min(end, static_cast<double>(limit)));
    c.skipped = c.first - static_cast<int>(start);
    return c;
}

PixelRect ClipToTexture(const PixelRect& source, const RasterTexture& texture) {
    const int x0 = std::max(source.x, 0), y0 = std::max(source.y, 0);
    const int x1 = std::min(source.x + source.width, texture.Width());
    const int y1 = std::min(source.y + source.height, texture.Height());
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Asks for the cache lines of [p, p + bytes) in a state ready to be written.
void PrefetchForWrite(const void* p, size_t bytes) {
    for (size_t offset = 0; offset < bytes; offset += 64) {
        const char* line = static_cast<const char*>(p) + offset;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
        // A plain prefetch brings a shared line, which must still be taken over when written;
        // prefetchw (every x86-64 processor of the last decade has it) takes it over at once.
        asm volatile("prefetchw %0" ::"m"(*line));
#else
        __builtin_prefetch(line, 1);
#endif
    }
}

bool IsUnrotated(float degrees) {
    return std::fmod(degrees, 360.0f) == 0;
}
}  // namespace

RasterTint RasterTint::Of(Color color, float flash) {
    RasterTint t;
    if (color == Color::White() && !(flash > 0)) return t;
    const double alpha = Clamp01(color.a);
    const double keep = 1.0 - Clamp01(flash);
    // The colour part never exceeds what alpha allows, so premultiplied pixels stay valid.
    t.a = RoundUp(alpha * 256.0);
    const double colourPart = keep * alpha * 256.0;
    t.white = t.a - RoundUp(colourPart);
    t.r = RoundUp(colourPart * Clamp01(color.r));
    t.g = RoundUp(colourPart * Clamp01(color.g));
    t.b = RoundUp(colourPart * Clamp01(color.b));
    return t;
}

template <typename T>
void RasterDrawList::Append(std::vector<T>& list, const T& item, Kind kind, int y0, int y1) {
    commands_.push_back({static_cast<uint32_t>(list.size()), static_cast<uint32_t>(kind),
                         static_cast<int16_t>(y0), static_cast<int16_t>(y1)});
    list.push_back(item);
    // The lines a few draws ahead were read by the painting threads last frame: asking for them
    // early overlaps the wait for each.
    constexpr size_t kAhead = 8;
    if (list.size() + kAhead < list.capacity())
        PrefetchForWrite(list.data() + list.size() + kAhead, sizeof(T));
    if (commands_.size() + kAhead < commands_.capacity())
        PrefetchForWrite(commands_.data() + commands_.size() + kAhead, sizeof(Command));
}

void RasterDrawList::Reset(int width, int height) {
    assert(width <= kMaxSide && height <= kMaxSide);
    ++frame_;
    width_ = width;
    height_ = height;
    commands_.clear();
    clears_.clear();
    sprites_.clear();
    rotated_.clear();
    rects_.clear();
    triangles_.clear();
}

void RasterDrawList::AddClear(uint32_t color) {
    Append(clears_, color, Kind::Clear, 0, height_);
}

void RasterDrawList::AddSprite(const RasterTexture& texture, const SpriteDraw& draw, bool copies) {
    const PixelRect source = ClipToTexture(draw.source, texture);
    if (source.Empty() || !(draw.dest.width > 0) || !(draw.dest.height > 0)) return;
    const RasterTint tint = RasterTint::Of(draw.color, draw.flash);
    if (tint.a == 0) return;
    if (!IsUnrotated(draw.rotation)) {
        AddRotated(texture, draw, source, tint, copies);
        return;
    }
    const Cover across = CoverOf(draw.dest.x, draw.dest.width, width_);
    const Cover down = CoverOf(draw.dest.y, draw.dest.height, height_);
    if (across.first >= across.last || down.first >= down.last) return;
    Sprite s;
    s.x0 = across.first;
    s.x1 = across.last;
    s.y0 = down.first;
    s.y1 = down.last;
    s.width = across.size;
    s.height = down.size;
    s.skipX = across.skipped;
    s.skipY = down.skipped;
    s.texture = &texture;
    s.source = source;
    const bool fitsCopy = copies && across.size < 65536 && down.size < 65536;
    if (fitsCopy && (across.size != source.width || down.size != source.height)) {
        if (const RasterTexture* copy = texture.ScaledOf(source, across.size, down.size, frame_)) {
            s.texture = copy;
            s.source = {0, 0, across.size, down.size};
        }
    }
    s.spans = &s.texture->SpansOf(s.source);
    s.du = RasterTexture::Step(s.source.width, across.size);
    s.dv = RasterTexture::Step(s.source.height, down.size);
    s.flipX = draw.flipX;
    s.flipY = draw.flipY;
    s.tint = tint;
    Append(sprites_, s, Kind::Sprite, s.y0, s.y1);
}

void RasterDrawList::AddRotated(const RasterTexture& texture, const SpriteDraw& draw, const PixelRect& source,
                                const RasterTint& tint, bool copies) {
    const double radians = static_cast<double>(draw.rotation) * 3.14159265358979323846 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double ox = draw.dest.x + draw.pivot.x, oy = draw.dest.y + draw.pivot.y;
    // Corners turn clockwise on screen (y down) about the pivot.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const auto& [lx, ly] : {std::pair<double, double>{0, 0},
                                 {draw.dest.width, 0},
                                 {0, draw.dest.height},
                                 {draw.dest.width, draw.dest.height}}) {
        const double dx = lx - draw.pivot.x, dy = ly - draw.pivot.y;
        const double x = ox + dx * c - dy * s, y = oy + dx * s + dy * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const auto [x0, x1] = PixelRange(minX, maxX - minX, width_);
    const auto [y0, y1] = PixelRange(minY, maxY - minY, height_);
    if (x0 >= x1 || y0 >= y1 || texture.SpansOf(source).content.Empty()) return;
    Rotated r;
    r.texture = &texture;
    r.source = source;
    // A turned sprite reads its texels along slanted lines, a new texture row at nearly every
    // pixel: a copy of the region at its own size, rows side by side, keeps those reads close.
    const RasterTexture* copy =
        copies ? texture.ScaledOf(source, source.width, source.height, frame_) : nullptr;
    if (copy) {
        r.texture = copy;
        r.source = {0, 0, source.width, source.height};
    }
    r.x0 = x0;
    r.x1 = x1;
    r.y0 = y0;
    r.y1 = y1;
    // The inverse turn takes a screen point back to the sprite's own pixels, then to texels:
    // u = uc + ux * x + uy * y at the pixel centre (x, y), v likewise.
    const double kx = source.width / static_cast<double>(draw.dest.width);
    const double ky = source.height / static_cast<double>(draw.dest.height);
    const double ux = c * kx, uy = s * kx, uc = (draw.pivot.x - c * ox - s * oy) * kx;
    const double vx = -s * ky, vy = c * ky, vc = (draw.pivot.y + s * ox - c * oy) * ky;
    // Pixel (x, y) has its centre at (x + 0.5, y + 0.5).
    r.u0 = static_cast<int64_t>(std::floor((uc + 0.5 * (ux + uy)) * kFixedOne));
    r.v0 = static_cast<int64_t>(std::floor((vc + 0.5 * (vx + vy)) * kFixedOne));
    r.du = std::llround(ux * kFixedOne);
    r.duy = std::llround(uy * kFixedOne);
    r.dv = std::llround(vx * kFixedOne);
    r.dvy = std::llround(vy * kFixedOne);
    // Only the part of the region that is not transparent is walked, in local (unmirrored)
    // columns and rows.
    const PixelRect& content = r.texture->SpansOf(r.source).content;
    const int uLeft = draw.flipX ? source.width - content.x - content.width : content.x;
    const int vTop = draw.flipY ? source.height - content.y - content.height : content.y;
    r.uMin = static_cast<int64_t>(uLeft) << 16;
    r.uMax = static_cast<int64_t>(uLeft + content.width) << 16;
    r.vMin = static_cast<int64_t>(vTop) << 16;
    r.vMax = static_cast<int64_t>(vTop + content.height) << 16;
    // Solving uMin <= uc + ux * xc + uy * yc < uMax for the centre xc, row by row.
    constexpr double kFlat = 1e-9;
    r.uFlat = std::abs(ux) < kFlat;
    if (!r.uFlat) {
        r.uLow = (uLeft - uc) / ux;
        r.uLowY = -uy / ux;
        r.uWidth = content.width / ux;
    }
    r.vFlat = std::abs(vx) < kFlat;
    if (!r.vFlat) {
        r.vLow = (vTop - vc) / vx;
        r.vLowY = -vy / vx;
        r.vHeight = content.height / vx;
    }
    r.flipX = draw.flipX;
    r.flipY = draw.flipY;
    r.tint = tint;
    Append(rotated_, r, Kind::Rotated, y0, y1);
}

void RasterDrawList::AddRect(const Rect& rect, Color color) {
    const uint8_t rgba[4] = {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                             Color::ToByte(color.a)};
    if (rgba[3] == 0 || !(rect.width > 0) || !(rect.height > 0)) return;
    const auto [x0, x1] = PixelRange(rect.x, rect.width, width_);
    const auto [y0, y1] = PixelRange(rect.y, rect.height, height_);
    if (x0 >= x1 || y0 >= y1) return;
    Append(rects_, FilledRect{x0, x1, y0, y1, RasterTexture::Premultiply(rgba)}, Kind::Rect, y0, y1);
}

void RasterDrawList::AddTriangles(const RasterTexture* texture, const std::vector<Vertex>& vertices) {
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) AddTriangle(texture, &vertices[i]);
}

void RasterDrawList::AddTriangle(const RasterTexture* texture, const Vertex* v) {
    const Vertex* c[3] = {&v[0], &v[1], &v[2]};
    // Corners sorted by y, then x: triangles sharing an edge then see it from the same end, so
    // they agree exactly on which pixels lie on either side of it.
    std::sort(c, c + 3, [](const Vertex* a, const Vertex* b) {
        return a->position.y < b->position.y ||
               (a->position.y == b->position.y && a->position.x < b->position.x);
    });
    const Vec2 p0 = c[0]->position, p1 = c[1]->position, p2 = c[2]->position;
    for (const Vec2 p : {p0, p1, p2}) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    }
    const float det = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::abs(det) > 1e-6f)) return;
    const auto [y0, y1] = PixelRange(p0.y, p2.y - p0.y, height_);
    if (y0 >= y1) return;
    Triangle t;
    t.texture = texture;
    t.corner[0] = p0;
    t.corner[1] = p1;
    t.corner[2] = p2;
    t.y0 = y0;
    t.y1 = y1;
    const float tw = texture ? static_cast<float>(texture->Width()) : 0.0f;
    const float th = texture ? static_cast<float>(texture->Height()) : 0.0f;
    auto attribute = [&](int corner, int which) {
        const Vertex& x = *c[corner];
        switch (which) {
            case 0:
                return x.uv.x * tw;
            case 1:
                return x.uv.y * th;
            case 2:
                return Clamp01(x.color.r);
            case 3:
                return Clamp01(x.color.g);
            case 4:
                return Clamp01(x.color.b);
            default:
                return Clamp01(x.color.a);
        }
    };
    for (int k = 0; k < 6; ++k) {
        const float a0 = attribute(0, k), d1 = attribute(1, k) - a0, d2 = attribute(2, k) - a0;
        const float ax = (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / det;
        const float ay = (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) / det;
        t.plane[k][0] = a0 - ax * p0.x - ay * p0.y;
        t.plane[k][1] = ax;
        t.plane[k][2] = ay;
    }
    t.uniform = c[0]->color == c[1]->color && c[0]->color == c[2]->color;
    if (t.uniform) {
        const Color k = c[0]->color;
        const uint8_t rgba[4] = {Color::ToByte(k.r), Color::ToByte(k.g), Color::ToByte(k.b),
                                 Color::ToByte(k.a)};
        if (rgba[3] == 0) return;
        t.color = RasterTexture::Premultiply(rgba);
        t.tint = RasterTint::Of(k, 0);
    }
    Append(triangles_, t, Kind::Triangle, y0, y1);
}

void RasterDrawList::Paint(uint32_t* target, int rowBegin, int rowEnd, size_t from, size_t to) const {
    const RasterPainter painter(target, width_, rowBegin, rowEnd);
    for (size_t i = from; i < to; ++i) {
        const Command& command = commands_[i];
        if (command.y1 <= rowBegin || command.y0 >= rowEnd) continue;
        switch (static_cast<Kind>(command.kind)) {
            case Kind::Clear:
                painter.Clear(clears_[command.index]);
                break;
            case Kind::Sprite:
                painter.Paint(sprites_[command.index]);
                break;
            case Kind::Rotated:
                painter.Paint(rotated_[command.index]);
                break;
            case Kind::Rect:
                painter.Paint(rects_[command.index]);
                break;
            case Kind::Triangle:
                painter.Paint(triangles_[command.index]);
                break;
        }
    }
}

}  // namespace engine

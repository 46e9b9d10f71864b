// RasterTextCache for the browser build, which has no SDL_ttf: the same DejaVu faces rasterized
// with stb_truetype (Debian's libstb-dev, header-only). The size steps, the run key, the outline
// and the ageing are the desktop cache's own code (RasterTextCacheRuns.cpp), so text lays out
// alike on both; the faces are read once and shared, since nothing in them changes.
#include "engine/render/RasterTextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/HeadlessRenderDevice.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {

/// One face file in memory, parsed.
struct Face {
    // `info` keeps a pointer into this buffer, so the bytes must stay unchanged for as long as the
    // face is used. Moving a Face keeps the buffer; a copy's `info` would still point into the
    // source's.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool ready = false;
};

// QUILL_FONT_DIR wins when set and not empty. The result ends in '/' because callers append the
// file name directly.
std::string FontFolder() {
    if (const char* dir = std::getenv("QUILL_FONT_DIR"); dir && dir[0] != '\0') {
        std::string folder(dir);
        if (folder.back() != '/') folder += '/';
        return folder;
    }
    return "/usr/share/fonts/truetype/dejavu/";
}

Face LoadFace(const std::string& path) {
    Face face;
    std::ifstream in(path, std::ios::binary);
    face.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves no bytes, and the emptiness test comes first so that stb
    // is not handed an empty buffer.
    face.ready = !face.bytes.empty() && stbtt_InitFont(&face.info, face.bytes.data(),
                                                       stbtt_GetFontOffsetForIndex(face.bytes.data(), 0));
    return face;
}

/// The regular or bold face, loaded on first use; nullptr when its file is missing.
const Face* FaceFor(bool bold) {
    // Both files are read at the first call, whichever weight is asked for, and kept; a failed
    // load is not tried again.
    static Face faces[2] = {LoadFace(FontFolder() + "DejaVuSans.ttf"),
                            LoadFace(FontFolder() + "DejaVuSans-Bold.ttf")};
    const Face& face = faces[bold ? 1 : 0];
    if (face.ready) return &face;
    // A missing bold face falls back to the regular one. There is no fallback the other way.
    return faces[0].ready ? &faces[0] : nullptr;
}

/// Decodes UTF-8; a broken sequence reads as U+FFFD and moves on one byte.
std::vector<int> Codepoints(std::string_view text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The leading byte's top bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits from the leading byte, then each further byte adds six
        // bits. For E2 82 AC the steps are 2, 0x82 and 0x20AC, the euro sign.
        int cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

/// A face at one pixel size: the scale and the vertical metrics in pixels.
struct Sized {
    // Points into a face held by FaceFor's static array, so it stays valid between calls.
    const stbtt_fontinfo* info;
    float scale;
    int ascent;
    int height;
};

Sized SizeFace(const Face& face, int size) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(size));
    // Ascent and descent are rounded up separately so that neither loses a partial row: 14.8 above
    // and 3.2 below the baseline give 15 + 4 = 19 rows. The font's descent is negative, hence the
    // sign change below; the line gap is not included.
    const int top = static_cast<int>(std::ceil(ascent * scale));
    return {&face.info, scale, top, top + static_cast<int>(std::ceil(-descent * scale))};
}

/// Pen positions of each glyph in pixels, kerned, and the advance of the whole run.
float Layout(const Sized& s, const std::vector<int>& cps, std::vector<float>& pens) {
    float pen = 0;
    pens.clear();
    for (size_t i = 0; i < cps.size(); ++i) {
        pens.push_back(pen);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(s.info, cps[i], &advance, &bearing);
        pen += advance * s.scale;
        // Kerning applies between neighbours, so the last glyph adds just its advance. Pens stay
        // fractional here; rounding each one would make the spacing uneven.
        if (i + 1 < cps.size()) pen += stbtt_GetCodepointKernAdvance(s.info, cps[i], cps[i + 1]) * s.scale;
    }
    return pen;
}

/// Coverage of the run, `w` x `height`, the baseline at `ascent`.
std::vector<uint8_t> Coverage(const Sized& s, const std::vector<int>& cps, int& w) {
    std::vector<float> pens;
    const float advance = Layout(s, cps, pens);
    // At least one column, so that a run without any advance still gets a valid texture.
    w = std::max(1, static_cast<int>(std::ceil(advance)));
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * s.height, 0);
    std::vector<uint8_t> glyph;
    for (size_t i = 0; i < cps.size(); ++i) {
        // The fraction of the pen goes into the glyph's rasterization and the whole part into its
        // column: a pen at 10.25 draws with shift 0.25 from column 10 + x0.
        const float shift = pens[i] - std::floor(pens[i]);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(s.info, cps[i], s.scale, s.scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // Blank glyphs such as the space have an empty box; their advance is already in the pens.
        if (gw <= 0 || gh <= 0) continue;
        glyph.assign(static_cast<size_t>(gw) * gh, 0);
        stbtt_MakeCodepointBitmapSubpixel(s.info, glyph.data(), gw, gh, gw, s.scale, s.scale, shift, 0,
                                          cps[i]);
        // The box is relative to the baseline, with y0 negative above it, so adding the ascent
        // gives a row from the top of the run.
        const int left = static_cast<int>(std::floor(pens[i])) + x0, top = s.ascent + y0;
        for (int y = 0; y < gh; ++y) {
            const int ty = top + y;
            if (ty < 0 || ty >= s.height) continue;
            for (int x = 0; x < gw; ++x) {
                const int tx = left + x;
                // Parts of a glyph that reach past the run's advance box are cut off.
                if (tx < 0 || tx >= w) continue;
                uint8_t& out = alpha[static_cast<size_t>(ty) * w + tx];
                // Boxes of neighbouring glyphs can overlap, so coverage is added and capped: 200 +
                // 100 gives 255 instead of wrapping.
                out = static_cast<uint8_t>(std::min(255, out + glyph[static_cast<size_t>(y) * gw + x]));
            }
        }
    }
    return alpha;
}

/// The coverage grown by a disc of `radius` pixels on every side: the outline's shape.
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& alpha, int w, int h, int radius, int& ow, int& oh) {
    ow = w + radius * 2;
    oh = h + radius * 2;
    std::vector<uint8_t> out(static_cast<size_t>(ow) * oh, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t a = alpha[static_cast<size_t>(y) * w + x];
            if (a == 0) continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // The extra `radius` rounds the disc out by about half a pixel. Radius 1 has
                    // the limit 2 and fills the whole 3 x 3 block; radius 2 has the limit 6, which
                    // takes in (2, 1) but not the corner (2, 2).
                    if (dx * dx + dy * dy > radius * radius + radius) continue;
                    // The output is larger by `radius` on each side, so this index stays in range
                    // without a check.
                    uint8_t& o = out[static_cast<size_t>(y + radius + dy) * ow + (x + radius + dx)];
                    // The maximum keeps soft edges soft; a sum would harden them where discs
                    // overlap.
                    o = std::max(o, a);
                }
            }
        }
    }
    return out;
}

// Colour is not part of the run's id in Get, so a run is stored white and shared by all colours.
std::unique_ptr<RasterTexture> WhiteTexture(const std::vector<uint8_t>& alpha, int w, int h) {
    std::vector<uint32_t> pixels(alpha.size());
    for (size_t i = 0; i < alpha.size(); ++i) {
        const uint32_t a = alpha[i];
        pixels[i] = a << 24 | a << 16 | a << 8 | a;  // premultiplied white
    }
    return std::make_unique<RasterTexture>(w, h, std::move(pixels));
}
}  // namespace

RasterTextCache::RasterTextCache() = default;

RasterTextCache::~RasterTextCache() = default;

// The run belongs to the cache. Its scale and fillOffset are rewritten by each Get that finds the
// same run, so use them before asking again.
const RasterTextCache::Run* RasterTextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    float scale = 1;
    const FontKey key = KeyFor(style, scale);
    // The text comes last, after a fixed number of fields, so a '|' inside it cannot make two ids
    // collide.
    std::string id = Format("{0}|{1}|{2}|", key.size, key.bold ? 1 : 0, key.outline);
    id.append(text);
    auto found = runs_.find(id);
    if (found == runs_.end()) {
        const Face* face = FaceFor(key.bold);
        if (!face) {
            // Logged once per cache, as Get would otherwise repeat it for each text drawn.
            if (!reportedMissingFont_) {
                reportedMissingFont_ = true;
                Log::Error("Text: no DejaVuSans font found in " + FontFolder() + "; text is not drawn");
            }
            return nullptr;
        }
        const Sized sized = SizeFace(*face, key.size);
        int w = 0;
        const std::vector<uint8_t> alpha = Coverage(sized, Codepoints(text), w);
        Run run;
        run.fill = WhiteTexture(alpha, w, sized.height);
        if (key.outline > 0) {
            int ow = 0, oh = 0;
            run.outline = WhiteTexture(Dilate(alpha, w, sized.height, key.outline, ow, oh), ow, oh);
        }
        ++rasterizations_;
        found = runs_.emplace(std::move(id), Entry{std::move(run), frame_}).first;
    }
    found->second.lastUsed = frame_;
    Run& run = found->second.run;
    // Set on every call, not just on a miss, because styles with different scales can share one
    // rasterized run. An outline of 2 at scale 1.05 puts the fill 2.1 pixels in.
    run.fillOffset = key.outline * scale;
    run.scale = scale;
    return &run;
}

// Uses the same layout and rounding as Get but neither rasterizes nor stores anything, so
// measuring does not keep a run alive.
Vec2 RasterTextCache::Measure(std::string_view text, const TextStyle& style) {
    float scale = 1;
    const FontKey key = KeyFor(style, scale);
    const Face* face = FaceFor(key.bold);
    if (!face) return HeadlessRenderDevice::EstimateTextSize(text, style);
    const Sized sized = SizeFace(*face, key.size);
    std::vector<float> pens;
    // Empty text has no width of its own but still gets the full line height, which
    // TextRenderer::Draw asks for.
    const float w = text.empty() ? 0 : std::ceil(Layout(sized, Codepoints(text), pens));
    return Vec2{w + key.outline * 2, static_cast<float>(sized.height + key.outline * 2)} * scale;
}

}  // namespace engine

/*
 * Turns text into white textures and keeps them for later draws. Get looks a run up by quantized
 * size, weight, outline and text, and on a miss renders it through Font and Rasterize. Measure
 * shares KeyFor and Font with Get, so layout follows the same size step and outline as the drawn
 * run. Get stamps the run it returns with frame_, which EndFrame advances and compares when it
 * evicts idle runs. Fonts are not evicted: they stay open until the destructor.
 */
#include "engine/render/RasterTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SdlTextCache.h"

namespace engine {

RasterTextCache::RasterTextCache() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(Format("Text: SDL_ttf did not start: {0}; text is not drawn", TTF_GetError()));
}

RasterTextCache::~RasterTextCache() {
    runs_.clear();
    // Fonts must be closed before TTF_Quit shuts the library down. Null entries stand for fonts
    // that could not be opened.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfReady_) TTF_Quit();
}

// A failed lookup is stored as null too, so the font search and its log lines are not repeated for
// that key.
TTF_Font* RasterTextCache::Font(const FontKey& key) {
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = nullptr;
    const std::string path = ttfReady_ ? SdlTextCache::FindFontFile(key.bold) : std::string();
    if (!path.empty()) {
        font = TTF_OpenFont(path.c_str(), key.size);
        if (!font) Log::Error(Format("Text: cannot open font '{0}': {1}", path, TTF_GetError()));
    }
    if (font) {
        // The bold look is synthesized only when the file found is not itself a bold face;
        // otherwise the glyphs would be thickened twice.
        if (key.bold && path.find("Bold") == std::string::npos) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontOutline(font, key.outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else if (!reportedMissingFont_ && ttfReady_) {
        reportedMissingFont_ = true;
        Log::Error(
            "Text: no DejaVuSans font found (install fonts-dejavu-core or set QUILL_FONT_DIR); text is not "
            "drawn");
    }
    fonts_[key] = font;
    return font;
}

const RasterTextCache::Run* RasterTextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    float scale = 1;
    const FontKey key = KeyFor(style, scale);
    // The text comes last, so a '|' inside it cannot be mistaken for a separator. Colour is left
    // out because runs are rendered white and tinted when drawn.
    std::string id = Format("{0}|{1}|{2}|", key.size, key.bold ? 1 : 0, key.outline);
    id.append(text);
    auto found = runs_.find(id);
    if (found == runs_.end()) {
        // Outline width is state of the TTF_Font, so the fill and the outline each use a font
        // entry of their own.
        TTF_Font* fill = Font({key.size, key.bold, 0});
        if (!fill) return nullptr;
        Run run;
        run.fill = Rasterize(fill, text);
        if (!run.fill) return nullptr;
        if (key.outline > 0) {
            if (TTF_Font* outline = Font(key)) run.outline = Rasterize(outline, text);
        }
        ++rasterizations_;
        found = runs_.emplace(std::move(id), Entry{std::move(run), frame_}).first;
    }
    found->second.lastUsed = frame_;
    // The same text at another size within the same step reuses the run, scaled.
    Run& run = found->second.run;
    // Both values are rewritten on each call, so a caller must use them before asking for the same
    // run at another size. With style size 25 on a step of 20, scale is 1.25, and an outline of 2
    // texture pixels shifts the fill by 2.5 screen pixels.
    run.fillOffset = key.outline * scale;
    run.scale = scale;
    return &run;
}

std::unique_ptr<RasterTexture> RasterTextCache::Rasterize(TTF_Font* font, std::string_view text) {
    const std::string utf8(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Error(Format("Text: cannot render '{0}': {1}", utf8, TTF_GetError()));
        return nullptr;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        Log::Error(Format("Text: cannot convert the run '{0}': {1}", utf8, SDL_GetError()));
        return nullptr;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // pitch is in bytes and may include padding, so the row address is computed on a byte
        // pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t p = row[x];
            const uint8_t rgba[4] = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
            pixels[static_cast<size_t>(y) * surface->w + x] = RasterTexture::Premultiply(rgba);
        }
    }
    auto texture = std::make_unique<RasterTexture>(surface->w, surface->h, std::move(pixels));
    SDL_FreeSurface(surface);
    return texture;
}

Vec2 RasterTextCache::Measure(std::string_view text, const TextStyle& style) {
    float scale = 1;
    const FontKey key = KeyFor(style, scale);
    // The plain font is measured and the outline added on both sides: a 50 x 20 text with outline
    // 2 and scale 1.25 gives 67.5 x 30. Empty text still gets the line height.
    TTF_Font* font = Font({key.size, key.bold, 0});
    if (!font) return HeadlessRenderDevice::EstimateTextSize(text, style);
    int w = 0;
    const int h = TTF_FontHeight(font);
    if (!text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, nullptr);
    return Vec2{static_cast<float>(w + key.outline * 2), static_cast<float>(h + key.outline * 2)} * scale;
}

}  // namespace engine

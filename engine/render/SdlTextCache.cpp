/*
 * Draws text by turning each run into white textures once and handing them out again on later
 * frames. A style is first reduced to a font key plus a scale; the key picks an open font and,
 * joined to the text, the cached run. Get stamps a run with the current frame number, and EndFrame
 * advances that number and now and then frees runs whose stamp is old. SDL_ttf and the renderer
 * must both stay alive until the destructor has finished.
 */
#include "engine/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/TextSizeSteps.h"

namespace engine {

namespace {
using text_steps::kEvictEvery;
using text_steps::kMaxIdleFrames;
using text_steps::QuantizeSize;

bool FileExists(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}
}  // namespace

// The loop over names is the outer one, so the wanted weight in a later folder wins over the other
// weight in an earlier folder.
std::string SdlTextCache::FindFontFile(bool bold) {
    const char* regular = "DejaVuSans.ttf";
    const char* heavy = "DejaVuSans-Bold.ttf";
    // QUILL_FONT_DIR, when set, is the only place looked at, so a packaged build (or a test) can
    // pin the face; otherwise a fonts folder beside the program, then the system's DejaVu folder.
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("QUILL_FONT_DIR")) {
        folders.push_back(std::string(dir) + "/");
    } else {
        // SDL's base path already ends in a separator, and the caller has to free it.
        if (char* base = SDL_GetBasePath()) {
            folders.push_back(std::string(base) + "fonts/");
            SDL_free(base);
        }
        folders.push_back("/usr/share/fonts/truetype/dejavu/");
    }
    for (const char* name : bold ? std::vector<const char*>{heavy, regular} : std::vector<const char*>{regular, heavy}) {
        for (const std::string& folder : folders) {
            if (FileExists(folder + name)) return folder + name;
        }
    }
    return {};
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) Log::Error(Format("Text: SDL_ttf did not start: {0}; text is not drawn", TTF_GetError()));
}

// Fonts must be closed before TTF_Quit, which is called only if TTF_Init succeeded.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : runs_) Release(entry.run);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfReady_) TTF_Quit();
}

// The outline is converted to texture pixels, because the run is scaled when drawn. If size 36
// fell on step 32, scale would be 1.125 and an outline of 3 would become lround(2.67) = 3. A thin
// outline is kept at 1 or more so that it does not vanish.
SdlTextCache::FontKey SdlTextCache::KeyFor(const TextStyle& style, float& scale) const {
    const int size = QuantizeSize(style.size);
    scale = style.size / size;
    const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline / scale))) : 0;
    return {size, style.bold, outline};
}

// A failed lookup is stored as null as well, so the folders are not searched again for that key.
TTF_Font* SdlTextCache::Font(const FontKey& key) {
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = nullptr;
    const std::string path = ttfReady_ ? FindFontFile(key.bold) : std::string();
    if (!path.empty()) {
        font = TTF_OpenFont(path.c_str(), key.size);
        if (!font) Log::Error(Format("Text: cannot open font '{0}': {1}", path, TTF_GetError()));
    }
    if (font) {
        // A bold key whose path lacks "Bold" gets SDL_ttf's synthetic weight instead.
        if (key.bold && path.find("Bold") == std::string::npos) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        // The outline is state of the font handle, which is why it is part of the key: fill and
        // outline need separate handles.
        TTF_SetFontOutline(font, key.outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else if (!reportedMissingFont_ && ttfReady_) {
        reportedMissingFont_ = true;
        Log::Error("Text: no DejaVuSans font found (install fonts-dejavu-core or set QUILL_FONT_DIR); text is not drawn");
    }
    fonts_[key] = font;
    return font;
}

// The pointer stays valid until EndFrame evicts the run, but a later call for the same key and
// text rewrites its size and scale. A failed rasterization is not stored, so the next call tries
// again.
const SdlTextCache::Run* SdlTextCache::Get(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    float scale = 1;
    const FontKey key = KeyFor(style, scale);
    std::string id = Format("{0}|{1}|{2}|", key.size, key.bold ? 1 : 0, key.outline);
    // The text goes last, after three numeric fields, so a "|" inside it cannot make two different
    // runs share an id.
    id.append(text);
    auto found = runs_.find(id);
    if (found == runs_.end()) {
        Run run;
        if (!Rasterize(text, key, scale, run)) return nullptr;
        found = runs_.emplace(std::move(id), Entry{run, frame_}).first;
    }
    found->second.lastUsed = frame_;
    // The same text drawn at another size within the same step reuses the texture, scaled.
    Run& run = found->second.run;
    int w = 0, h = 0;
    // The outline texture is the larger of the two, so it gives the full size when there is one.
    SDL_QueryTexture(run.outline ? run.outline : run.fill, nullptr, nullptr, &w, &h);
    run.size = Vec2{static_cast<float>(w), static_cast<float>(h)} * scale;
    run.fillOffset = key.outline * scale;
    run.scale = scale;
    return &run;
}

// Without a fill the run fails, while a missing outline is tolerated.
bool SdlTextCache::Rasterize(std::string_view text, const FontKey& key, float scale, Run& run) {
    TTF_Font* fill = Font({key.size, key.bold, 0});
    if (!fill) return false;
    run.fill = Rasterize(fill, text);
    if (key.outline > 0) {
        if (TTF_Font* outline = Font(key)) run.outline = Rasterize(outline, text);
    }
    if (!run.fill) {
        // The outline may have been made even though the fill failed, so it is freed here.
        Release(run);
        return false;
    }
    run.fillOffset = key.outline * scale;
    ++rasterizations_;
    return true;
}

SDL_Texture* SdlTextCache::Rasterize(TTF_Font* font, std::string_view text) {
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string utf8(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(Format("Text: cannot render '{0}': {1}", utf8, TTF_GetError()));
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error(Format("Text: cannot make a texture for '{0}': {1}", utf8, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Works from font metrics alone, without making a texture. The outline is added on both sides: 100
// by 20 with outline 2 at scale 1.5 gives 156 by 36. Empty text still has the font's height.
Vec2 SdlTextCache::Measure(std::string_view text, const TextStyle& style) {
    float scale = 1;
    const FontKey key = KeyFor(style, scale);
    TTF_Font* font = Font({key.size, key.bold, 0});
    if (!font) return HeadlessRenderDevice::EstimateTextSize(text, style);
    int w = 0;
    const int h = TTF_FontHeight(font);
    if (!text.empty()) TTF_SizeUTF8(font, std::string(text).c_str(), &w, nullptr);
    return Vec2{static_cast<float>(w + key.outline * 2), static_cast<float>(h + key.outline * 2)} * scale;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    // Sweeping only on multiples of kEvictEvery keeps most frames cheap, so a run can outlast
    // kMaxIdleFrames by part of that interval.
    if (frame_ % kEvictEvery != 0) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed > kMaxIdleFrames) {
            Release(it->second.run);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextCache::Release(Run& run) {
    if (run.fill) SDL_DestroyTexture(run.fill);
    if (run.outline) SDL_DestroyTexture(run.outline);
    // Clearing the pointers makes a second release harmless.
    run = Run{};
}

}  // namespace engine

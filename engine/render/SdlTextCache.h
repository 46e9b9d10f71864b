#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Rendered text runs for SdlRenderDevice: each distinct (text, size, weight, outline) is
/// rasterized once with SDL2_ttf into white textures that draws tint, and dropped after it has
/// not been drawn for a while. Sizes are rounded to a few steps and the texture scaled, so a
/// zooming camera does not rasterize every frame. Without a font file, text is measured by
/// estimate and not drawn (one logged error).
class SdlTextCache {
public:
    /// A rendered run. Textures are owned by the cache and live until evicted.
    struct Run {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        /// Size on screen in pixels, outline included.
        Vec2 size;
        /// Offset of the fill from the outline's corner, in screen pixels.
        float fillOffset = 0;
        /// Screen pixels per texture pixel.
        float scale = 1;
    };

    /// `renderer` is not owned and must outlive the cache.
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// The run for `text` in `style`, rasterized on first use; nullptr for empty text or no font.
    const Run* Get(std::string_view text, const TextStyle& style);
    Vec2 Measure(std::string_view text, const TextStyle& style);
    /// Ages the cache by one frame and drops runs unused for a while.
    void EndFrame();

    int CachedRuns() const { return static_cast<int>(runs_.size()); }
    /// Number of rasterizations so far (misses), to check that repeated draws hit the cache.
    int Rasterizations() const { return rasterizations_; }

    /// The font file for the text face (DejaVuSans, or DejaVuSans-Bold for `bold`, each standing
    /// in for the other): from the folder QUILL_FONT_DIR names when it is set, else from "fonts"
    /// beside the program or the system's DejaVu folder. Empty when none is there.
    static std::string FindFontFile(bool bold);

private:
    struct Entry {
        Run run;
        uint64_t lastUsed = 0;
    };
    struct FontKey {
        int size;
        bool bold;
        int outline;
        auto operator<=>(const FontKey&) const = default;
    };

    FontKey KeyFor(const TextStyle& style, float& scale) const;
    TTF_Font* Font(const FontKey& key);
    SDL_Texture* Rasterize(TTF_Font* font, std::string_view text);
    bool Rasterize(std::string_view text, const FontKey& key, float scale, Run& run);
    void Release(Run& run);

    SDL_Renderer* renderer_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> runs_;
    uint64_t frame_ = 0;
    int rasterizations_ = 0;
    bool ttfReady_ = false;
    bool reportedMissingFont_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/RasterTexture.h"
#include "engine/render/RenderDevice.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Rendered text runs for RasterRenderDevice, sized and keyed like SdlTextCache so that both
/// devices lay text out alike: each distinct (text, size step, weight, outline) is rasterized
/// once with SDL2_ttf into white textures that draws tint, and dropped after it has not been
/// drawn for a while. Without a font file, text is measured by estimate and not drawn (one
/// logged error).
class RasterTextCache {
  public:
    /// A rendered run; the textures are owned by the cache and live until evicted.
    struct Run {
        std::unique_ptr<RasterTexture> fill;
        std::unique_ptr<RasterTexture> outline;
        /// Offset of the fill from the outline's corner, in screen pixels.
        float fillOffset = 0;
        /// Screen pixels per texture pixel.
        float scale = 1;
    };

    RasterTextCache();
    ~RasterTextCache();
    RasterTextCache(const RasterTextCache&) = delete;
    RasterTextCache& operator=(const RasterTextCache&) = delete;

    /// The run for `text` in `style`, rasterized on first use; nullptr for empty text or no font.
    const Run* Get(std::string_view text, const TextStyle& style);
    /// Width and line height in screen pixels.
    Vec2 Measure(std::string_view text, const TextStyle& style);
    /// Ages the cache by one frame and drops runs unused for a while; call only when no recorded
    /// draw still refers to a run's textures.
    void EndFrame();

    int CachedRuns() const { return static_cast<int>(runs_.size()); }
    /// Number of rasterizations so far (misses).
    int Rasterizations() const { return rasterizations_; }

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
    std::unique_ptr<RasterTexture> Rasterize(TTF_Font* font, std::string_view text);

    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> runs_;
    uint64_t frame_ = 0;
    int rasterizations_ = 0;
    bool ttfReady_ = false;
    bool reportedMissingFont_ = false;
};

}  // namespace engine

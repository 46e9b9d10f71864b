// The parts of RasterTextCache that do not depend on the font library (SDL_ttf on the desktop,
// stb_truetype in the browser): the run key and the ageing of cached runs.
#include <algorithm>
#include <cmath>

#include "engine/render/RasterTextCache.h"
#include "engine/render/TextSizeSteps.h"

namespace engine {

RasterTextCache::FontKey RasterTextCache::KeyFor(const TextStyle& style, float& scale) const {
    const int size = text_steps::QuantizeSize(style.size);
    scale = style.size / size;
    const int outline =
        style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline / scale))) : 0;
    return {size, style.bold, outline};
}

void RasterTextCache::EndFrame() {
    ++frame_;
    if (frame_ % text_steps::kEvictEvery != 0) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed > text_steps::kMaxIdleFrames) {
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

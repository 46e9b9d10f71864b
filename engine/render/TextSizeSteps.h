#pragma once

#include <cmath>
#include <cstdint>

namespace engine::text_steps {

/// Rasterized runs not drawn for this many frames are freed ...
inline constexpr uint64_t kMaxIdleFrames = 120;
/// ... checked every this many frames. Every text cache ages its runs alike, so that all devices
/// keep the same text around.
inline constexpr uint64_t kEvictEvery = 60;

/// The pixel size a font is rasterized at for `size`: exact up to 16 px, then coarser steps
/// (about 6 % apart at most). Shared by every text cache, so that all devices measure text alike.
inline int QuantizeSize(float size) {
    const int px = static_cast<int>(std::lround(size));
    if (px <= 16) return px < 1 ? 1 : px;
    const int step = px <= 32 ? 2 : px <= 64 ? 4 : 8;
    return (px + step / 2) / step * step;
}

}  // namespace engine::text_steps

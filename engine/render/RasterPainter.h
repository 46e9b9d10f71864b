#pragma once

#include <cstdint>

#include "engine/render/RasterDrawList.h"

namespace engine {

/// Paints recorded draws onto one band of rows of a premultiplied 0xAARRGGBB target: the pixel
/// loops of RasterRenderDevice. Sprites walk their texture's runs, skipping transparent ones,
/// copying opaque ones and blending the rest (source over, premultiplied). Each pixel is
/// computed from its own coordinates, so bands can be painted in any order on any thread.
class RasterPainter {
  public:
    /// `target` holds rows of `width` pixels; only rows [rowBegin, rowEnd) are written.
    RasterPainter(uint32_t* target, int width, int rowBegin, int rowEnd);

    void Clear(uint32_t color) const;
    void Paint(const RasterDrawList::Sprite& sprite) const;
    void Paint(const RasterDrawList::Rotated& sprite) const;
    void Paint(const RasterDrawList::FilledRect& rect) const;
    void Paint(const RasterDrawList::Triangle& triangle) const;

  private:
    uint32_t* Row(int y) const { return target_ + static_cast<size_t>(y) * width_; }

    uint32_t* target_;
    int width_;
    int rowBegin_;
    int rowEnd_;
};

}  // namespace engine

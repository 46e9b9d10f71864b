#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// An integer rectangle in pixels; `x`, `y` is the top-left corner (rows grow downwards).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
};

/// A straight-alpha RGBA image, 8 bits per channel, rows top to bottom, bytes R, G, B, A.
/// Used for the procedural atlas, for pixels read back from a render device and for screenshots.
class Image {
public:
    Image() = default;
    /// A `width` x `height` image filled with `fill`.
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    uint8_t* Data() { return pixels_.data(); }
    const uint8_t* Data() const { return pixels_.data(); }
    /// Bytes per row (always 4 x width).
    int Pitch() const { return width_ * 4; }

    /// The four bytes of pixel (x, y); asserts that it lies inside.
    uint8_t* At(int x, int y);
    const uint8_t* At(int x, int y) const;
    Color ColorAt(int x, int y) const;

    /// Copies `source` with its top-left corner at (x, y), clipped to this image.
    void Blit(const Image& source, int x, int y);
    /// The pixels of `region` (clipped) as a new image.
    Image Crop(PixelRect region) const;

    /// A 64-bit FNV-1a hash of size and pixels: equal images hash equal, for determinism checks.
    uint64_t Hash() const;
    bool operator==(const Image& other) const;

    /// Writes a PNG file; false (and a logged error) when it cannot.
    bool SavePng(const std::string& path) const;
    /// Reads a PNG (or any format SDL_image knows); empty and a logged error when it cannot.
    static std::optional<Image> LoadPng(const std::string& path);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine

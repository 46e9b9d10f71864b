/*
 * Keeps pixels in one packed byte buffer and builds copying, comparing and PNG transfer on it. At
 * turns a position into a byte offset; Blit, Crop and LoadPng use it to find the start of a row
 * and then copy the row whole. SavePng and LoadPng pass through SDL surfaces, and on failure log
 * the reason and return false or nothing.
 */
#include "engine/render/Image.h"

#if !defined(__EMSCRIPTEN__)
#include <SDL.h>
#include <SDL_image.h>
#endif

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

// Negative sides count as 0 for the buffer, which would otherwise get a huge size once cast to
// size_t. The members keep the values as given, and Empty reports such an image as empty.
Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4) {
    const uint8_t bytes[4] = {Color::ToByte(fill.r), Color::ToByte(fill.g), Color::ToByte(fill.b),
                              Color::ToByte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], bytes, 4);
}

uint8_t* Image::At(int x, int y) {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    // The cast comes before the multiplication so that the offset is computed in size_t and cannot
    // overflow int on a large image.
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
}

const uint8_t* Image::At(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
}

Color Image::ColorAt(int x, int y) const {
    const uint8_t* p = At(x, y);
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::Blit(const Image& source, int x, int y) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + source.width_, width_), y1 = std::min(y + source.height_, height_);
    for (int row = y0; row < y1; ++row) {
        // Subtracting x and y turns a target position back into a source one: with x = -2, target
        // column 0 takes source column 2.
        std::memcpy(At(x0, row), source.At(x0 - x, row - y), static_cast<size_t>(x1 - x0) * 4);
    }
}

Image Image::Crop(PixelRect region) const {
    const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
    const int x1 = std::min(region.x + region.width, width_), y1 = std::min(region.y + region.height, height_);
    // Without overlap there is nothing to copy, and the lengths below would not be positive.
    if (x1 <= x0 || y1 <= y0) return {};
    Image out(x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row) {
        std::memcpy(out.At(0, row - y0), At(x0, row), static_cast<size_t>(x1 - x0) * 4);
    }
    return out;
}

uint64_t Image::Hash() const {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    // The size goes in first, low byte first, so a 2 x 8 and a 4 x 4 image with the same bytes
    // feed the hash different input.
    for (int shift = 0; shift < 32; shift += 8) {
        mix(static_cast<uint8_t>(width_ >> shift));
        mix(static_cast<uint8_t>(height_ >> shift));
    }
    for (uint8_t byte : pixels_) mix(byte);
    return hash;
}

bool Image::operator==(const Image& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

// The browser build reads and writes PNGs without SDL_image: web/ImagePng.cpp.
#if !defined(__EMSCRIPTEN__)
bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error(Format("Image: cannot save an empty image to '{0}'", path));
        return false;
    }
    // The surface borrows pixels_ instead of copying it, so it must be freed while this image
    // still exists. The const_cast is there because SDL takes a mutable pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(Format("Image: cannot wrap pixels for '{0}': {1}", path, SDL_GetError()));
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error(Format("Image: cannot write '{0}': {1}", path, IMG_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error(Format("Image: cannot read '{0}': {1}", path, IMG_GetError()));
        return std::nullopt;
    }
    // Conversion makes a second surface in this class's byte order, so the loaded one can go at
    // once, even if converting failed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(Format("Image: cannot convert '{0}': {1}", path, SDL_GetError()));
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    // A surface row may be padded beyond 4 x width, while rows here are packed, so each is copied
    // by its own pitch.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.At(0, row), static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}
#endif

}  // namespace engine

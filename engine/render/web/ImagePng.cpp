// PNG files in the browser build, which has no SDL_image: stb's reader and writer (Debian's
// libstb-dev, header-only) give the same straight-alpha RGBA bytes.
#include "engine/render/Image.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error(Format("Image: cannot save an empty image to '{0}'", path));
        return false;
    }
    const bool ok = stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), Pitch()) != 0;
    if (!ok) Log::Error(Format("Image: cannot write '{0}'", path));
    return ok;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* loaded = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!loaded) {
        Log::Error(Format("Image: cannot read '{0}': {1}", path, stbi_failure_reason()));
        return std::nullopt;
    }
    Image image(w, h);
    std::memcpy(image.Data(), loaded, static_cast<size_t>(w) * h * 4);
    stbi_image_free(loaded);
    return image;
}

}  // namespace engine

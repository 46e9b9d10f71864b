#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The game's pictures, painted by code at start-up into one RGBA image so that the game needs
/// no art files. Sprites are found by name; the same resolution always gives the same pixels.
class SpriteAtlas {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// Lays out every sprite at `pixelsPerUnit` atlas pixels per world unit.
    explicit SpriteAtlas(float pixelsPerUnit = kDefaultPixelsPerUnit);

    /// The atlas every system shares, painted on first use at the default resolution; it lives
    /// for the program run.
    static const SpriteAtlas& Default();
    /// Every sprite name, in table order; a sprite's id is its index here.
    static const std::vector<std::string_view>& Names();

    /// The sprite called `name`; none (and one logged warning per name) when there is no such sprite.
    Sprite Find(std::string_view name) const;
    /// The id of `name`, or -1 without logging.
    static int IdOf(std::string_view name);
    /// The id of `name`, or -1 and one logged warning per unknown name in the program run.
    /// Needs no painted atlas, so components can resolve names before anything is drawn.
    static int Resolve(std::string_view name);
    /// The sprite with `id`; none when `id` is out of range.
    const Sprite& Get(int id) const;
    int Count() const { return static_cast<int>(sprites_.size()); }

    /// The painted atlas image; painting happens on the first call, so systems that only need
    /// names and regions (the headless game) never pay for it.
    const Image& Pixels() const;
    /// Width and height of the atlas image in pixels.
    Vec2 PixelSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    /// The atlas as a texture of `device`, uploaded on the first call for that device (painted
    /// only if the device draws pixels). The device owns the texture.
    TextureId Texture(RenderDevice& device) const;

private:
    void Pack();
    void Paint() const;

    float pixelsPerUnit_;
    int width_ = 0;
    int height_ = 0;
    mutable Image pixels_;
    std::vector<Sprite> sprites_;
    mutable std::vector<std::pair<uint64_t, TextureId>> textures_;
};

}  // namespace engine

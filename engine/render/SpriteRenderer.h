#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Renderer.h"

namespace engine {

struct SpriteDraw;

/// Draws one atlas sprite at its entity: pivot on the entity's position, turned by its z rotation,
/// sized by the sprite's pixels per unit times the entity's scale (a negative scale mirrors).
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    /// Shows the sprite called `sprite` (see SetSprite).
    explicit SpriteRenderer(std::string_view sprite) { SetSprite(sprite); }

    /// Shows the atlas sprite called `name`; an unknown name shows nothing (logged once per name),
    /// an empty one clears the sprite.
    void SetSprite(std::string_view name);
    /// Shows the sprite with atlas id `id`; -1 shows nothing.
    void SetSpriteId(int id);
    int SpriteId() const { return spriteId_; }
    /// The sprite's name, or empty when there is none.
    std::string_view SpriteName() const;
    bool HasSprite() const { return spriteId_ >= 0; }

    /// Multiplies the sprite's colour and alpha.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    /// 0 draws normally, 1 draws the silhouette white (the hit flash).
    float WhiteFlash() const { return flash_; }
    void SetWhiteFlash(float amount) { flash_ = amount < 0 ? 0 : amount > 1 ? 1 : amount; }
    /// Draw size in world units before the entity's scale; empty uses the sprite's own size.
    std::optional<Vec2> Size() const { return size_; }
    void SetSize(std::optional<Vec2> size) { size_ = size; }

    void Draw(const RenderContext& context) override;
    /// The device draw for this frame, or empty when it shows nothing or lies off screen.
    std::optional<SpriteDraw> MakeDraw(const RenderContext& context) const;

private:
    int spriteId_ = -1;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    float flash_ = 0;
    std::optional<Vec2> size_;
};

}  // namespace engine

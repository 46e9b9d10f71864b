#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) {
    spriteId_ = name.empty() ? -1 : SpriteAtlas::Resolve(name);
}

void SpriteRenderer::SetSpriteId(int id) {
    spriteId_ = id >= 0 && id < static_cast<int>(SpriteAtlas::Names().size()) ? id : -1;
}

std::string_view SpriteRenderer::SpriteName() const {
    return spriteId_ >= 0 ? SpriteAtlas::Names()[spriteId_] : std::string_view();
}

void SpriteRenderer::Draw(const RenderContext& context) {
    if (const std::optional<SpriteDraw> draw = MakeDraw(context)) context.device.DrawSprite(*draw);
}

std::optional<SpriteDraw> SpriteRenderer::MakeDraw(const RenderContext& context) const {
    const Sprite& sprite = context.atlas.Get(spriteId_);
    if (!sprite.Valid() || color_.a <= 0) return std::nullopt;
    const Transform::Pose pose = GetTransform().WorldPose();
    const Vec3 scale = pose.scale;
    const Vec2 worldSize = size_ ? *size_ : sprite.WorldSize();
    const float ppu = context.camera.PixelsPerUnit();
    const Vec2 px{worldSize.x * std::abs(scale.x) * ppu, worldSize.y * std::abs(scale.y) * ppu};
    if (px.x <= 0 || px.y <= 0) return std::nullopt;

    SpriteDraw draw;
    draw.texture = context.atlasTexture;
    draw.source = sprite.region;
    draw.flipX = flipX_ != (scale.x < 0);
    draw.flipY = flipY_ != (scale.y < 0);
    // A mirrored sprite turns about the same pivot, so the pivot mirrors with it.
    const float pivotX = draw.flipX ? 1 - sprite.pivot.x : sprite.pivot.x;
    const float pivotY = draw.flipY ? sprite.pivot.y : 1 - sprite.pivot.y;  // from the top, screen y down
    draw.pivot = {pivotX * px.x, pivotY * px.y};
    const Vec2 anchor = context.camera.WorldToScreen(pose.position.xy(), context.cameraPosition);
    draw.dest = {anchor.x - draw.pivot.x, anchor.y - draw.pivot.y, px.x, px.y};
    // World rotation is counter-clockwise with y up; on screen that is clockwise-negative.
    draw.rotation = -pose.rotation.ZDegrees();
    draw.color = color_;
    draw.flash = flash_;

    // Cull with a circle around the pivot that holds the sprite at any rotation.
    const float reach = std::sqrt(px.x * px.x + px.y * px.y);
    const Vec2 screen = context.camera.ScreenSize();
    if (anchor.x + reach < 0 || anchor.y + reach < 0 || anchor.x - reach > screen.x ||
        anchor.y - reach > screen.y) {
        return std::nullopt;
    }
    return draw;
}

}  // namespace engine

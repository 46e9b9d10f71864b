/*
 * Remembers where its entity has been and paints those points as shrinking, fading dots.
 * LateUpdate ages the points, drops the expired ones and, while emitting, appends new ones; Draw
 * reads the list without changing it.
 */
#include "game/factory/ProductTrail.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"

namespace quill {

namespace {
/// World units the item must move before a new point is recorded.
constexpr float kMinSpacing = 0.05f;
}  // namespace

void ProductTrail::LateUpdate() {
    const float dt = GetTime().DeltaTime();
    // Ageing comes before the emitting test, so a trail that is switched off fades out instead of
    // freezing.
    for (Point& p : points_) p.age += dt;
    points_.erase(
        std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age >= Time_; }),
        points_.end());
    if (!emitting_) return;
    const engine::Vec3 here = GetTransform().Position();
    // Spacing is measured from the newest point, so a resting item does not pile up dots.
    if (points_.empty() || engine::Vec3::Distance(points_.back().position, here) >= kMinSpacing) {
        points_.push_back({here, 0});
    }
}

void ProductTrail::Draw(const engine::RenderContext& context) {
    static const int dot = engine::SpriteAtlas::IdOf("White_Circle");
    const engine::Sprite& sprite = context.atlas.Get(dot);
    if (!sprite.Valid() || points_.empty()) return;
    const float ppu = context.camera.PixelsPerUnit();
    for (const Point& p : points_) {
        // Falls from 1 to 0: at age 0.1 of 0.25 it is 0.6, which makes a 0.12 dot 0.072 units wide
        // with alpha 0.36.
        const float life = 1 - p.age / Time_;
        const float size = Width_ * life * ppu;
        if (size <= 0) continue;
        engine::SpriteDraw draw;
        draw.texture = context.atlasTexture;
        draw.source = sprite.region;
        const engine::Vec2 at = context.camera.WorldToScreen(p.position.xy());
        draw.dest = {at.x - size / 2, at.y - size / 2, size, size};
        draw.pivot = {size / 2, size / 2};
        draw.color = engine::Color(1, 1, 1, 0.6f * life);
        context.device.DrawSprite(draw);
    }
}

}  // namespace quill

/*
 * Converts between world units and screen pixels around the entity's position, and keeps the
 * camera registered with the render system only between enable and disable.
 */
#include "engine/render/Camera2D.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vec2 Camera2D::Position() const {
    return GetTransform().Position().xy();
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    return WorldToScreen(world, Position());
}

Vec2 Camera2D::WorldToScreen(Vec2 world, Vec2 cameraPosition) const {
    const Vec2 d = (world - cameraPosition) * PixelsPerUnit();
    // Screen y grows downward, so the y offset is subtracted: at the default 1280 x 720 and size 5
    // (72 pixels per unit), a point one unit right of and above the camera lands at (712, 288).
    return {screenSize_.x / 2 + d.x, screenSize_.y / 2 - d.y};
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return Position() + Vec2{(screen.x - screenSize_.x / 2) / ppu, (screenSize_.y / 2 - screen.y) / ppu};
}

Rect Camera2D::ViewRect() const {
    const float halfHeight = orthographicSize_;
    const float halfWidth = halfHeight * screenSize_.x / screenSize_.y;
    const Vec2 p = Position();
    return {p.x - halfWidth, p.y - halfHeight, halfWidth * 2, halfHeight * 2};
}

void Camera2D::OnEnable() {
    GetWorld().Service<RenderSystem>().AddCamera(*this);
}

void Camera2D::OnDisable() {
    GetWorld().Service<RenderSystem>().RemoveCamera(*this);
}

}  // namespace engine

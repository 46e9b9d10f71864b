#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

/// An orthographic camera looking down at the world from its entity's position (rotation is
/// ignored). World y points up, screen y down. The render system draws through the first
/// enabled camera and tells it the device's size each frame.
class Camera2D : public Component {
  public:
    /// Half the view height in world units (default 5).
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
    /// Size of the screen or target in pixels (default 1280 x 720).
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    /// The colour the frame is cleared to.
    Color Background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }

    /// The camera's centre in world units: its entity's world position.
    Vec2 Position() const;
    /// Screen pixels per world unit.
    float PixelsPerUnit() const { return screenSize_.y / (2 * orthographicSize_); }
    Vec2 WorldToScreen(Vec2 world) const;
    /// The same, with the camera's world position already known (`Position()`).
    Vec2 WorldToScreen(Vec2 world, Vec2 cameraPosition) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// The world rectangle the camera sees.
    Rect ViewRect() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5;
    Vec2 screenSize_{1280, 720};
    Color background_ = Color::FromBytes(0x7E, 0xC8, 0x5A);
};

}  // namespace engine

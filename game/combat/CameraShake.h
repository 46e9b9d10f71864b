#pragma once

#include <cstdint>

#include "engine/core/Vec3.h"
#include "game/core/SingletonComponent.h"

namespace quill {

/// Shakes the camera on hits (`CameraShake::Instance()->Shake(0.075f, 0.1f)`): for `duration`
/// seconds of frame time its local position jumps each frame to a random point up to `strength`
/// world units from where it was, then it goes back there. Lives on the camera entity, under the
/// rig that follows the chef, so the shake adds to the following.
class CameraShake : public SingletonComponent<CameraShake> {
  public:
    /// The local position before the current shake.
    engine::Vec3 originalPos() const { return originalPos_; }
    bool IsShaking() const { return shaking_; }

    /// Stops a shake in progress (back to its start) and starts a new one. Seconds of game time;
    /// world units.
    void Shake(float duration, float strength);

    void Update() override;
    void OnDisable() override;

  private:
    /// One frame of the shake: a fresh offset, or the end.
    void Step();
    void Stop();

    engine::Vec3 originalPos_;
    float duration_ = 0;
    float strength_ = 0;
    float elapsed_ = 0;
    bool shaking_ = false;
    uint64_t steppedFrame_ = 0;
};

}  // namespace quill

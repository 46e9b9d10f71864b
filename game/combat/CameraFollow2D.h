#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace engine {
class Camera2D;
class Entity;
}  // namespace engine

namespace quill {

/// The camera rig: it snaps to the chef every frame after movement and zooms a little out while
/// the chef moves. Each level opens with a one-second zoom-in from `MaxIsomatricSize_` to
/// `MinIsometricSize_`, paced by the level's physics-step list; while it runs the level's
/// `OnStartPhase_` is set, so the chef takes no input. At its end the tutorial starts (or, for a
/// player who has finished it, the interface is shown), "LEVEL_START" is reported and the menu
/// music starts.
///
/// Sizes are the camera's orthographic size: half the view height, in world units. Lives on the
/// rig entity; the camera may be on the rig or on a child of it (where `CameraShake` moves it).
/// `OnLock_` (class-wide) stops the following while the tutorial, the task panel or an unlock
/// pad moves the camera itself.
class CameraFollow2D : public engine::Component {
  public:
    // --- Scene ---------------------------------------------------------------------------
    /// The camera whose size is zoomed. Not owned.
    engine::Camera2D* MainCam_ = nullptr;
    /// Resting size.
    float MinIsometricSize_ = 6.42f;
    /// Size while the chef moves.
    float MotionIsometricSize_ = 7;
    /// Size at the start of a level.
    float MaxIsomatricSize_ = 9;
    /// The chef. Not owned; the camera does nothing while it is empty.
    engine::Entity* target = nullptr;
    /// World units added to the target's x and y.
    engine::Vec3 offset;

    // --- Class-wide state --------------------------------------------------------------------
    /// While true the camera does not follow (others move it).
    static inline bool OnLock_ = false;

    /// Zoom speed toward the goal size: the fraction per second of frame time.
    static constexpr float kZoomRate = 3;
    /// Seconds of physics steps the opening zoom takes.
    static constexpr float kOpeningSeconds = 1;

    // --- Properties ----------------------------------------------------------------------
    /// Seconds (physics steps) spent in the opening phase so far.
    float TimeCount() const { return TimeCount_; }
    /// `MaxIsomatricSize_` - `MinIsometricSize_`, set when the opening starts.
    float IsoOffset() const { return IsoOffset_; }

    // --- Operations ----------------------------------------------------------------------
    /// Starts the opening zoom (called when the component starts).
    void StartIso();
    /// One physics step of the opening zoom; on the level's physics-step list while it runs.
    void StartIsometricPhase();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void ResetClassState() { OnLock_ = false; }

  private:
    void EndOpening();
    void SetSize(float size);
    float Size() const;

    float TimeCount_ = 0;
    float IsoOffset_ = 0;
    bool opening_ = false;
};

}  // namespace quill

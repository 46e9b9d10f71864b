#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"

namespace engine {

class Entity;
class Transform;

/// Plays the states of an `AnimatorController` on its entity: procedural motion of the entity's
/// visual and events at key times.
///
/// The visual is the child entity named "Visual" (found on first use) unless `SetVisual` names
/// another transform. Its local position, rotation and scale when it is bound are its rest pose;
/// clips move it relative to that pose, and only on the channels some state of the controller
/// animates, so the rest stays free for tweens and game code.
///
/// State changes (`Play`, `CrossFade`, triggers) take effect at once: the queries report the new
/// state and the visual shows its first pose immediately. Time advances in the animator's
/// LateUpdate (frame stage 5), on game time unless `SetUnscaledTime`: after every Update and after
/// the sequences and tweens of stage 4, so a state chosen anywhere earlier in the frame plays from
/// this frame and the drawn pose is this frame's.
///
/// Events of the current state call `OnAnimationEvent(name)` on every live component of the
/// entity, in component order, once per pass of the clip when its time crosses the event (an event
/// at the state's start time fires too); a long frame fires every event it jumps over, in time
/// order, every loop. The outgoing state of a cross-fade fires none. A handler may change the state:
/// the rest of the old state's events in that frame are then dropped.
///
/// Like the usual engines, an animator that stops running (disabled, or its entity deactivated)
/// starts its default state afresh when it runs again, unless `SetKeepStateOnDisable(true)`.
class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Replaces the controller (shared, read-only) and enters its default state at its start.
    /// Channels only the old controller animated go back to their rest values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    /// The transform to move instead of the "Visual" child; nullptr: move none. Its present local
    /// pose becomes the rest pose (also when it is the one already bound); a previous, different
    /// visual goes back to its rest pose. Not owned; once its entity is destroyed nothing moves.
    void SetVisual(Transform* visual);
    /// The bound visual, or nullptr.
    Transform* Visual() const;

    /// Enters `state` at once, from its start (restarting it if it is current).
    void Play(std::string_view state) { Play(state, 0.0f); }
    /// Enters `state` at once at `normalizedTime` (0 = start, 1 = one pass of the clip).
    void Play(std::string_view state, float normalizedTime);
    /// Enters `state` from its start (plus `normalizedTimeOffset`), blending from the present pose over
    /// `normalizedDuration` times the target state's length. Onto the current state it restarts it
    /// with a blend from where it was. A blend of 0 is `Play`.
    void CrossFade(std::string_view state, float normalizedDuration, float normalizedTimeOffset = 0.0f);
    /// As `CrossFade`, with the blend in seconds of game time.
    void CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedTimeOffset = 0.0f);

    /// Sets a trigger that the controller's transitions wait for. It stays set until a transition
    /// from the current state takes it (at once if one can, else at a later frame) or until
    /// `ResetTrigger`. A trigger no transition uses is logged and ignored.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    bool HasState(std::string_view state) const;
    /// Empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return !state.empty() && CurrentStateName() == state; }
    /// Seconds of game time one pass of the current state takes at its own speed (animator speed
    /// not included); 0 without a controller.
    float CurrentStateLength() const;
    /// Passes of the current clip played since the state began: grows past 1 on looping states,
    /// holds at 1 once a non-looping state has ended.
    float NormalizedTime() const;
    /// True while a cross-fade is blending out the previous state.
    bool IsInTransition() const { return fading_; }

    /// Multiplies the speed of every state and blend; 0 pauses. Negative values count as 0.
    void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0.0f; }
    float Speed() const { return speed_; }
    /// Advance on real (unscaled) time, so the motion plays while the game is paused.
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    bool UnscaledTime() const { return unscaledTime_; }

    /// The present values of every channel (rest values on channels nothing animates), for a
    /// visual that is not an entity's transform (a UI node) to follow.
    const AnimPose& Pose() const { return pose_; }
    /// The visual's opacity from the alpha channel, 0..1 (1 when nothing animates it).
    float Alpha() const { return pose_[static_cast<size_t>(AnimChannel::Alpha)]; }
    /// The visual's white flash from the flash channel, 0..1 (0 when nothing animates it).
    float Flash() const { return pose_[static_cast<size_t>(AnimChannel::Flash)]; }
    /// Called with the new alpha whenever it changes (only for controllers that animate alpha), so
    /// a renderer can fade without this module knowing it. Called at once with the present value.
    void SetAlphaSink(std::function<void(float)> sink);
    /// As `SetAlphaSink`, for the flash channel.
    void SetFlashSink(std::function<void(float)> sink);

    /// When false (the default) an animator that was disabled, or whose entity was deactivated,
    /// starts its default state afresh when it runs again, so a pooled or re-shown object plays its
    /// entry animation each time. When true it carries on where it stopped.
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }
    bool KeepStateOnDisable() const { return keepStateOnDisable_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    /// Where a state's clip is: clip seconds since the state began (not wrapped for loops, held at
    /// the length for the others).
    struct Playhead {
        int state = -1;
        double time = 0;
    };

    void Enter(int state, float normalizedTime, float blendSeconds);
    int FindStateOrLog(std::string_view state) const;
    void Step(float seconds);
    void AdvanceHead(Playhead& head, float seconds) const;
    bool AdvanceCurrent(float seconds);
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
    bool Dispatch(const std::string& event, uint32_t serial);
    bool TakeTransition();
    bool UsesTrigger(std::string_view trigger) const;

    AnimPose SampleHead(const Playhead& head) const;
    AnimPose BlendedPose() const;
    void ApplyPose();
    Transform* ResolveVisual();
    void Bind(Entity* visual);
    void RestoreRest(const AnimatorController* controller);
    void Send(AnimChannel channel, const std::function<void(float)>& sink, float& sent) const;

    std::shared_ptr<const AnimatorController> controller_;
    Playhead current_;
    bool freshStart_ = false;  ///< the next pass includes events at the start time
    uint32_t serial_ = 0;      ///< changes with every state entry, so a pass notices handlers' changes

    bool fading_ = false;
    bool fromFrozen_ = false;  ///< the cross-fade starts from a fixed pose (a fade cut short)
    Playhead from_;
    AnimPose frozenFrom_{};
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;

    std::vector<std::string> triggers_;
    float speed_ = 1.0f;
    bool unscaledTime_ = false;
    bool awake_ = false;
    bool keepStateOnDisable_ = false;
    bool wasDisabled_ = false;  ///< OnDisable ran since the last OnEnable

    WeakRef<Entity> visual_;
    bool visualGiven_ = false;  ///< SetVisual was called: no lookup of the "Visual" child
    Vec3 restPosition_;
    Quat restRotation_;
    Vec3 restScale_ = Vec3::One();

    AnimPose pose_ = AnimationClip::RestPose();
    std::function<void(float)> alphaSink_;
    std::function<void(float)> flashSink_;
    float sentAlpha_ = -1.0f;  ///< last value handed to the sink; -1 = none yet
    float sentFlash_ = -1.0f;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace engine {

/// What a clip can move on the entity's visual. Offsets are added to the visual's rest local
/// position (world units of its parent), scales multiply its rest local scale, rotation (degrees
/// counter-clockwise about the screen normal) turns it from its rest rotation. Alpha (0..1) and
/// flash (0 = none, 1 = fully white) are handed to whoever draws the visual.
enum class AnimChannel { OffsetX, OffsetY, ScaleX, ScaleY, Rotation, Alpha, Flash };
inline constexpr size_t kAnimChannelCount = 7;

/// Values of every channel at one moment; channels a clip does not animate hold their rest value.
using AnimPose = std::array<float, kAnimChannelCount>;

/// A named moment of a clip at which the animator calls `OnAnimationEvent(name)` on the entity's
/// components.
struct AnimationEvent {
    float time = 0.0f;  ///< seconds from the clip's start, within [0, length]
    std::string name;
};

/// Procedural motion of an entity's visual: a length, whether it loops, a curve per animated
/// channel (on clip seconds) and events at key times. A data value, shared read-only by the
/// controllers that play it.
class AnimationClip {
public:
    /// `length` in seconds, above 0 (asserted).
    AnimationClip(std::string name, float length, bool loop);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }

    /// Gives `channel` a curve; an empty curve removes it.
    void SetCurve(AnimChannel channel, Curve curve);
    bool HasCurve(AnimChannel channel) const { return !curves_[Index(channel)].Empty(); }
    const Curve& GetCurve(AnimChannel channel) const { return curves_[Index(channel)]; }

    /// Adds an event; events are kept in time order (ties in the order added).
    void AddEvent(float time, std::string name);
    const std::vector<AnimationEvent>& Events() const { return events_; }

    /// The channel's value at `time` clip seconds (clamped by its curve), or its rest value.
    float Sample(AnimChannel channel, float time) const;
    /// Every channel at `time`.
    AnimPose SamplePose(float time) const;

    /// The value a channel has when nothing animates it: 1 for scales and alpha, else 0.
    static float RestValue(AnimChannel channel);
    static AnimPose RestPose();

private:
    static size_t Index(AnimChannel channel) { return static_cast<size_t>(channel); }

    std::string name_;
    float length_;
    bool loop_;
    std::array<Curve, kAnimChannelCount> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine

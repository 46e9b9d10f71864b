/*
 * Keeps one curve slot per channel and a time-sorted event list, and samples a channel from its
 * curve or, where that is empty, from its rest value, so every pose is complete.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cassert>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    assert(length > 0 && "an animation clip needs a length above 0");
}

void AnimationClip::SetCurve(AnimChannel channel, Curve curve) { curves_[Index(channel)] = std::move(curve); }

void AnimationClip::AddEvent(float time, std::string name) {
    // Finds the first event strictly later than the new one: with events at 0.2 and 0.5, another
    // at 0.2 goes in at index 1.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(name)});
}

float AnimationClip::Sample(AnimChannel channel, float time) const {
    const Curve& curve = curves_[Index(channel)];
    return curve.Empty() ? RestValue(channel) : curve.Evaluate(time);
}

AnimPose AnimationClip::SamplePose(float time) const {
    AnimPose pose{};
    // The cast relies on the enumerators running from 0 without gaps, in step with
    // kAnimChannelCount.
    for (size_t i = 0; i < kAnimChannelCount; ++i) pose[i] = Sample(static_cast<AnimChannel>(i), time);
    return pose;
}

float AnimationClip::RestValue(AnimChannel channel) {
    switch (channel) {
        case AnimChannel::ScaleX:
        case AnimChannel::ScaleY:
        case AnimChannel::Alpha:
            return 1.0f;
        // A new multiplying channel must join the cases above, or it would rest at 0.
        default:
            return 0.0f;
    }
}

AnimPose AnimationClip::RestPose() {
    AnimPose pose{};
    for (size_t i = 0; i < kAnimChannelCount; ++i) pose[i] = RestValue(static_cast<AnimChannel>(i));
    return pose;
}

}  // namespace engine

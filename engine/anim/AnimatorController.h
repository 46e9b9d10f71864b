#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// A named state of a controller: the clip it plays and how fast.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< never null
    float speed = 1.0f;                         ///< clip seconds per second of game time, 0 or more

    /// Seconds of game time one pass of the clip takes at this state's speed (the clip's length
    /// when the speed is 0).
    float Length() const { return speed > 0 ? clip->Length() / speed : clip->Length(); }
};

/// A change of state the data asks for: on a trigger, at an exit time, or both.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;  ///< state index, or kAnyState (only with a trigger)
    int to = 0;            ///< state index
    std::string trigger;   ///< empty: taken when the exit time is reached
    float exitTime = -1;   ///< normalized time of `from` to wait for; below 0: none
    float blend = 0;       ///< cross-fade length in seconds of game time
};

/// The states an animator can be in, its default state and the transitions between states. Data,
/// built once (by `AnimationLibrary` from content, or in code) and then shared read-only by every
/// animator that plays it.
class AnimatorController {
public:
    explicit AnimatorController(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    /// Adds a state (names are unique, asserted); the first one added is the default. Returns its index.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    void SetDefaultState(std::string_view name);
    /// Transitions are tried in the order added.
    void AddTransition(AnimatorTransition transition);

    /// Index of the state called `name`, or -1.
    int FindState(std::string_view name) const;
    const AnimatorState& State(int index) const { return states_.at(static_cast<size_t>(index)); }
    int StateCount() const { return static_cast<int>(states_.size()); }
    /// Index of the default state, or -1 while there are no states.
    int DefaultState() const { return defaultState_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

    /// True if some state's clip animates `channel`. Animators write only these channels, so a
    /// controller that never moves the scale leaves the visual's scale to tweens and game code.
    bool Animates(AnimChannel channel) const { return animated_[static_cast<size_t>(channel)]; }

private:
    std::string name_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = -1;
    std::array<bool, kAnimChannelCount> animated_{};
};

}  // namespace engine

/*
 * Builds a controller's tables of states and transitions, where states are referred to by index.
 * Nothing here removes or reorders states, so an index returned by AddState keeps its meaning.
 * Transitions are checked against the states present, so the states they name must be added first.
 */
#include "engine/anim/AnimatorController.h"

#include <cassert>

namespace engine {

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    assert(clip && "an animator state needs a clip");
    assert(FindState(name) < 0 && "animator state names are unique");
    assert(speed >= 0 && "animator state speeds are 0 or more");
    // Reads the clip before it is moved into the state below. Flags are only ever turned on, so
    // they gather the channels of all added clips.
    for (size_t i = 0; i < kAnimChannelCount; ++i) {
        if (clip->HasCurve(static_cast<AnimChannel>(i))) animated_[i] = true;
    }
    states_.push_back(AnimatorState{std::move(name), std::move(clip), speed});
    if (defaultState_ < 0) defaultState_ = 0;
    return StateCount() - 1;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    assert(index >= 0 && "unknown default state");
    if (index >= 0) defaultState_ = index;
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    assert(transition.to >= 0 && transition.to < StateCount());
    assert(transition.from == AnimatorTransition::kAnyState ||
           (transition.from >= 0 && transition.from < StateCount()));
    assert((!transition.trigger.empty() || transition.exitTime >= 0) && "a transition needs a trigger or an exit time");
    // An exit time is measured in the `from` state, which an any-state transition does not name.
    assert((!transition.trigger.empty() || transition.from != AnimatorTransition::kAnyState) &&
           "a transition from any state needs a trigger");
    transitions_.push_back(std::move(transition));
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine

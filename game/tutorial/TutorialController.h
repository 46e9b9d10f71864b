#pragma once

#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace quill {

/// The tutorial's least form: the step counter the factory components look at, the pointing hand
/// they place, and the navigation lock. The full step list, texts, camera moves and the end of
/// the tutorial come with the tutorial proper.
class TutorialController : public engine::Component {
  public:
    /// The pointer hand. Scene; may be null.
    engine::Entity* ObjHand_ = nullptr;

    /// When true, the hand is placed by other components and does not follow the chef.
    static inline bool LockNavigation_ = false;

    /// Index of the current step.
    int CurrentStep() const { return CurrentStep_; }
    void SetCurrentStep(int step) { CurrentStep_ = step; }
    engine::Entity* ObjHand() const { return ObjHand_; }

    /// Finishes the current step: hides the hand, sends "LEVEL_COMPLETE" with "tutorial_step" =
    /// the finished step, and moves to the next step.
    void NextStep();

    static void ResetClassState() { LockNavigation_ = false; }

  private:
    int CurrentStep_ = 0;
};

}  // namespace quill

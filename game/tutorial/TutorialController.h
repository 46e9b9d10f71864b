#pragma once

#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace quill {

/// The tutorial's least form: the step counter the factory components look at, the pointing hand
/// they place, the navigation lock, and the end after the last step. The step texts, the guide
/// and the camera flights come with the tutorial proper.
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

    /// Steps of the first loop: 1 joystick, 2 machine unlock, 3 farm unlock, 4 ingredients,
    /// 5 production and shelf, 6 cash desk, 7 desk upgrade.
    static constexpr int kStepCount = 8;

    /// Finishes the current step: hides the hand, sends "LEVEL_COMPLETE" with "tutorial_step" =
    /// the finished step, and moves to the next step; past the last one the tutorial ends and the
    /// record is saved. The unlock pads lock the camera and joystick before moving on, for the
    /// camera flight of the next step; this form has no flights, so from step 2 on the locks are
    /// released here.
    void NextStep();
    /// The level's opening ended with the tutorial not finished: step 0, navigation unlocked. This
    /// form has no greeting of step 0 (whose button moves on in the full tutorial), so it moves
    /// straight on to step 1, where the first press of the joystick unlocks it.
    void StartTutorial();
    /// Marks the tutorial finished, clears the camera and joystick locks and shows the top,
    /// bottom and left interface; saves the player record if `SaveData`.
    void EndTutorial(bool SaveData);
    /// Hides the step's hint (this form: the hand).
    void HideTutorial();

    static void ResetClassState() { LockNavigation_ = false; }

  private:
    int CurrentStep_ = 0;
};

}  // namespace quill

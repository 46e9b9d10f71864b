#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "game/tutorial/TutorialStep.h"

namespace engine {
class Animator;
class Entity;
class UiLabel;
class UiRect;
}  // namespace engine

namespace quill {

class CameraFollow2D;

/// Leads a new player through the first production loop, one step at a time. It only sequences
/// the steps: each step shows the guide and its text, may fly the camera to its point of interest
/// and back, may point the hand there, and runs its actions when it starts, ends or is touched.
/// The game components the player uses move the tutorial on themselves when they see the step
/// they wait for (the joystick at 1, the machine's unlock zone at 2, the farm's at 3, the monster
/// zone at 4, machine, shelf and desk at 5, the desk at 6, the desk's upgrade pad at 7); the steps
/// before and after those are moved on by their own actions and buttons.
///
/// While it runs the player's record is not saved (the record refuses until `OnTutorial` is 1).
class TutorialController : public engine::Component {
  public:
    // --- Scene (wired by the scene builder; not owned, any may be null) ----------------------
    /// The camera rig that is flown to the steps' points of interest.
    CameraFollow2D* Camera_ = nullptr;
    /// The steps in order.
    std::vector<TutorialStep> ListStep_;
    /// The text box's text.
    engine::UiLabel* TxtTutorialDescription_ = nullptr;
    /// The guide avatar's node and its animator (states "Show", "Idle", "Talk", "Point").
    engine::UiRect* Avatar_ = nullptr;
    engine::Animator* AvatarAnim_ = nullptr;
    /// The text box; a tap on it touches the tutorial.
    engine::UiRect* ObjTxtBox_ = nullptr;
    /// The text box's animator ("Show" pops it in); may be null.
    engine::Animator* TxtBoxAnim_ = nullptr;
    /// The button on the text box and its label: shown at steps with a button text; it runs
    /// the step's end action.
    engine::UiRect* BtnStep_ = nullptr;
    engine::UiLabel* TxtButton_ = nullptr;
    /// The pointer hand, a world-space entity with a sprite.
    engine::Entity* ObjHand_ = nullptr;
    /// The dimming background (the node of its image).
    engine::UiRect* BlackBG_ = nullptr;

    // --- Class-wide state --------------------------------------------------------------------
    /// When true, the hand is placed by other components and does not follow the chef.
    static inline bool LockNavigation_ = false;

    /// Camera flights take `ProductionMotionTime` times this (seconds of game time).
    static constexpr float kCameraFlightFactor = 8;
    /// Within this distance (world units) of the goal the hand sits on the goal ...
    static constexpr float kNearGoal = 3;
    /// ... otherwise it circles the chef this far out, on the side of the goal.
    static constexpr float kHandOrbit = 1.25f;
    static constexpr float kHandScaleNear = 0.5f;
    static constexpr float kHandScaleFar = 0.2f;
    /// The diamond gift: drops, the amount of each, and the holding that ends its step.
    static constexpr int kDiamondDrops = 5;
    static constexpr int kDiamondAmount = 2;
    static constexpr float kDiamondsToGoOn = 10;

    // --- Properties ----------------------------------------------------------------------
    int CurrentStep() const { return CurrentStep_; }
    void SetCurrentStep(int step) { CurrentStep_ = step; }
    engine::Entity* ObjHand() const { return ObjHand_; }
    int StepCount() const { return static_cast<int>(ListStep_.size()); }
    /// The current step, or null when the index is past the list.
    const TutorialStep* Step() const;

    // --- Operations ----------------------------------------------------------------------
    /// Step 0, navigation unlocked: its text, then its start actions.
    void StartTutorial();
    /// Finishes the current step: stops the hand, sends "LEVEL_COMPLETE" with "tutorial_step" =
    /// the finished step, and starts the next one; past the last one the tutorial ends and saves.
    void NextStep();
    /// Marks the tutorial finished, hides the text box and the dimming, clears the camera and
    /// joystick locks and shows the top, bottom and left interface (and the right after a
    /// finished first session); saves the player record if `SaveData`.
    void EndTutorial(bool SaveData);
    /// Shows the hand; unless `LockNavigation_`, it follows the chef toward the step's focus.
    void ActivateNavigationHand();
    /// Shows the guide: with "Show" when the step asks for it, else in the step's own state with
    /// the text box.
    void ShowDecription();
    /// The guide takes the step's state and the step's end actions run.
    void DoEndAction();
    /// The step's touch actions run (a tap on the text box).
    void TriggerTouchTutorial();
    /// Hides the step's extra object, the guide and the text box.
    void HideTutorial();
    /// Locks the camera and flies it to the step's focus point; there the guide talks and the
    /// step's extra object shows.
    void StartMoveCamera();
    /// Flies the camera back to the chef; there the camera and joystick locks clear.
    void ReleaseCamera();
    /// Five diamond drops thrown on arcs from the step's focus point; the step ends once the
    /// player holds 10 diamonds.
    void SpawnDiamond();
    void ShowObjTutorial();
    void HideObjTutorial();
    void ShowBlackBG();
    void HideBlackBG();
    /// Locks the joystick (until a camera release or the end of the tutorial).
    void LockJoystick();

    /// Every frame while the hand follows the chef (on the level's per-frame list).
    void NavigationSequence();
    /// Every physics step after the diamond gift, until the player holds enough.
    void CheckTutorialMoveSequence();

    /// The names a step's action lists may use, and the operation of one of them (bound to this
    /// controller through a weak handle); an empty action for an unknown name.
    static const std::vector<std::string>& ActionNames();
    TutorialStep::Action BindAction(std::string_view name);
    /// The guide's states a step may name.
    static const std::vector<std::string>& AvatarStates();

    void OnDestroy() override;

    static void ResetClassState() { LockNavigation_ = false; }

  private:
    void EnterStep();
    static void Run(const std::vector<TutorialStep::Action>& actions);
    void PlayAvatar(const std::string& state);
    void FlyCamera(engine::Vec3 to, TutorialStep::Action arrived);
    engine::Vec3 Focus() const;

    int CurrentStep_ = 0;
};

}  // namespace quill

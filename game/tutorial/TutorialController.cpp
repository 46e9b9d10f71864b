/*
 * Runs the tutorial as an index into a list of steps whose action lists call back into the
 * controller's own operations. EnterStep fills in the text and runs the start actions, touch and
 * end actions run on request, and NextStep advances until the list is used up and EndTutorial
 * clears the locks. Camera flights and diamond throws finish later through callbacks, which
 * therefore hold weak references or none. The hand and the diamond check run from the zone
 * controller's loop lists, so they must be taken off when done. The camera and joystick locks are
 * static flags, not state of this object.
 */
#include "game/tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Quat.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/DropObject.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/GM.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

using engine::Vec3;

constexpr float kPi = 3.14159265358979f;
/// Degrees either way each diamond's direction turns from the one before.
constexpr float kDiamondSpread = 80;
/// World units from the focus point a diamond lands.
constexpr float kDiamondNear = 1.5f;
constexpr float kDiamondFar = 2.0f;
/// The hand sits a little above its goal.
constexpr Vec3 kHandLift{0, 0.1f, 0};
/// Below this length the direction to the goal counts as none.
constexpr float kNoDirection = 1e-5f;

/// The turn in the screen's plane that points the hand's fingertip (its sprite's +y) along
/// `direction`; none for a zero direction.
engine::Quat LookAlong(Vec3 direction) {
    if (direction.Length() < kNoDirection) return engine::Quat::FromZ(0);
    // atan2 measures from +x while the fingertip is +y, hence the 90 degrees taken off: a
    // direction of (0, 1) gives no turn, and (1, 0) gives -90.
    return engine::Quat::FromZ(std::atan2(direction.y, direction.x) * 180.0f / kPi - 90.0f);
}

void SetShown(engine::UiRect* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The pointer goes into ListStep_, so it is good only until that list changes. Null is a normal
// result, for instance after the last step, and callers must test for it.
const TutorialStep* TutorialController::Step() const {
    if (CurrentStep_ < 0 || CurrentStep_ >= StepCount()) return nullptr;
    return &ListStep_[static_cast<size_t>(CurrentStep_)];
}

// Read afresh on each call, so a focus entity that moves is followed. With no step or no focus
// point the result is a default Vec3.
Vec3 TutorialController::Focus() const {
    const TutorialStep* step = Step();
    return step && step->CameraFocusPoint_ ? step->CameraFocusPoint_->GetTransform().Position() : Vec3();
}

void TutorialController::Run(const std::vector<TutorialStep::Action>& actions) {
    // A copy: an action may move the tutorial on, and the next step's actions must not run in
    // the middle of this list's.
    const std::vector<TutorialStep::Action> snapshot = actions;
    // Empty actions, which BindAction gives for unknown names, are skipped. A NextStep in the list
    // enters the new step at once, and the entries after it then act on that new step.
    for (const TutorialStep::Action& action : snapshot)
        if (action) action();
}

void TutorialController::PlayAvatar(const std::string& state) {
    // A state the animator lacks is ignored, and the avatar keeps playing what it was.
    if (AvatarAnim_ && !state.empty() && AvatarAnim_->HasState(state)) AvatarAnim_->Play(state);
}

// --- Sequencing ------------------------------------------------------------------------------

void TutorialController::StartTutorial() {
    CurrentStep_ = 0;
    // The flag is static, so a value left by an earlier tutorial would otherwise carry over.
    LockNavigation_ = false;
    EnterStep();
}

void TutorialController::EnterStep() {
    const TutorialStep* step = Step();
    if (!step) return;
    if (TxtTutorialDescription_) TxtTutorialDescription_->SetText(step->StrTutorialDescription_);
    SetShown(BtnStep_, !step->StrButton_.empty());
    if (TxtButton_) TxtButton_->SetText(step->StrButton_);
    // Runs last because a start action may itself move the tutorial on; text set after it would
    // overwrite the next step's.
    Run(step->StartAction_);
}

void TutorialController::NextStep() {
    // Taken off before the index moves, or the hand would go on to chase the next step's focus
    // unasked. A step that wants the hand calls ActivateNavigationHand again.
    ProductZoneController::LoopAction_.Remove(*this, &TutorialController::NavigationSequence);
    if (ObjHand_) ObjHand_->SetActive(false);
    // Sent before the increment so that it carries the finished step: completing the first one
    // reports 0.
    GM::DoTracking("LEVEL_COMPLETE", {AnalyticsParam::Int("tutorial_step", CurrentStep_)});
    ++CurrentStep_;
    // The index stays at StepCount() after the end. With 3 steps, finishing step 2 leaves it at 3,
    // so Step() returns null and the step operations do nothing.
    if (CurrentStep_ >= StepCount()) {
        EndTutorial(true);
        return;
    }
    EnterStep();
}

void TutorialController::EndTutorial(bool SaveData) {
    // Must come before the save below, since the record refuses to be saved while this is not 1.
    PlayerData::SetOnTutorial(1);
    SetShown(ObjTxtBox_, false);
    SetShown(BlackBG_, false);
    CameraFollow2D::OnLock_ = false;
    VitualJoystick::DoLockJotStick_ = false;
    if (ProductZoneController* zone = ProductZoneController::Ins()) {
        zone->ShowTopUI();
        zone->ShowBottomUI();
        zone->ShowLeftUI();
        // A new player's first session would otherwise never see the right edge (the bonus
        // badge, the skill tree, the settings): it shows by itself only when a level starts with
        // the tutorial already done.
        if (SaveData) zone->ShowRightUI();
    }
    if (SaveData) PlayerData::SavePlayerData();
}

// --- The guide -------------------------------------------------------------------------------

void TutorialController::ShowDecription() {
    const TutorialStep* step = Step();
    if (!step) return;
    SetShown(Avatar_, true);
    // On this path the text box is left as it is; only the avatar changes.
    if (step->PlayShowAnim_) {
        PlayAvatar("Show");
        return;
    }
    PlayAvatar(step->StrAvatarAnim_);
    if (!ObjTxtBox_) return;
    // HideTutorial leaves the box at zero scale, so showing it again needs the scale restored as
    // well as the node activated.
    ObjTxtBox_->SetLocalScale(engine::Vec2::One());
    ObjTxtBox_->SetActive(true);
    if (TxtBoxAnim_ && TxtBoxAnim_->HasState("Show")) TxtBoxAnim_->Play("Show");
}

void TutorialController::DoEndAction() {
    const TutorialStep* step = Step();
    if (!step) return;
    // Played before the actions, because they may enter another step whose avatar state this would
    // then replace.
    PlayAvatar(step->StrAvatarAnim_);
    Run(step->Action_);
}

void TutorialController::TriggerTouchTutorial() {
    if (const TutorialStep* step = Step()) Run(step->TouchAction_);
}

// Works on the current step's extra object, so it has to run before NextStep; afterwards it would
// address the new step's object and leave the old one showing.
void TutorialController::HideTutorial() {
    HideObjTutorial();
    SetShown(Avatar_, false);
    if (ObjTxtBox_) {
        ObjTxtBox_->SetLocalScale(engine::Vec2::Zero());
        ObjTxtBox_->SetActive(false);
    }
}

void TutorialController::ShowObjTutorial() {
    const TutorialStep* step = Step();
    if (step && step->ObjTutorial_) step->ObjTutorial_->SetActive(true);
}

void TutorialController::HideObjTutorial() {
    const TutorialStep* step = Step();
    if (step && step->ObjTutorial_) step->ObjTutorial_->SetActive(false);
}

void TutorialController::ShowBlackBG() {
    SetShown(BlackBG_, true);
}

void TutorialController::HideBlackBG() {
    SetShown(BlackBG_, false);
}

void TutorialController::LockJoystick() {
    VitualJoystick::DoLockJotStick_ = true;
}

// --- The camera ------------------------------------------------------------------------------

void TutorialController::FlyCamera(Vec3 to, TutorialStep::Action arrived) {
    // With no camera the arrival runs at once, inside this call, so whatever waits for the flight
    // still happens.
    if (!Camera_) {
        arrived();
        return;
    }
    engine::Entity& rig = Camera_->GetEntity();
    const Vec3 from = rig.GetTransform().Position();
    // Only x and y of the target are used; the rig keeps its own z, and with it its distance from
    // the floor.
    rig.AddComponent<ProductMotionController>().StartMotion(
        from, Vec3(to.x, to.y, from.z), GameConfig::ProductionMotionTime() * kCameraFlightFactor,
        std::move(arrived));
}

void TutorialController::StartMoveCamera() {
    CameraFollow2D::OnLock_ = true;
    // Remembered so that the arrival can tell whether it is still wanted: if step 3 started the
    // flight and the tutorial is at 4 on arrival, nothing is shown. The camera lock stays on in
    // that case, until ReleaseCamera lands or the tutorial ends.
    const int step = CurrentStep_;
    FlyCamera(Focus(), [self = engine::WeakRef<TutorialController>(this), step] {
        TutorialController* live = self.Get();
        // The player may have moved the tutorial on while the camera was away.
        if (!live || live->CurrentStep_ != step) return;
        live->ShowDecription();
        live->ShowObjTutorial();
    });
}

void TutorialController::ReleaseCamera() {
    ChefController* chef = ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    // The target is where the chef stands now; movement during the flight is not tracked. Without
    // a chef the camera goes to the step's focus.
    const Vec3 home = chef ? chef->GetTransform().Position() : Focus();
    // Both locks clear on arrival, not at the start, so they hold through the flight. The callback
    // touches only static flags and needs no handle to the controller.
    FlyCamera(home, [] {
        CameraFollow2D::OnLock_ = false;
        VitualJoystick::DoLockJotStick_ = false;
    });
}

// --- The hand --------------------------------------------------------------------------------

void TutorialController::ActivateNavigationHand() {
    if (ObjHand_) ObjHand_->SetActive(true);
    if (LockNavigation_) return;
    // Guards against a second registration when the action is run twice, which would ease the hand
    // twice per frame.
    if (!ProductZoneController::LoopAction_.Contains(*this, &TutorialController::NavigationSequence))
        ProductZoneController::LoopAction_.Add(*this, &TutorialController::NavigationSequence);
}

void TutorialController::NavigationSequence() {
    ChefController* chef = ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    // A component that placed the hand itself keeps it where it put it.
    if (!ObjHand_ || !chef || LockNavigation_) return;
    engine::Transform& hand = ObjHand_->GetTransform();
    const Vec3 goal = Focus();
    const Vec3 at = chef->GetTransform().Position();
    // The share of the remaining way covered this frame: 0.02 s at a speed of 5 gives 0.1. The
    // upper limit keeps a long frame from carrying the hand past its target.
    const float k = std::clamp(GetTime().DeltaTime() * GameConfig::NavigationHandSpeed(), 0.0f, 1.0f);
    const Vec3 toGoal = goal - at;
    Vec3 place;
    engine::Quat turn;
    float scale = kHandScaleNear;
    // Distance is taken from the chef, not the hand. At 2 units the hand rests just above the goal
    // at scale 0.5. With the chef at (0, 0) and the goal at (10, 0) it sits at (1.25, 0), turned
    // -90 degrees, at scale 0.2.
    if (toGoal.Length() <= kNearGoal) {
        place = goal + kHandLift;
        turn = LookAlong(goal - hand.Position());
    } else {
        const float length = toGoal.Length();
        const Vec3 direction = length < kNoDirection ? Vec3() : toGoal * (1.0f / length);
        place = at + direction * kHandOrbit;
        turn = LookAlong(toGoal);
        scale = kHandScaleFar;
    }
    // Position, turn and scale all ease from their present values, so the hand glides when it
    // changes between the two placements.
    hand.SetPosition(Vec3::Lerp(hand.Position(), place, k));
    hand.SetRotation(engine::Quat::Slerp(hand.Rotation(), turn, k));
    hand.SetLocalScale(Vec3::Lerp(hand.LocalScale(), Vec3(scale, scale, scale), k));
}

// --- The diamonds ----------------------------------------------------------------------------

void TutorialController::SpawnDiamond() {
    const Vec3 from = Focus();
    Vec3 direction(0, 1, 0);
    engine::Random& random = engine::Random::Shared();
    for (int n = 0; n < kDiamondDrops; ++n) {
        // Each turn is applied to the previous direction, not to straight up: turns of 50 and then
        // -30 degrees leave the drops at 50 and 20 from the start.
        direction = engine::Quat::FromZ(random.Range(-kDiamondSpread, kDiamondSpread)).Rotate(direction);
        // Five drops of 2 make exactly the 10 that end the step, so a player who starts with none
        // has to collect them all.
        engine::Entity* drop = ProductZoneController::SpawnDropItem(
            "Diamond_" + std::to_string(kDiamondAmount), from, kDiamondAmount, true);
        if (!drop) continue;
        const Vec3 landing = from + direction * random.Range(kDiamondNear, kDiamondFar);
        // The drop may be gone before its flight ends, so the landing callback holds it weakly.
        engine::WeakRef<DropObject> item(drop->GetComponent<DropObject>());
        drop->AddComponent<ProductMotionController>().StartMotionCurve(
            from, landing,
            [item] {
                if (DropObject* landed = item.Get()) landed->Collectable();
            },
            false);
    }
    // The guide speaks at once, without waiting for the drops to land.
    ShowDecription();
    if (!ProductZoneController::FixLoopAction_.Contains(*this,
                                                        &TutorialController::CheckTutorialMoveSequence))
        ProductZoneController::FixLoopAction_.Add(*this, &TutorialController::CheckTutorialMoveSequence);
}

void TutorialController::CheckTutorialMoveSequence() {
    if (PlayerData::Diamond() < kDiamondsToGoOn) return;
    // Removed before moving on, because the player still holds the diamonds and the next check
    // would skip another step.
    ProductZoneController::FixLoopAction_.Remove(*this, &TutorialController::CheckTutorialMoveSequence);
    // Set before NextStep so that the new step's actions, or EndTutorial after the last step, can
    // still clear it.
    VitualJoystick::DoLockJotStick_ = true;
    NextStep();
}

// --- Actions by name -------------------------------------------------------------------------

namespace {

struct NamedAction {
    const char* name;
    void (TutorialController::*operation)();
};

// The single source for both ActionNames and BindAction: a row added here is accepted by the
// content check and can be bound. Only operations without parameters fit, so EndTutorial with its
// flag cannot be listed as it is.
constexpr NamedAction kActions[] = {
    {"NextStep", &TutorialController::NextStep},
    {"ShowDecription", &TutorialController::ShowDecription},
    {"DoEndAction", &TutorialController::DoEndAction},
    {"TriggerTouchTutorial", &TutorialController::TriggerTouchTutorial},
    {"HideTutorial", &TutorialController::HideTutorial},
    {"StartMoveCamera", &TutorialController::StartMoveCamera},
    {"ReleaseCamera", &TutorialController::ReleaseCamera},
    {"ActivateNavigationHand", &TutorialController::ActivateNavigationHand},
    {"SpawnDiamond", &TutorialController::SpawnDiamond},
    {"ShowObjTutorial", &TutorialController::ShowObjTutorial},
    {"HideObjTutorial", &TutorialController::HideObjTutorial},
    {"ShowBlackBG", &TutorialController::ShowBlackBG},
    {"HideBlackBG", &TutorialController::HideBlackBG},
    {"LockJoystick", &TutorialController::LockJoystick},
};

}  // namespace

const std::vector<std::string>& TutorialController::ActionNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const NamedAction& action : kActions) all.emplace_back(action.name);
        return all;
    }();
    return names;
}

TutorialStep::Action TutorialController::BindAction(std::string_view name) {
    for (const NamedAction& action : kActions) {
        // The match is exact, including case, so content must spell a name just as the table does.
        if (name != action.name) continue;
        // Captures the operation and not the name, so the caller's string need not outlive this
        // call. Once the controller is destroyed the action does nothing.
        return [self = engine::WeakRef<TutorialController>(this), operation = action.operation] {
            if (TutorialController* live = self.Get()) (live->*operation)();
        };
    }
    return {};
}

const std::vector<std::string>& TutorialController::AvatarStates() {
    // The content check accepts only these names; whether the animator in use has the state is
    // tested separately in PlayAvatar.
    static const std::vector<std::string> states = {"Show", "Idle", "Talk", "Point"};
    return states;
}

// The loop lists belong to the zone controller's class, not to this component, so entries left
// behind would still refer to a destroyed controller.
void TutorialController::OnDestroy() {
    ProductZoneController::LoopAction_.Remove(*this, &TutorialController::NavigationSequence);
    ProductZoneController::FixLoopAction_.Remove(*this, &TutorialController::CheckTutorialMoveSequence);
}

}  // namespace quill

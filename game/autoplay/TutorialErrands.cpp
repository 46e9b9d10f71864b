/*
 * The errands here are coroutines that move the chef or tap through BotMoves and then mostly wait
 * for the game itself to react; they return true once it has, and false when they give up or a
 * needed object is absent. Those that wait on the guide read its step before they walk, so a step
 * that advances on the way still counts. Nothing is kept between calls: the level view, the
 * guide's step and the player's data are read afresh. This object and everything it refers to must
 * outlive any errand still suspended.
 */
#include "game/autoplay/TutorialErrands.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "game/autoplay/BotMoves.h"
#include "game/autoplay/FloorErrands.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/DropObject.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/EnemyZoneUnlock.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"
#include "game/factory/BlenderUnlockZone.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/PayOffController.h"
#include "game/guests/PayOffUpgradeArea.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {
/// The step that waits for the first press on the joystick.
constexpr int kFirstPressStep = 1;
/// Game seconds a person takes over a guide's text before tapping it, at least and at most.
constexpr float kReadMin = 0.6f;
constexpr float kReadMax = 1.4f;
/// World units in front of the desk's area where the chef waits for the first guest.
constexpr float kBesideTheDesk = 1.5f;
}  // namespace

TutorialErrands::TutorialErrands(BotMoves& moves, const LevelView& view, FloorErrands& floor,
                                 engine::Random& random)
    : moves_(moves), view_(view), floor_(floor), random_(random) {}

// A stored 0 means the tutorial is not finished yet; CameraFollow2D reads the value the same way
// when a level opens.
bool TutorialErrands::Running() {
    return PlayerData::OnTutorial() == 0;
}

int TutorialErrands::Step() const {
    return view_.Tutorial->CurrentStep();
}

bool TutorialErrands::TextShown() const {
    return Running() && view_.Tutorial->ObjTxtBox_ && view_.Tutorial->ObjTxtBox_->ActiveInHierarchy();
}

bool TutorialErrands::Holding() {
    return VitualJoystick::DoLockJotStick_ || CameraFollow2D::OnLock_;
}

BotTask TutorialErrands::ReadTheGuide() {
    // Taken before the tap, because the tap may move the guide on, while the joystick check at the
    // end is about the step whose text was read.
    const int step = Step();
    (void)co_await moves_.Idle(random_.Range(kReadMin, kReadMax));
    const TutorialController* tutorial = view_.Tutorial;
    // Looked up after the reading pause, so the button's state at the moment of the tap decides; a
    // null or hidden button falls back to the text box.
    const engine::UiRect* button = tutorial->BtnStep_;
    if (!co_await moves_.TapOn(button && button->ActiveInHierarchy() ? button : tutorial->ObjTxtBox_))
        co_return false;
    // A tap at a place the camera has flown to brings it back; the chef waits until then.
    if (CameraFollow2D::OnLock_) {
        if (!co_await moves_.WaitFor([] { return !CameraFollow2D::OnLock_; }, 10,
                                     "the camera back at the chef"))
            co_return false;
    }
    // The result is dropped on purpose of the return value: the text has been tapped by now, so
    // the errand succeeds even if this press does not.
    if (step == kFirstPressStep && VitualJoystick::DoLockJotStick_) (void)co_await moves_.TapJoystick();
    co_return true;
}

BotTask TutorialErrands::PayFirstMachine() {
    // This address is held across the waits below, so the view's lines must stay where they are
    // until the errand ends.
    const LevelView::Line* line = &view_.Lines[0];
    if (!line->Unlock) co_return false;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*line->Unlock), 0.2f, "the first machine's unlock pad"))
        co_return false;
    // Reaching the pad is not success yet: the chef has to stay there until the machine is really
    // open.
    co_return co_await moves_.WaitFor([line] { return FloorErrands::Open(*line); }, 12,
                                      "the machine to open");
}

BotTask TutorialErrands::PayFirstFarm() {
    const LevelView::Line* line = &view_.Lines[0];
    if (!line->FarmPad || !line->Farm) co_return false;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*line->FarmPad), 0.2f, "the first farm's pad"))
        co_return false;
    co_return co_await moves_.WaitFor([line] { return line->Farm->OnActive(); }, 12, "the farm to open");
}

BotTask TutorialErrands::GatherJelly() {
    const EnemyZone* farm = view_.Lines[0].Farm;
    if (!farm) co_return false;
    co_return co_await floor_.FarmFor(farm, kIngredients, 120);
}

BotTask TutorialErrands::WaitForFirstGuest() {
    const int step = Step();
    // Only y is shifted: with the desk's area at (3, 2) the chef waits at (3, 3.5).
    const engine::Vec2 spot = LevelView::AreaOf(*view_.Desk) + engine::Vec2(0, kBesideTheDesk);
    if (!co_await moves_.WalkTo(spot, 0.3f, "the spot beside the desk")) co_return false;
    // The first guest takes all it asked for off the shelf before it walks to the desk.
    co_return co_await moves_.WaitFor([this, step] { return Step() != step; }, 120, "a guest at the desk");
}

BotTask TutorialErrands::ServeFirstGuest() {
    const int step = Step();
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*view_.Desk), 0.2f, "the cash desk's service area"))
        co_return false;
    co_return co_await moves_.WaitFor([this, step] { return Step() != step; }, 60, "the first service");
}

BotTask TutorialErrands::PileAndUpgradePad() {
    const int step = Step();
    // A missing or empty pile is no failure; the errand goes straight on to the pad.
    if (view_.Pile && view_.Pile->Amount() > 0) {
        if (!co_await floor_.CollectPile()) co_return false;
    }
    if (!view_.DeskUpgrade) co_return false;
    if (!co_await moves_.WalkTo(LevelView::AreaOf(*view_.DeskUpgrade), 0.2f, "the desk's upgrade pad"))
        co_return false;
    co_return co_await moves_.WaitFor([this, step] { return Step() != step; }, 5, "the upgrade pad's step");
}

BotTask TutorialErrands::GatherDiamonds() {
    const int step = Step();
    // The deadline is checked only between walks, so a walk begun just before it may end after it.
    const double end = moves_.Now() + 30;
    while (Step() == step && PlayerData::Diamond() < TutorialController::kDiamondsToGoOn) {
        if (moves_.Now() >= end) co_return false;
        const DropObject* next = nullptr;
        // The loop has no break, so the last match in the search order wins, not the nearest. The
        // search is repeated each round because a drop may be gone after a walk.
        for (const DropObject* drop : view_.World->FindAll<DropObject>())
            if (drop->DropId().rfind("Diamond", 0) == 0 && drop->AllowMove() && !drop->Picked() &&
                drop->GetEntity().ActiveInHierarchy())
                next = drop;
        // A failed walk only leads to another search. The pause below also runs when no diamond is
        // found, so the loop gives the game time to move on instead of spinning.
        if (next) {
            (void)co_await moves_.WalkTo(LevelView::At(*next), 0.5f, "a diamond", 8);
        }
        (void)co_await moves_.Idle(0.3);
    }
    // Reached when the guide has moved on as well as when enough diamonds are held.
    co_return true;
}

}  // namespace quill

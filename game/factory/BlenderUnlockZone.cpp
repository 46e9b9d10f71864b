/*
 * Decides whether a machine's unlock pad shows a lock, a price or the opened machine, and opens
 * the machine once the price is paid. CheckStatus must run before the first payment: it sets the
 * price, the instalment, the availability and the action that writes to the level record. Each
 * later payment is stored through UpdateCurrentUnlock, and FinishUnlock then swaps the pad for the
 * machine and its shelf. Every choice by line id treats an id other than 2 or 3 as the first line.
 */
#include "game/factory/BlenderUnlockZone.h"

#include <cassert>
#include <string>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/sequence/Tween.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/core/AnalyticsParam.h"
#include "game/core/DataManager.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GM.h"
#include "game/core/LevelConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/BlenderController.h"
#include "game/factory/ProductZoneController.h"
#include "game/factory/ShelfController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

/// The tutorial step at which the tutorial's machine zone takes money.
/// Real seconds between paying the tutorial zone off and the next tutorial step.
constexpr float kTutorialAdvanceDelay = 1.0f;
// An inline sprite tag, so the price has to be drawn by a rich-text renderer.
constexpr const char* kPriceIcon = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\">";

/// The analytics name of line `lineId`'s machine.
const char* MachineEventName(int lineId) {
    switch (lineId) {
        case 2:
            return "machine_caramelcake";
        case 3:
            return "machine_icecreamcake";
        default:
            return "machine_jellycake";
    }
}

// Must pick the same line's price as BindReduceAction, or a part-paid zone would read back another
// machine's progress.
double StoredRemainingPrice(int lineId) {
    const LevelUpgradeData& record = PlayerData::CurrentLevelUpdateData();
    switch (lineId) {
        case 2:
            return record.Blender2UnlockMoney_;
        case 3:
            return record.Blender3UnlockMoney_;
        default:
            return record.Blender1UnlockMoney_;
    }
}

// Accepts null because the lock picture and the price text are optional in the scene.
void SetShown(engine::Entity* entity, bool shown) {
    if (entity) entity->SetActive(shown);
}

}  // namespace

int BlenderUnlockZone::RequiredStarLevel(int lineId) {
    switch (lineId) {
        case 2:
            return 2;
        case 3:
            return 3;
        default:
            return 0;
    }
}

// --- Tutorial gating -----------------------------------------------------------------------

void BlenderUnlockZone::Start() {
    TrackTutorial();
}

// --- Status --------------------------------------------------------------------------------

void BlenderUnlockZone::CheckStatus() {
    // The assert vanishes in builds with NDEBUG, and the next line dereferences the pointer, so
    // the wiring is a true precondition.
    assert(MainBlender_ && "the zone's machine is wired by the scene");
    const int line = MainBlender_->ProductionID();
    UnlockPrice_ = DataManager::CurrentLeveConfig().Machine(line).UnlockPrice();
    // A price of 300 over 15 instalments gives 20 for each one.
    PayPerTime_ = UnlockPrice_ / kInstalments;

    IsAvailable_ = PlayerData::LevelStar() >= RequiredStarLevel(line);
    SetShown(ObjLock_, !IsAvailable_);
    SetShown(TxtUnlockPrice_ ? &TxtUnlockPrice_->GetEntity() : nullptr, IsAvailable_);
    if (!IsAvailable_) {
        MainBlender_->DoDeactivateZone();
        SetMachineShown(false);
        // Leaves before the stored price is read or an action is bound; a later call at a
        // sufficient star level does both.
        return;
    }

    CurrentUnlockPrice_ = StoredRemainingPrice(line);
    WritePrice();
    BindReduceAction(line);
    // Zero or less counts as paid: a stored 0 opens the machine and hides the pad, while a stored
    // 120 keeps the pad and hides the machine.
    const bool paid = CurrentUnlockPrice_ <= 0;
    if (paid) {
        MainBlender_->DoActivateZone();
    } else {
        MainBlender_->DoDeactivateZone();
    }
    SetMachineShown(paid);
    GetEntity().SetActive(!paid);
}

void BlenderUnlockZone::BindReduceAction(int lineId) {
    switch (lineId) {
        case 2:
            // Captures nothing and looks the record up at each call, so no reference to a level's
            // record is held between payments.
            ActionReduceUnlockPrice_ = [](double v) {
                PlayerData::CurrentLevelUpdateData().ReduceBlender2UnlockMoney(v);
            };
            break;
        case 3:
            ActionReduceUnlockPrice_ = [](double v) {
                PlayerData::CurrentLevelUpdateData().ReduceBlender3UnlockMoney(v);
            };
            break;
        default:
            ActionReduceUnlockPrice_ = [](double v) {
                PlayerData::CurrentLevelUpdateData().ReduceBlender1UnlockMoney(v);
            };
            break;
    }
}

void BlenderUnlockZone::WritePrice() {
    if (TxtUnlockPrice_) {
        TxtUnlockPrice_->SetText(std::string(kPriceIcon) + "\n" +
                                 StaticFunction::ConvertGold(CurrentUnlockPrice_, "Free"));
    }
}

void BlenderUnlockZone::UpdateCurrentUnlock() {
    // The argument is the whole remaining price, not the instalment just paid. Before CheckStatus
    // has bound an action, only the text is rewritten.
    if (ActionReduceUnlockPrice_) ActionReduceUnlockPrice_(CurrentUnlockPrice_);
    WritePrice();
}

void BlenderUnlockZone::SetMachineShown(bool shown) {
    if (MainBlender_) MainBlender_->GetEntity().SetActive(shown);
    if (MainShelf_) MainShelf_->GetEntity().SetActive(shown);
}

// --- Paying --------------------------------------------------------------------------------

void BlenderUnlockZone::FinishUnlock() {
    const int line = MainBlender_->ProductionID();
    SetMachineShown(true);
    MainBlender_->DoActivateZone();
    // Takes the pad out of the shared loop, which would otherwise go on calling it after the price
    // is paid.
    ProductZoneController::FixLoopAction_.Remove(*this, &BlenderUnlockZone::StayAreaSequence);
    PlayRipple();
    GM::DoTracking("UNLOCK_MACHINE", {AnalyticsParam::Text("machine", MachineEventName(line))});
    TutorialController* tutorial = ProductZoneController::TutorialController();
    // The null test on the tutorial has to precede the step comparison, which dereferences it.
    const bool tutorialStep = IsTutorial_ && PlayerData::OnTutorial() == 0 && tutorial &&
                              tutorial->CurrentStep() == TutorialUnlockStep();
    if (tutorialStep) {
        AdvanceTutorialAfter(*tutorial, kTutorialAdvanceDelay);
    } else {
        PlayerData::SavePlayerData();
    }
    // Hidden last: hiding reports the chef's exit at once, which saves the record again.
    GetEntity().SetActive(false);
}

}  // namespace quill

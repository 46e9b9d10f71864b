/*
 * Runs a farm zone's pay pad, which is either locked by star level, open for payment or already
 * paid. CheckStatus picks the state from the level configuration and the player's record, then
 * sets the lock, the price text, the zone and the pad's own visibility to match.
 * CurrentUnlockPrice_ carries the remaining price: UpdateCurrentUnlock writes it through the
 * action that CheckStatus has bound, and FinishUnlock opens the zone and retires the pad.
 */
#include "game/combat/EnemyZoneUnlock.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/sequence/Tween.h"
#include "engine/ui/RichTextRenderer.h"
#include "game/combat/EnemyZone.h"
#include "game/core/DataManager.h"
#include "game/core/FunctionalAreaConfig.h"
#include "game/core/GM.h"
#include "game/core/LevelConfig.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ProductZoneController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

constexpr const char* kPriceIcon = "<sprite=\"SpriteAsset\" name=\"SpriteAsset_2\">";

bool IsZoneId(int productId) {
    return productId >= 1 && productId <= 3;
}

/// The unlock price of line `productId`'s entry of the current level's functional-area list; 0
/// for a pad of no line (the list's entry 0 is not a line and holds no price).
double ConfiguredPrice(int productId) {
    if (!IsZoneId(productId)) return 0;
    return DataManager::CurrentLeveConfig().Machine(productId).UnlockPrice();
}

// Any id other than 2 or 3 reads zone 1's amount, so the caller has to rule out foreign ids with
// IsZoneId first.
double StoredRemainingPrice(int productId) {
    const LevelUpgradeData& record = PlayerData::CurrentLevelUpdateData();
    switch (productId) {
        case 2:
            return record.Area2UnlockMoney_;
        case 3:
            return record.Area3UnlockMoney_;
        default:
            return record.Area1UnlockMoney_;
    }
}

void SetShown(engine::Entity* entity, bool shown) {
    if (entity) entity->SetActive(shown);
}

// The instance is tested first because the tutorial is reached through the level controller;
// callers must expect null.
TutorialController* LevelTutorial() {
    return ProductZoneController::Ins() ? ProductZoneController::TutorialController() : nullptr;
}

}  // namespace

// Zone 1 and ids outside the list need level 0, so they pass the star check at level 0 and above.
int EnemyZoneUnlock::RequiredStarLevel(int productId) {
    switch (productId) {
        case 2:
            return 2;
        case 3:
            return 3;
        default:
            return 0;
    }
}

void EnemyZoneUnlock::Start() {
    CheckStatus();
    TrackTutorial();
}

// --- Tutorial gating -----------------------------------------------------------------------

// --- Status --------------------------------------------------------------------------------

void EnemyZoneUnlock::CheckStatus() {
    ++checkCount_;
    if (!GetEntity().ActiveInHierarchy()) return;
    UnlockPrice_ = ConfiguredPrice(ProductId_);
    // Derived from the full price, not the remaining one, so a part-paid pad keeps its instalment
    // size: a price of 300 in 15 instalments gives 20 each, even with only 100 left.
    PayPerTime_ = UnlockPrice_ / kInstalments;

    const bool offered = PlayerData::LevelStar() >= RequiredStarLevel(ProductId_);
    SetShown(ObjLock_, !offered);
    SetShown(TxtUnlockPrice_ ? &TxtUnlockPrice_->GetEntity() : nullptr, offered);
    // A locked pad returns before the remaining price is read or the reduce action bound; both
    // wait for a later check that finds the star level reached.
    if (!offered) {
        SetZoneOpen(false);
        return;
    }

    if (IsZoneId(ProductId_)) {
        CurrentUnlockPrice_ = StoredRemainingPrice(ProductId_);
        WritePrice();
        BindReduceAction();
    } else if (TxtUnlockPrice_) {
        TxtUnlockPrice_->SetText("");
    }
    // Zero counts as paid, so a zone whose stored remainder is 0 opens here without any payment.
    const bool paid = CurrentUnlockPrice_ <= 0;
    SetZoneOpen(paid);
    GetEntity().SetActive(!paid);
}

// Each lambda looks the record up when it runs instead of capturing it, so it writes to whichever
// level is current then.
void EnemyZoneUnlock::BindReduceAction() {
    switch (ProductId_) {
        case 2:
            ActionReduceUnlockPrice_ = [](double v) {
                PlayerData::CurrentLevelUpdateData().ReduceZone2UnlockMoney(v);
            };
            break;
        case 3:
            ActionReduceUnlockPrice_ = [](double v) {
                PlayerData::CurrentLevelUpdateData().ReduceZone3UnlockMoney(v);
            };
            break;
        default:
            ActionReduceUnlockPrice_ = [](double v) {
                PlayerData::CurrentLevelUpdateData().ReduceZone1UnlockMoney(v);
            };
            break;
    }
}

void EnemyZoneUnlock::WritePrice() {
    if (!TxtUnlockPrice_) return;
    if (!IsZoneId(ProductId_)) {
        TxtUnlockPrice_->SetText("");
        return;
    }
    TxtUnlockPrice_->SetText(std::string(kPriceIcon) + "\n" +
                             StaticFunction::ConvertGold(CurrentUnlockPrice_, "Free"));
}

void EnemyZoneUnlock::UpdateCurrentUnlock() {
    // The action is empty until CheckStatus has reached the binding step; before that only the
    // text is rewritten.
    if (ActionReduceUnlockPrice_) ActionReduceUnlockPrice_(CurrentUnlockPrice_);
    WritePrice();
}

void EnemyZoneUnlock::SetZoneOpen(bool open) {
    if (!EnemyZone_) return;
    if (open) {
        EnemyZone_->DoActivateZone();
    } else {
        EnemyZone_->DoDeactivateZone();
    }
}

// --- Paying --------------------------------------------------------------------------------

void EnemyZoneUnlock::FinishUnlock() {
    SetZoneOpen(true);
    // Takes this pad's paying sequence off the shared loop, so no further instalment runs once the
    // zone is open.
    ProductZoneController::FixLoopAction_.Remove(*this, &EnemyZoneUnlock::StayAreaSequence);
    PlayRipple();
    TutorialController* tutorial = LevelTutorial();
    // All four conditions must hold; the null test on the tutorial has to precede the CurrentStep
    // call.
    const bool tutorialStep = IsTutorial_ && PlayerData::OnTutorial() == 0 && tutorial &&
                              tutorial->CurrentStep() == kTutorialUnlockStep;
    if (tutorialStep) {
        AdvanceTutorialAfter(*tutorial, kTutorialAdvanceDelay);
    } else {
        PlayerData::SavePlayerData();
    }
    // Hidden last: hiding reports the chef's exit at once, which saves the record again.
    GetEntity().SetActive(false);
}

}  // namespace quill

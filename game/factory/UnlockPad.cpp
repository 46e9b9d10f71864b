/*
 * Takes the price of an unlock out of the player's money while the chef stands on the pad, then
 * hands over to the derived pad. Entering the trigger adds the stay step to the zone's fixed loop,
 * and leaving removes it again. The price fields are only lowered here, so the derived pad must
 * set them first. During the tutorial a repeating delayed call decides when the collider is
 * switched on.
 */
#include "game/factory/UnlockPad.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/sequence/Tween.h"
#include "game/combat/CameraFollow2D.h"
#include "game/combat/VitualJoystick.h"
#include "game/core/GM.h"
#include "game/core/GameConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductMotionController.h"
#include "game/factory/ProductZoneController.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/RippleEffect2.h"

namespace quill {

namespace {
ChefController* ChefOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.GetEntity().GetComponentInParent<ChefController>();
}
TutorialController* LevelTutorial() {
    return ProductZoneController::Ins() ? ProductZoneController::TutorialController() : nullptr;
}
}  // namespace

void UnlockPad::TrackTutorial() {
    if (PlayerData::OnTutorial() != 0) {
        if (Collider_) Collider_->SetEnabled(true);
        return;
    }
    // Off before the first check, so the chef cannot start paying ahead of the unlock step.
    if (Collider_) Collider_->SetEnabled(false);
    CheckTutorialStep();
}

// Schedules a single check that schedules the next one, so the polling ends by itself when the
// tutorial is over or the pad is gone.
void UnlockPad::CheckTutorialStep() {
    engine::WeakRef<UnlockPad> self(this);
    engine::Tweens(GetWorld())
        .DelayedCall(kTutorialCheckInterval,
                     [self] {
                         UnlockPad* pad = self.Get();
                         if (!pad) return;
                         if (PlayerData::OnTutorial() != 0) {
                             if (pad->Collider_) pad->Collider_->SetEnabled(true);
                             return;
                         }
                         TutorialController* tutorial = LevelTutorial();
                         if (pad->IsTutorial_ && tutorial &&
                             tutorial->CurrentStep() == pad->TutorialUnlockStep() && pad->Collider_) {
                             pad->Collider_->SetEnabled(true);
                         }
                         pad->CheckTutorialStep();
                     })
        .SetLink(*this);
}

void UnlockPad::OnTriggerEnter(engine::Collider& other) {
    ChefController* chef = ChefOf(other);
    if (!chef || !AcceptsChef()) return;
    CurrentChef_ = chef;
    ProductZoneController::FixLoopAction_.Add(*this, &UnlockPad::StayAreaSequence);
}

void UnlockPad::OnTriggerExit(engine::Collider& other) {
    if (!ChefOf(other)) return;
    CurrentChef_.Reset();
    ProductZoneController::FixLoopAction_.Remove(*this, &UnlockPad::StayAreaSequence);
    // One save on leaving covers the instalments paid during the stay.
    PlayerData::SavePlayerData();
}

void UnlockPad::StayAreaSequence() {
    // A pad below its star level has no price read, so nothing is left to pay on it.
    if (!CurrentChef() || GetTransform().ChildCount() == 0 || CurrentUnlockPrice_ <= 0) return;
    // The comparison is strict: with an instalment of 20, a player holding 20 pays nothing and one
    // holding 21 pays. The timer stands still meanwhile.
    if (PlayerData::Money() <= PayPerTime_) return;
    TimeCount_ += engine::Time::kFixedDeltaTime;
    if (TimeCount_ < kPayInterval) return;
    TimeCount_ = 0;
    PayOneInstalment();
    ShowPaymentFlight();
    // Comes last, so the derived pad opens only after the zero remainder has been stored and
    // shown.
    if (CurrentUnlockPrice_ <= 0) FinishUnlock();
}

void UnlockPad::PayOneInstalment() {
    PlayerData::SpendMoney(PayPerTime_, LedgerReason::Unlock);
    CurrentUnlockPrice_ -= PayPerTime_;
    // Fifteen fifteenths need not add up to the price in floating point: a remainder of rounding
    // error is no price left to pay.
    if (CurrentUnlockPrice_ < UnlockPrice_ * 1e-9) CurrentUnlockPrice_ = 0;
    if (ActionReduceUnlockPrice_) ActionReduceUnlockPrice_(CurrentUnlockPrice_);
    if (ChefController* chef = CurrentChef()) chef->UpdateInventory();
    UpdateCurrentUnlock();
}

void UnlockPad::ShowPaymentFlight() {
    ChefController* chef = CurrentChef();
    // The flight is only for show: the money has already been taken, so returning early leaves the
    // payment intact.
    if (!chef || !ProductZoneController::Ins()) return;
    engine::Entity* money = ProductZoneController::SpawnMoneyObj();
    if (!money) return;
    const engine::Vec3 from = chef->GetTransform().Position();
    const float scale = GameConfig::ObjMoneyScale();
    money->GetTransform().SetPosition(from);
    money->GetTransform().SetLocalScale(engine::Vec3(scale, scale, scale));
    GM::PlaySoundOneShot(GameEnum::UISoundType::PopSound);
    engine::WeakRef<engine::Entity> item(money);
    money->AddComponent<ProductMotionController>().StartMotion(from, GetTransform().Position(), [item] {
        if (engine::Entity* m = item.Get()) ProductZoneController::DespawnMoneyObj(m);
    });
}

void UnlockPad::AdvanceTutorialAfter(TutorialController& tutorial, float delaySeconds) {
    CameraFollow2D::OnLock_ = true;
    VitualJoystick::DoLockJotStick_ = true;
    engine::WeakRef<TutorialController> target(tutorial);
    // Linked to the tutorial and not to the pad, so the step still comes if the pad goes away
    // during the delay.
    engine::Tweens(GetWorld())
        .DelayedCall(delaySeconds,
                     [target] {
                         if (TutorialController* t = target.Get()) t->NextStep();
                     })
        .SetLink(tutorial);
}

void UnlockPad::PlayRipple() const {
    RippleEffect2* ripple = ProductZoneController::Ins() ? ProductZoneController::RippleEffect() : nullptr;
    if (ripple) ripple->SetPosition(GetTransform().Position());
}

}  // namespace quill

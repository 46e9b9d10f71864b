/*
 * Handles a tree that the chef cuts down hit by hit. TakeDamage lowers the health, changes the
 * picture, restarts the white flash and blocks further hits until the recovery call; the last hit
 * hides the tree through Fall, and HealingTree brings it back. The flash runs on the level's loop
 * list, apart from the health.
 */
#include "game/combat/CutController.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/TimerManager.h"
#include "game/combat/CameraShake.h"
#include "game/core/GM.h"
#include "game/core/SpriteConfig.h"
#include "game/core/TreeSprites.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

void CutController::Awake() {
    Hp_ = kMaxHp;
    ShowPicture(kMaxHp);
    Damagable_ = true;
}

bool CutController::CheckDmgable() {
    const ChefController* chef =
        ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
    // Only a chef standing in this tree's own farm can hurt it.
    return chef && chef->CurrentFarmZoneID() == FarmID_;
}

void CutController::TakeDamage(float damage) {
    (void)damage;
    if (!Damagable_ || !CheckDmgable()) return;
    // Each accepted hit costs one point, whatever damage was passed in.
    --Hp_;
    // Integer halving makes two health values share a picture: 5 and 4 both show picture 2.
    ShowPicture(Hp_ / 2);
    RestartFlash();
    Damagable_ = false;
    if (Hp_ > 0) {
        Invoke("ResetDmg", kRecoverSeconds, [this] { ResetDmg(); });
    } else {
        // No recovery is scheduled here, so a fallen tree takes no hits until HealingTree.
        Fall();
    }
}

void CutController::HealingTree() {
    Hp_ = kMaxHp;
    ShowPicture(kMaxHp);
    Damagable_ = true;
    if (Shadow_) Shadow_->SetActive(true);
    if (MainRenderer_) MainRenderer_->SetEnabled(true);
}

void CutController::ShowPicture(int hp) {
    if (!MainRenderer_) return;
    const TreeSprites* sprites = SpriteConfig::GetTreeSprite(FarmID_);
    if (!sprites) return;
    const std::string_view picture = sprites->GetSprite(hp);
    if (!picture.empty()) MainRenderer_->SetSprite(picture);
}

void CutController::RestartFlash() {
    // Both the running flash and a pending start are dropped first, so quick hits never leave two
    // entries fading at once.
    ProductZoneController::LoopAction_.Remove(*this, &CutController::HitFx);
    HitFx_ = 1;
    // The flash starts showing one physics step (real time) after the hit.
    flashStart_.Cancel();
    flashStart_ = engine::Timers(GetWorld())
                      .After(
                          *this, engine::Time::kFixedDeltaTime,
                          [this] { ProductZoneController::LoopAction_.Add(*this, &CutController::HitFx); },
                          engine::Clock::Real);
}

void CutController::HitFx() {
    if (MainRenderer_) MainRenderer_->SetWhiteFlash(HitFx_);
    HitFx_ -= GetTime().DeltaTime() * kHitFxFadePerSecond;
    if (HitFx_ > 0) return;
    HitFx_ = 0;
    // The last step can leave a small remainder on screen, so the white is cleared explicitly.
    if (MainRenderer_) MainRenderer_->SetWhiteFlash(0);
    ProductZoneController::LoopAction_.Remove(*this, &CutController::HitFx);
}

void CutController::Fall() {
    if (CameraShake* shake = CameraShake::Instance()) shake->Shake(kFallShakeSeconds, kFallShakeStrength);
    GM::PlaySoundOneShot(GameEnum::UISoundType::TreeDestroySound);
    if (Shadow_) Shadow_->SetActive(false);
    if (MainRenderer_) MainRenderer_->SetEnabled(false);
}

}  // namespace quill

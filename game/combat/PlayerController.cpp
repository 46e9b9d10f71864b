/*
 * Drives the chef in two loops. Update samples steering into moveInput_ and lastDirection_, and
 * FixedUpdate turns them into velocity, facing and draw order before running the damage pass.
 * Buffs are percent modifiers put on a stat and remembered beside it, so that the same modifier
 * can be taken off later. A fence collision starts a jump, which blocks further jumps until
 * RemoveBuffSpeed has run and its short wait is over.
 */
#include "game/combat/PlayerController.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Quat.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/TimerManager.h"
#include "game/combat/InputManager.h"
#include "game/combat/Weapon.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefAnimationController.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/progression/UpgradePanelController.h"

namespace quill {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
constexpr int kSpriteOrderBase = 4000;
constexpr int kWeaponOrderBase = 4001;
/// Heights past this many world units draw like it: trunc(y x 100) must stay far from the int
/// range so that 4000 minus it cannot overflow, wherever a body is thrown.
constexpr double kOrderHeightLimit = 1e7;

/// trunc(y x 100), clamped; 0 for a height that is not a number.
int HeightOrder(float y) {
    // Clamping does not remove a NaN, and converting one to int is undefined.
    if (std::isnan(y)) return 0;
    // Scaling in double keeps even the largest float finite. A height of 1.239 gives 123, so the
    // sprite draws at 3877 and the weapon at 3878; -2.5 gives -250 and orders 4250 and 4251.
    const double scaled = std::trunc(static_cast<double>(y) * 100.0);
    return static_cast<int>(std::clamp(scaled, -kOrderHeightLimit, kOrderHeightLimit));
}
}  // namespace

void PlayerController::BuffSpeedOnJump(float buffPercent) {
    // One jump buff at a time: a new jump replaces the last one's.
    moveSpeed.RemoveModifier(buffSpeedJump);
    buffSpeedJump = StatModifier{buffPercent, StatModifierType::Percent, kBuffSpeedOnJumpSource};
    moveSpeed.AddModifier(buffSpeedJump);
}

void PlayerController::RemoveBuffSpeed() {
    engine::Log::Info("Physic On");
    if (PhysicCollision_) PhysicCollision_->SetEnabled(true);
    moveSpeed.RemoveModifier(buffSpeedJump);
    buffSpeedJump = StatModifier{};
    // An earlier wait is dropped, so the latest landing decides when jumping is allowed again.
    jumpRearm_.Cancel();
    // A chef outside the frame (no world ticks it) has nothing to wait for.
    if (!IsActiveAndEnabled()) {
        IsAllowJump_ = true;
        return;
    }
    jumpRearm_ = engine::Timers(GetWorld())
                     .After(
                         *this, kJumpRearmSeconds, [this] { IsAllowJump_ = true; }, engine::Clock::Real);
}

// --- Stats and buffs -------------------------------------------------------------------------

void PlayerController::Init(const PlayerStatDatabase& statDatabase) {
    atk = Stat(statDatabase.atk);
    hp = Stat(statDatabase.hp);
    critRate = Stat(statDatabase.critRate);
    critDmg = Stat(statDatabase.critDmg);
    moveSpeed = Stat(statDatabase.moveSpeed);
    bagCapacity = Stat(statDatabase.bagCapacity);
    // Must follow the rebuilding of hp, or the chef would start with the old maximum.
    currentHp_ = hp.Value();
    // The new stats carry no modifiers, so the remembered ones are blanked to match.
    buffSpeedJump = buffSpeed = buffDmg = StatModifier{};
    IsAllowJump_ = true;
    ListDmgEnemy_.clear();
}

// Serves both a buff that runs out and one being replaced. The modifier has to come off the stat
// before mod is blanked, because mod is what identifies it.
void PlayerController::EndBuff(Stat& stat, StatModifier& mod, engine::Timer& timer) {
    timer.Cancel();
    stat.RemoveModifier(mod);
    mod = StatModifier{};
}

void PlayerController::StartBuff(Stat& stat, StatModifier& mod, engine::Timer& timer, const char* source,
                                 float buffPercent, float duration) {
    // Buffs of one kind do not stack: 20 % followed by 30 % leaves 30 % for the new duration, not
    // 50 %.
    if (timer.IsPending()) EndBuff(stat, mod, timer);
    mod = StatModifier{buffPercent, StatModifierType::Percent, source};
    stat.AddModifier(mod);
    // The callback holds references to stat, mod and timer, so they must outlive it; both callers
    // pass members of this component.
    timer =
        engine::Timers(GetWorld())
            .After(
                *this, duration, [&stat, &mod, &timer] { EndBuff(stat, mod, timer); }, engine::Clock::Real);
}

void PlayerController::BuffSpeed(float buffPercent, float duration) {
    StartBuff(moveSpeed, buffSpeed, buffSpeedDispose_, kBuffSpeedSource, buffPercent, duration);
}

void PlayerController::BuffDamage(float buffPercent, float duration) {
    StartBuff(atk, buffDmg, buffDmgDispose_, kBuffDamageSource, buffPercent, duration);
}

// --- Movement --------------------------------------------------------------------------------

void PlayerController::Awake() {
    Init(playerStatDatabase);
}

bool PlayerController::OnAir() const {
    return AnimController_ && AnimController_->OnAir();
}

void PlayerController::Update() {
    if (ProductZoneController::OnStartPhase_) return;
    ReadInput();
}

void PlayerController::ReadInput() {
    // In the air the chef keeps the direction it took off with.
    if (OnAir()) return;
    const InputManager* input = InputManager::Find();
    moveInput_ = input ? input->JoystickInput() : engine::Vec2::Zero();
    if (Moving()) {
        lastDirection_ = moveInput_.Normalized();
        // Walking closes the task panel. The level is tested first because there may be none.
        if (UpgradePanelController* panel =
                ProductZoneController::Ins() ? ProductZoneController::TaskPanel() : nullptr) {
            panel->MakeClose();
        }
    } else if (AnimController_) {
        AnimController_->PlayIdle();
    }
    if (sword) {
        // Runs for a standing chef too, using the last real direction. (1, 0) gives 0 degrees and
        // (0, 1) gives 90.
        const float degrees = std::atan2(lastDirection_.y, lastDirection_.x) * kRadToDeg;
        sword->GetTransform().SetLocalRotation(engine::Quat::FromZ(degrees));
    }
}

void PlayerController::FixedUpdate() {
    // Set on every step, even for zero steering, so that a chef who stops steering also stops
    // moving.
    if (rb) rb->SetVelocity(moveInput_ * moveSpeed.Value());
    if (Moving()) {
        // An x of exactly 0, as when walking straight up, counts as facing left.
        if (graphic)
            graphic->GetTransform().SetLocalScale(engine::Vec3(moveInput_.x > 0 ? 1.0f : -1.0f, 1, 1));
        // The x scale alone does the mirroring; a flipped sprite under a scale of -1 would face
        // the wrong way again.
        if (SpriteRenderer_) SpriteRenderer_->SetFlipX(false);
        if (AnimController_) AnimController_->PlayMove();
        if (!OnAir() && PhysicCollision_) PhysicCollision_->SetEnabled(true);
    }
    FaceAndSort();
    MakeDmg();
}

void PlayerController::FaceAndSort() {
    // Lower on screen draws in front.
    const int height = HeightOrder(GetTransform().Position().y);
    if (SpriteRenderer_) SpriteRenderer_->SetSortingOrder(kSpriteOrderBase - height);
    if (SpriteWeapon_) SpriteWeapon_->SetSortingOrder(kWeaponOrderBase - height);
}

// --- Combat --------------------------------------------------------------------------------

void PlayerController::AddDmgEnemy(IDamageable& target) {
    // IDamageable is not an engine object itself, so the cast across to Object supplies what the
    // weak reference needs to notice that the target has gone.
    auto* object = dynamic_cast<engine::Object*>(&target);
    assert(object && "damage targets are engine objects (components)");
    ListDmgEnemy_.push_back(DamageTarget{object, &target});
}

bool PlayerController::RemoveDmgEnemy(IDamageable& target) {
    // One target may have several entries, one per touching collider. Erasing just the first match
    // keeps it in the list until its last collider leaves.
    const auto it = std::find_if(ListDmgEnemy_.begin(), ListDmgEnemy_.end(),
                                 [&](const DamageTarget& entry) { return entry.Target == &target; });
    if (it == ListDmgEnemy_.end()) return false;
    ListDmgEnemy_.erase(it);
    return true;
}

float PlayerController::RollDamage(float roll, float atk, float critRate, float critDmg) {
    // With atk 10, critRate 20 and critDmg 50, a roll of 20 deals 15 and a roll of 20.5 deals 10.
    return roll <= critRate ? (critDmg / 100.0f + 1.0f) * atk : atk;
}

void PlayerController::MakeDmg() {
    if (!isCooldown_ && !ListDmgEnemy_.empty()) {
        // Set before the hits, so the pass counts as resting while targets react.
        isCooldown_ = true;
        HitTargets();
        cooldown_.Cancel();
        cooldown_ = engine::Timers(GetWorld())
                        .After(
                            *this, engine::Time::kFixedDeltaTime, [this] { isCooldown_ = false; },
                            engine::Clock::Real);
        return;
    }
    // Reached while the pass rests or when nothing is touched. Testing the current type keeps the
    // idle sound from being started again on every step.
    Weapon* weapon = ChefController_ ? ChefController_->GetWeapon() : nullptr;
    if (weapon && weapon->CurrentSoundType() != GameEnum::WeaponSoundType::Idle) {
        weapon->SetCurrentSoundType(GameEnum::WeaponSoundType::Idle);
        weapon->StartSound(GameEnum::WeaponSoundType::Idle);
    }
}

void PlayerController::HitTargets() {
    Weapon* weapon = ChefController_ ? ChefController_->GetWeapon() : nullptr;
    // A hit can change the list (a monster that dies goes back to its pool, and its colliders
    // leave the sword at once), so the pass walks a copy and skips what has left since.
    const std::vector<DamageTarget> targets = ListDmgEnemy_;
    for (const DamageTarget& entry : targets) {
        // Target is a plain pointer, so Owner must be tested before it is used.
        if (!entry.Owner) continue;
        const bool stillTouched =
            std::any_of(ListDmgEnemy_.begin(), ListDmgEnemy_.end(),
                        [&](const DamageTarget& live) { return live.Target == entry.Target; });
        if (!stillTouched) continue;
        // The crit is rolled for each entry, so a target touched by two colliders takes two
        // separately rolled hits.
        const float damage =
            RollDamage(StaticFunction::RandomFloat(0, 100), atk.Value(), critRate.Value(), critDmg.Value());
        // The sound kind is read before the damage, since the hit may remove the target.
        if (weapon) weapon->PlaySoundAtk(entry.Target->GetIntersectionType());
        entry.Target->TakeDamage(damage);
    }
}

void PlayerController::TakeDamage(float damage) {
    // Not clamped: hit points can go below zero, and each further hit then logs again.
    currentHp_ -= damage;
    if (currentHp_ <= 0) engine::Log::Error("Player Dead");
}

// --- Fence jumps -----------------------------------------------------------------------------

bool PlayerController::FenceJumpable(std::string_view fenceName, const ProductZoneController* zone) {
    const size_t split = fenceName.find('_');
    if (split == std::string_view::npos || fenceName.substr(0, split) != "Fence") return true;
    // "Fence_<id>_...": the second piece names the monster zone behind the fence.
    std::string_view id = fenceName.substr(split + 1);
    // "Fence_12_left" yields "12". Without a second underscore find returns npos, and the whole
    // rest is the id.
    id = id.substr(0, id.find('_'));
    return zone && zone->Jumpable(id);
}

void PlayerController::OnCollisionEnter(engine::Collider& other) {
    if (!other.CompareTag("Fence")) return;
    if (!FenceJumpable(other.GetEntity().Name(), ProductZoneController::Ins())) return;
    // A jump needs steering, a finished wait since the last one and an animation controller, which
    // StartJump uses without testing.
    if (!Moving() || !IsAllowJump_ || !AnimController_) return;
    StartJump();
}

void PlayerController::StartJump() {
    // With the circle off, the fence no longer blocks the chef; RemoveBuffSpeed turns it back on.
    if (PhysicCollision_) PhysicCollision_->SetEnabled(false);
    IsAllowJump_ = false;
    AnimController_->BuffPlayerSpeed();
}

}  // namespace quill

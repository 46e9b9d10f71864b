#include "game/combat/Weapon.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/combat/IDamageable.h"
#include "game/combat/PlayerController.h"
#include "game/core/GM.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;
/// Closer than this, two rotations count as the same.
constexpr float kSameRotationDot = 0.999999f;

/// The damage target a collider that touches the sword belongs to: a component of its own
/// entity, else of the body it is part of. Never the chef.
IDamageable* DamageableOf(engine::Collider& other) {
    if (other.CompareTag("Player")) return nullptr;
    if (IDamageable* target = other.GetEntity().GetComponent<IDamageable>()) return target;
    engine::Body* body = other.AttachedBody();
    if (!body || body->GetEntity().CompareTag("Player")) return nullptr;
    return body->GetEntity().GetComponent<IDamageable>();
}

}  // namespace

// --- Target list -----------------------------------------------------------------------------

void Weapon::OnTriggerEnter(engine::Collider& other) {
    IDamageable* target = DamageableOf(other);
    if (target && player) player->AddDmgEnemy(*target);
}

void Weapon::OnTriggerExit(engine::Collider& other) {
    IDamageable* target = DamageableOf(other);
    if (target && player) player->RemoveDmgEnemy(*target);
}

// --- Sound -----------------------------------------------------------------------------------

void Weapon::PlaySoundAtk(int IntersectionId) {
    if (IntersectionId != 1 && IntersectionId != 2) return;
    const auto type = static_cast<GameEnum::WeaponSoundType>(IntersectionId);
    if (CurrentSoundType_ == type) return;
    CurrentSoundType_ = type;
    StartSound(type);
}

void Weapon::StartSound(GameEnum::WeaponSoundType soundType) {
    // A sword in a scene without the hub (a bare test scene) plays unmuted.
    if (GM::Ins() && GM::IsOneShotMute()) return;
    if (!WeaponSound_) return;
    WeaponSound_->SetClip(WeaponClip_[static_cast<size_t>(soundType)]);
    WeaponSound_->Play();
}

void Weapon::PlayWeapon(GameEnum::WeaponSoundType type) {
    if (CurrentSoundType_ == type) return;
    CurrentSoundType_ = type;
    StartSound(type);
}

// --- Poses -----------------------------------------------------------------------------------

void Weapon::SaveShowStat() {
    ShowQuaternion_ = GetTransform().LocalRotation();
    ShowScale_ = GetTransform().LocalScale();
}

void Weapon::SaveHideStat() {
    HideQuaternion_ = GetTransform().LocalRotation();
}

float Weapon::TurnDegrees(engine::Quat from, engine::Quat to) {
    const float dot = std::fabs(engine::Quat::Dot(from, to));
    if (dot > kSameRotationDot) return 0;
    return std::acos(std::fmin(dot, 1.0f)) * 2.0f * kRadToDeg;
}

// --- Show and hide ---------------------------------------------------------------------------

void Weapon::StartShow() {
    StartAnim(ShowQuaternion_, ShowScale_, 1.0f, [this] {
        CurrentSoundType_ = GameEnum::WeaponSoundType::Idle;
        StartSound(GameEnum::WeaponSoundType::Idle);
    });
}

void Weapon::StartHide() {
    StartAnim(HideQuaternion_, engine::Vec3::Zero(), -1.0f, [this] {
        if (!WeaponSound_) return;
        WeaponSound_->SetClip(WeaponClip_[0]);
        WeaponSound_->Stop();
    });
}

bool Weapon::IsAnimating() const {
    return ProductZoneController::LoopAction_.Contains(const_cast<Weapon&>(*this), &Weapon::AnimStep);
}

void Weapon::StartAnim(engine::Quat endRotation, engine::Vec3 endScale, float sign,
                       std::function<void()> onEnd) {
    engine::Transform& transform = GetTransform();
    Time_ = 0;
    StartQua_ = transform.LocalRotation();
    EndQua_ = endRotation;
    OriSca_ = transform.LocalScale();
    EndSca_ = endScale;
    Offset_ = EndSca_ - OriSca_;
    angel_ = sign * TurnDegrees(StartQua_, EndQua_);
    EndAnimCallBack_ = std::move(onEnd);
    // One animation at a time: a show that cuts a hide short takes its step over rather than
    // running beside it (which would double the pace and end twice).
    ProductZoneController::LoopAction_.Remove(*this, &Weapon::AnimStep);
    ProductZoneController::LoopAction_.Add(*this, &Weapon::AnimStep);
}

void Weapon::AnimStep() {
    engine::Transform& transform = GetTransform();
    Time_ += GetTime().DeltaTime();
    const float t = Time_ / kAnimSeconds;
    if (t >= 1.0f) {
        transform.SetLocalScale(EndSca_);
        transform.SetLocalRotation(EndQua_);
        ProductZoneController::LoopAction_.Remove(*this, &Weapon::AnimStep);
        // The callback may start the next animation, which replaces the stored one.
        const std::function<void()> onEnd = std::move(EndAnimCallBack_);
        EndAnimCallBack_ = nullptr;
        if (onEnd) onEnd();
        return;
    }
    transform.SetLocalScale(OriSca_ + Offset_ * t);
    transform.SetLocalRotation(engine::Quat::AngleAxis(t * angel_, engine::Vec3(0, 0, 1)) * StartQua_);
}

}  // namespace quill

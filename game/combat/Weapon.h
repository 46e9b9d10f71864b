#pragma once

#include <array>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"
#include "game/core/GameEnum.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace quill {

class PlayerController;

/// The chef's sword: a component on the sword's entity, which carries a trigger collider attached
/// to the chef's body. Whatever damageable enters the trigger (not the chef: nothing tagged
/// "Player") joins the chef's target list `PlayerController::ListDmgEnemy`, and leaves it (one
/// occurrence) when it goes out; the chef's damage pass hits that list.
///
/// The sword grows out and swings into `ShowQuaternion_` in 0.2 s when the chef enters a monster
/// zone (`StartShow`) and shrinks to nothing while swinging back to `HideQuaternion_` when it
/// leaves (`StartHide`); the animation is a step of the level's per-frame list
/// (`ProductZoneController::LoopAction_`), so it needs the level controller to run.
///
/// Its audio source plays one loop at a time: idle while shown, or the light or heavy attack
/// clip while it hits monsters or trees (`WeaponClip_` by `WeaponSoundType`). Nothing starts
/// while sound effects are muted.
class Weapon : public engine::Component {
  public:
    /// Seconds of game time a show or hide takes.
    static constexpr float kAnimSeconds = 0.2f;

    // --- Scene ---------------------------------------------------------------------------
    /// Owner of the target list. May be null (the sword then collects nothing).
    PlayerController* player = nullptr;
    /// Local rotation when shown and when hidden.
    engine::Quat ShowQuaternion_ = engine::Quat::FromZ(-90);
    engine::Quat HideQuaternion_ = engine::Quat::FromZ(-180);
    /// Local scale when shown; hidden is zero.
    engine::Vec3 ShowScale_{1, 1, 1};
    /// Plays the weapon loop. May be null (silent sword).
    engine::AudioSource* WeaponSound_ = nullptr;
    /// The loops by `WeaponSoundType`: idle, light attack, heavy attack.
    std::array<engine::AudioClip, 3> WeaponClip_;

    // --- State ---------------------------------------------------------------------------
    /// The clip now set on the source.
    GameEnum::WeaponSoundType CurrentSoundType() const { return CurrentSoundType_; }
    void SetCurrentSoundType(GameEnum::WeaponSoundType type) { CurrentSoundType_ = type; }
    /// A show or hide is under way.
    bool IsAnimating() const;

    // --- Operations ----------------------------------------------------------------------
    /// Grows out and swings into the shown pose; at the end the idle loop starts.
    void StartShow();
    /// Shrinks away and swings back to the hidden pose; at the end the source stops.
    void StartHide();
    /// A hit of sound kind `IntersectionId` (1 light, 2 heavy) starts that loop unless it is the
    /// current one; 0 (or any other value) changes nothing.
    void PlaySoundAtk(int IntersectionId);
    /// Sets the loop of `soundType` on the source and plays it, unless sound effects are muted.
    void StartSound(GameEnum::WeaponSoundType soundType);
    /// Set the loop of that kind unless it is the current one (for animation events).
    void PlayWeaponIdle() { PlayWeapon(GameEnum::WeaponSoundType::Idle); }
    void PlayWeaponLight() { PlayWeapon(GameEnum::WeaponSoundType::LightAttack); }
    void PlayWeaponHeavy() { PlayWeapon(GameEnum::WeaponSoundType::HeavyAttack); }
    /// Records the current local rotation and scale as the shown pose (a tuning tool).
    void SaveShowStat();
    /// Records the current local rotation as the hidden pose.
    void SaveHideStat();

    /// The angle in degrees `StartShow` turns by going from `from` to `to`: twice the arc cosine
    /// of |dot| (at most 1), and 0 for rotations closer than |dot| > 0.999999.
    static float TurnDegrees(engine::Quat from, engine::Quat to);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void PlayWeapon(GameEnum::WeaponSoundType type);
    /// Sets up the animation toward (`endRotation`, `endScale`), turning forward (`sign` 1) or
    /// back (-1), with `onEnd` to run when it arrives.
    void StartAnim(engine::Quat endRotation, engine::Vec3 endScale, float sign, std::function<void()> onEnd);
    /// One frame of the show or hide animation.
    void AnimStep();

    GameEnum::WeaponSoundType CurrentSoundType_ = GameEnum::WeaponSoundType::Idle;
    std::function<void()> EndAnimCallBack_;
    float angel_ = 0;
    float Time_ = 0;
    engine::Vec3 Offset_;
    engine::Vec3 OriSca_;
    engine::Vec3 EndSca_;
    engine::Quat StartQua_;
    engine::Quat EndQua_;
};

}  // namespace quill

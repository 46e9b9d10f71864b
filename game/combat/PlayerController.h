#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/sequence/Timer.h"
#include "game/combat/IBuffSpeed.h"
#include "game/combat/IBufffDamage.h"
#include "game/combat/IDamageable.h"
#include "game/combat/PlayerStatDatabase.h"
#include "game/combat/Stat.h"
#include "game/combat/StatModifier.h"

namespace engine {
class Body;
class CircleCollider;
class Entity;
class SpriteRenderer;
}  // namespace engine

namespace quill {

class ChefAnimationController;
class ChefController;
class ProductZoneController;

/// The chef's movement, stats, buffs and damage pass. Lives on the chef's entity (tagged "Player", with a
/// dynamic `engine::Body` and a solid circle) next to `ChefController`.
///
/// Every frame, except while the level's opening camera move runs, it takes the steering
/// direction from `InputManager` (kept as it was while the chef is in the air); a direction of
/// length 0.1 or less is none: the chef stands, plays idle and keeps its facing, sword angle and
/// `lastDirection`. Every physics step the body's velocity is that direction times `moveSpeed`;
/// a moving chef faces right for x > 0 and left otherwise (`graphic`'s x scale) and is drawn by
/// height: order 4000 - trunc(y x 100), its weapon one above (heights beyond ten million world
/// units draw as that, so the order never overflows).
///
/// Touching a solid tagged "Fence" while moving starts a jump over it when the fence may be jumped:
/// a fence named "Fence_<id>" only while that monster zone is open (`Jumpable` of the level), any
/// other fence always. The jump turns the solid circle off and goes through the animation
/// controller, which adds the jump speed buff and calls `RemoveBuffSpeed` at the jump's end.
///
/// Combat: the sword (`Weapon`) keeps the targets it touches in `ListDmgEnemy`, and every
/// physics step after the movement the damage pass (`MakeDmg`) hits each of them once with the
/// `atk` stat, a critical hit (`critDmg` % more) for a roll of `RandomFloat(0, 100)` at or below
/// `critRate`; then the pass rests for one physics step of real time. The targets decide whether
/// a hit counts. The chef is a damage target too (kind 0): monsters lower its `currentHp`, and a
/// hit that leaves it at 0 or below logs the error "Player Dead"; nothing else happens, and the
/// sword never hits it.
class PlayerController : public engine::Component,
                         public IDamageable,
                         public IBuffSpeed,
                         public IBufffDamage {
  public:
    /// Base bag capacity until the player stat data is loaded from content.
    static constexpr float kDefaultBagCapacity = 20;
    /// Base move speed in world units per second until the player stat data is loaded.
    static constexpr float kDefaultMoveSpeed = 3;
    /// Source text of the jump speed buff.
    static constexpr const char* kBuffSpeedOnJumpSource = "buffSpeed_OnJump";

    // --- Scene ---------------------------------------------------------------------------
    /// The chef's carried stock.
    ChefController* ChefController_ = nullptr;
    /// Plays idle, move and jump, and says whether the chef is in the air. May be null (no jumps).
    ChefAnimationController* AnimController_ = nullptr;
    /// Base values of the six stats; `Init` reads them when the component wakes.
    PlayerStatDatabase playerStatDatabase;
    /// The sprite root; its x scale is +1 (facing right) or -1. May be null.
    engine::Entity* graphic = nullptr;
    /// The chef's body, moved by its velocity. May be null (the chef then does not move).
    engine::Body* rb = nullptr;
    /// The chef's solid circle; off while jumping. May be null.
    engine::CircleCollider* PhysicCollision_ = nullptr;
    /// The sword pivot, turned toward `lastDirection` about the screen's normal. May be null.
    engine::Entity* sword = nullptr;
    /// The chef's and the weapon's sprites, drawn by height. Either may be null.
    engine::SpriteRenderer* SpriteRenderer_ = nullptr;
    engine::SpriteRenderer* SpriteWeapon_ = nullptr;

    // --- Stats ---------------------------------------------------------------------------
    /// Most ingredients plus products the chef can carry.
    Stat bagCapacity{kDefaultBagCapacity};
    /// World units per second.
    Stat moveSpeed{kDefaultMoveSpeed};
    Stat atk{PlayerStatDatabase{}.atk};
    Stat hp{PlayerStatDatabase{}.hp};
    /// Percent chance of a critical hit.
    Stat critRate{PlayerStatDatabase{}.critRate};
    /// Percent of the attack a critical hit deals.
    Stat critDmg{PlayerStatDatabase{}.critDmg};
    /// The jump speed buff while one is on (`Value` 0 when none).
    StatModifier buffSpeedJump;
    /// The timed speed and damage buffs while one is on (`Value` 0 when none).
    StatModifier buffSpeed;
    StatModifier buffDmg;

    /// Source texts of the timed buffs.
    static constexpr const char* kBuffSpeedSource = "buffSpeed";
    static constexpr const char* kBuffDamageSource = "buffDamage";
    /// Steering of length 0.1 or less is none (compared squared).
    static constexpr float kMoveThresholdSqr = 0.01f;
    /// Seconds (real time) after a jump before the next may start.
    static constexpr float kJumpRearmSeconds = 0.1f;

    /// One entry of the target list: the target, and the engine object it is so that an entry
    /// whose object has gone is passed over.
    struct DamageTarget {
        engine::WeakRef<engine::Object> Owner;
        IDamageable* Target = nullptr;
    };

    // --- Run-time state --------------------------------------------------------------------
    /// The steering direction taken this frame (y up).
    engine::Vec2 MoveInput() const { return moveInput_; }
    /// The last direction of length above 0.1, normalised; (1, 0) at first.
    engine::Vec2 LastDirection() const { return lastDirection_; }
    float CurrentHp() const { return currentHp_; }
    /// The damage pass rests until one physics step of real time after its last hit.
    bool IsCooldown() const { return isCooldown_; }
    /// The targets the sword touches, in the order they came; one entry per touching collider.
    const std::vector<DamageTarget>& ListDmgEnemy() const { return ListDmgEnemy_; }
    /// A fence jump may start.
    bool IsAllowJump() const { return IsAllowJump_; }
    /// A jump is playing.
    bool OnAir() const;
    /// Pending ends of the timed buffs.
    const engine::Timer& buffSpeedDispose() const { return buffSpeedDispose_; }
    const engine::Timer& buffDmgDispose() const { return buffDmgDispose_; }

    /// The six stats anew from `statDatabase` (modifiers dropped), full hit points, jumps allowed.
    void Init(const PlayerStatDatabase& statDatabase);
    /// `moveSpeed` +`buffPercent` % for `duration` seconds of real time; a new speed buff replaces
    /// the one running and starts its time again.
    void BuffSpeed(float buffPercent, float duration) override;
    /// The same for `atk`.
    void BuffDamage(float buffPercent, float duration) override;
    /// Whether a fence of that name may be jumped now (see the class comment); `zone` may be null
    /// (then "Fence_<id>" fences are closed).
    static bool FenceJumpable(std::string_view fenceName, const ProductZoneController* zone);

    /// A jump started: `moveSpeed` gains a Percent modifier of `buffPercent`
    /// (source "buffSpeed_OnJump") until `RemoveBuffSpeed`.
    void BuffSpeedOnJump(float buffPercent);
    /// The jump ended: the jump speed buff goes, the solid circle comes back on ("Physic On" in
    /// the log) and the next jump is allowed 0.1 s later (real time).
    void RemoveBuffSpeed();

    // --- Combat ---------------------------------------------------------------------------
    /// The sword touches `target` (an engine object): it joins the end of the target list.
    void AddDmgEnemy(IDamageable& target);
    /// The sword no longer touches `target`: its first entry leaves the list. False if none.
    bool RemoveDmgEnemy(IDamageable& target);
    /// The damage pass, run by `FixedUpdate` after the movement (see the class comment).
    void MakeDmg();
    /// The damage of one hit for a crit roll of `roll` (0..100): `atk`, or (`critDmg` / 100 + 1)
    /// x `atk` when `roll` <= `critRate`.
    static float RollDamage(float roll, float atk, float critRate, float critDmg);

    /// A monster's hit: `currentHp` falls by `damage`; at 0 or below "Player Dead" is logged.
    void TakeDamage(float damage) override;
    /// 0: a hit on the chef plays no weapon sound.
    int GetIntersectionType() override { return 0; }
    /// `currentHp` <= 0.
    bool CheckDead() override { return currentHp_ <= 0; }
    /// Never: the chef's own sword does not hit it.
    bool CheckDmgable() override { return false; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collider& other) override;

  private:
    bool Moving() const { return moveInput_.SqrLength() > kMoveThresholdSqr; }
    void ReadInput();
    void FaceAndSort();
    void StartJump();
    /// Hits every target still in the list once.
    void HitTargets();
    /// Cancels `timer` and takes `mod` off `stat` (a buff being replaced or ending).
    static void EndBuff(Stat& stat, StatModifier& mod, engine::Timer& timer);
    void StartBuff(Stat& stat, StatModifier& mod, engine::Timer& timer, const char* source, float buffPercent,
                   float duration);

    engine::Vec2 moveInput_;
    engine::Vec2 lastDirection_{1, 0};
    float currentHp_ = PlayerStatDatabase{}.hp;
    bool IsAllowJump_ = true;
    bool isCooldown_ = false;
    std::vector<DamageTarget> ListDmgEnemy_;
    engine::Timer cooldown_;
    engine::Timer buffSpeedDispose_;
    engine::Timer buffDmgDispose_;
    engine::Timer jumpRearm_;
};

}  // namespace quill

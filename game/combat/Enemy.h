#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/Behaviour.h"
#include "engine/sequence/Timer.h"
#include "game/combat/EnemyDatabase.h"
#include "game/combat/IDamageable.h"
#include "game/core/GameEnum.h"

namespace engine {
class Animator;
class Body;
class Collider;
class SortingGroup;
}  // namespace engine

namespace quill {

class EnemyBehavior;
class EnemyZone;
class HealthBar;

/// A monster of a monster zone. It wanders (Neutral), pauses (Idle) and, when the chef's sword
/// hits it, is slowed for half a second and stressed: what stress means is up to its behaviour
/// (`NeutralBehavior` flees, `UnstableBehavior` chases the chef for one stage, `DangerBehavior`
/// chases while the chef is in the zone). A chasing monster in range jumps at the chef at most
/// once per `attackCooldown`, hitting it through the chef's `IDamageable`. At 0 hit points it
/// announces itself on the observer topic "EnemyDead" and its zone takes it back to its pool.
///
/// The monster's entity carries a dynamic body with a solid circle (it bumps into fences,
/// obstacles and trees) and is built by `EnemyRig`. Hits count only while the chef stands in the
/// monster's zone. Effects: `SmokeStress_` is an entity shown while stressed (a particle emitter on
/// it is played when it comes on), `bloodVfx` is called at death with where and which way the
/// burst goes.
class Enemy : public engine::Behaviour, public IDamageable {
  public:
    /// Spawns the death burst at `position`, facing along `direction` (from the chef to the monster).
    using BloodVfx = std::function<void(engine::Vec3 position, engine::Vec3 direction)>;

    /// Seconds of game time a hit slows the monster for, and the speed factor meanwhile.
    static constexpr float kSlowSeconds = 0.5f;
    static constexpr float kSlowMultiplier = 0.5f;
    /// Height of the attack jump, world units.
    static constexpr float kJumpHeight = 0.5f;
    /// Camera shake at death: seconds and strength.
    static constexpr float kDeathShakeSeconds = 0.075f;
    static constexpr float kDeathShakeStrength = 0.1f;
    /// Clips of the EnemySound group.
    static constexpr int kSoundSpawn = 0;
    static constexpr int kSoundHit = 1;
    static constexpr int kSoundDeath = 2;

    Enemy();
    ~Enemy() override;

    // --- Scene ---------------------------------------------------------------------------
    HealthBar* healthBar = nullptr;
    BloodVfx bloodVfx;
    /// The sprite root, mirrored for facing (x scale 1 walking left, -1 otherwise). May be null.
    engine::Entity* graphic = nullptr;
    /// Orders the monster's pictures by height. May be null.
    engine::SortingGroup* SpriteRenderer_ = nullptr;
    /// Plays "Hit"; its events reach this component. May be null (hits then play no animation).
    engine::Animator* animator = nullptr;
    /// Shown while stressed; may be null.
    engine::Entity* SmokeStress_ = nullptr;
    /// Eye pictures per `EnemyState` (index = state); any may be null.
    std::array<engine::Entity*, 3> eyeObject{};
    /// The monster's body; taken from its entity when it wakes if not set.
    engine::Body* rb = nullptr;

    // --- Values (copied from the kind at Init) -------------------------------------------
    float hp = 100;
    float atk = 10;
    float msNormal = 2;
    float msStress = 4;
    float duration = 2;
    float idleTime = 1;
    float atkStageDuration = 0.5f;
    /// World units, in x and in y, at which an attack may start.
    float attackRange = 1.2f;
    /// Seconds between attack starts; the jump and the return each take a third of it.
    float attackCooldown = 1;
    int IntersectionWeaponType_ = 1;

    // --- Properties ----------------------------------------------------------------------
    EnemyState State() const { return state; }
    EnemyBehaviorType BehaviorType() const { return behaviorType; }
    EnemyBehavior* Behavior() const { return behavior.get(); }
    const EnemyDatabase* Database() const { return enemyDatabase.get(); }
    std::shared_ptr<const EnemyDatabase> DatabaseShared() const { return enemyDatabase; }
    EnemyZone* CurrentZone() const;
    /// Where it died.
    engine::Vec3 LastPosition() const { return LastPosition_; }
    /// The zone's position minus the monster's (zero without a zone).
    engine::Vec3 VecToZone() const;
    engine::Entity* Target() const { return target.Get(); }
    engine::Vec2 MoveDir() const { return moveDir; }
    float SlowMultiplier() const { return slowMultiplier; }
    float AttackTimer() const { return attackTimer; }
    bool Attacking() const { return attacking; }
    bool IsDead() const { return isDead; }
    bool IsHit() const { return IsHit_; }
    float DurationTimer() const { return durationTimer; }
    float AtkStageTimer() const { return atkStageTimer; }
    float IdleTimer() const { return idleTimer; }

    /// Fresh from the pool: values from `database`, a new behaviour of its type, Neutral, a full
    /// bar; registered with its zone if it has one.
    void Init(std::shared_ptr<const EnemyDatabase> database);
    /// The zone the monster belongs to (set by the zone; may be null).
    void SetZone(EnemyZone* zone);

    // --- IDamageable ----------------------------------------------------------------------
    void TakeDamage(float dmg) override;
    int GetIntersectionType() override { return IntersectionWeaponType_; }
    bool CheckDead() override { return hp <= 0; }
    /// Only while the chef stands in this monster's zone.
    bool CheckDmgable() override;

    // --- Building blocks of the behaviours and the zone -----------------------------------
    void EnterIdle();
    void EnterNeutral();
    void EnterStress();
    void TickIdle();
    void TickDuration();
    void TickAtkStageDuration();
    void ResetDuration() { durationTimer = duration; }
    bool IsDurationEnd() const { return durationTimer <= 0; }
    bool IsAtkStageEnd() const { return atkStageTimer <= 0; }
    bool HasTarget() const { return target.Get() != nullptr; }
    /// No attack under way and the cooldown over.
    bool CanAttack() const { return !attacking && attackTimer <= 0; }
    void SetTarget(engine::Entity* t) { target = t; }
    void ClearTarget() { target.Reset(); }
    bool IsTargetInAttackRange() const;
    void MoveToTarget();
    void SetMoveDirection(engine::Vec2 dir);
    void TryAttack();
    /// A direction drawn uniformly inside the unit circle, normalised.
    void ChangeDirection();
    /// moveDir mirrored about `upVec` (not normalised: d - 2 (n . d) n), then normalised.
    void ReflectDirection(engine::Vec2 upVec);
    void SetIdleTime(float t) { idleTime = t; }
    void PlayerEnterZone(engine::Entity& player);
    void PlayerExitZone();

    // --- Animation events -------------------------------------------------------------------
    void AnimTriggerEndOfHit() { IsHit_ = false; }
    void PlayeSpawnSound() const { PlaySound(kSoundSpawn); }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(engine::Collider& other) override;
    void OnAnimationEvent(std::string_view event) override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static void PlaySound(int clip);
    void StartSlow();
    void Die();
    void OnJumpLanded(engine::Vec3 home);
    void FinishAttack();
    void StopAttack();
    void ShowEyes();
    void Face();
    void SetSmoke(bool on);
    void CreateBehavior(EnemyBehaviorType type);

    engine::WeakRef<EnemyZone> currentZone;
    engine::WeakRef<engine::Entity> target;
    std::shared_ptr<const EnemyDatabase> enemyDatabase;
    std::unique_ptr<EnemyBehavior> behavior;
    EnemyBehaviorType behaviorType = EnemyBehaviorType::Neutral;
    EnemyState state = EnemyState::Neutral;
    engine::Vec2 moveDir;
    engine::Vec3 LastPosition_;
    float attackTimer = 0;
    float durationTimer = 0;
    float atkStageTimer = 0;
    float idleTimer = 0;
    float slowMultiplier = 1;
    bool attacking = false;
    bool isDead = false;
    bool IsHit_ = false;
    engine::Timer takeDamageDispose;
    engine::Timer attackFinish_;
    int shownEyes_ = -1;
    int facing_ = 0;
    int sortingOrder_ = 0;
    bool sorted_ = false;
};

}  // namespace quill

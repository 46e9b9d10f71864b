/*
 * Runs one monster from pooled set-up to death. Init copies the kind's values and builds the
 * behaviour; after that Update counts timers and hands the current state to the behaviour,
 * FixedUpdate turns moveDir into body velocity, and LateUpdate brings eyes and facing in line.
 * Control goes both ways: the behaviour's hooks are called from here and steer the monster through
 * the public building blocks. A hit that counts forces Stress from whatever state it finds. An
 * attack lives in a tween, a timer and the attacking flag, which StopAttack ends together.
 */
#include "game/combat/Enemy.h"

#include <any>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingOrder.h"
#include "engine/sequence/TimerManager.h"
#include "engine/sequence/TweenManager.h"
#include "game/combat/CameraShake.h"
#include "game/combat/DangerBehavior.h"
#include "game/combat/EnemyZone.h"
#include "game/combat/HealthBar.h"
#include "game/combat/NeutralBehavior.h"
#include "game/combat/UnstableBehavior.h"
#include "game/core/AudioService.h"
#include "game/core/GM.h"
#include "game/core/Observer.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"

namespace quill {

namespace {

// Shorter vectors count as no direction, which also keeps the division below away from zero.
constexpr float kMinDirection = 0.00001f;
/// Order of a monster standing at height 0.
constexpr int kOrderBase = 4000;
/// Seconds of the cross-fade into "Hit".
constexpr float kHitBlendSeconds = 0.1f;

// (3, 4) has length 5 and becomes (0.6, 0.8); a zero vector stays zero, so the monster stands
// still instead of getting a NaN velocity.
engine::Vec2 NormalisedOrZero(engine::Vec2 v) {
    const float length = v.Length();
    return length < kMinDirection ? engine::Vec2::Zero() : v / length;
}

// Null while there is no zone controller, so callers test the result.
ChefController* LevelChef() {
    return ProductZoneController::Ins() ? ProductZoneController::ChefController() : nullptr;
}

}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

EnemyZone* Enemy::CurrentZone() const {
    return currentZone.Get();
}

// Only stores the reference. Registration happens in Init, so the zone has to be set before Init
// runs.
void Enemy::SetZone(EnemyZone* zone) {
    currentZone = zone;
}

engine::Vec3 Enemy::VecToZone() const {
    const EnemyZone* zone = CurrentZone();
    return zone ? zone->GetTransform().Position() - GetTransform().Position() : engine::Vec3::Zero();
}

// --- Set-up ----------------------------------------------------------------------------------

void Enemy::Awake() {
    if (!rb) rb = GetEntity().GetComponent<engine::Body>();
}

void Enemy::Init(std::shared_ptr<const EnemyDatabase> database) {
    if (!database) return;
    enemyDatabase = std::move(database);
    const EnemyDatabase& kind = *enemyDatabase;
    isDead = false;
    behaviorType = kind.enemyBehaviorType;
    hp = kind.hp;
    atk = kind.atk;
    msNormal = kind.msNormal;
    msStress = kind.msStress;
    duration = kind.duration;
    idleTime = kind.idleTime;
    atkStageDuration = kind.atkStageDuration;
    // Has to come before EnterNeutral below, which calls the new behaviour's first hook.
    CreateBehavior(behaviorType);
    // A pooled monster starts over: nothing of its last life carries into this one.
    StopAttack();
    attackTimer = 0;
    takeDamageDispose.Cancel();
    slowMultiplier = 1;
    IsHit_ = false;
    target.Reset();
    SetSmoke(false);
    EnterNeutral();
    if (healthBar) healthBar->SetMaxHp(hp);
    // Comes last, so the zone is handed a monster whose values and state are already reset.
    if (EnemyZone* zone = CurrentZone()) zone->RegisterEnemy(*this);
}

void Enemy::CreateBehavior(EnemyBehaviorType type) {
    switch (type) {
        case EnemyBehaviorType::Danger:
            behavior = std::make_unique<DangerBehavior>();
            break;
        case EnemyBehaviorType::Unstable:
            behavior = std::make_unique<UnstableBehavior>();
            break;
        case EnemyBehaviorType::Neutral:
            behavior = std::make_unique<NeutralBehavior>();
            break;
        default:
            return;  // An unknown type keeps the behaviour the monster had.
    }
    // The base class helpers go through this pointer, so no hook may run before it is set.
    behavior->Init(*this);
}

// --- Frame -----------------------------------------------------------------------------------

void Enemy::Update() {
    if (!behavior) return;
    // Runs in every state and goes on below zero, which is why readiness is tested with <= 0.
    attackTimer -= GetTime().DeltaTime();
    switch (state) {
        case EnemyState::Idle:
            behavior->UpdateIdle();
            TickIdle();
            break;
        case EnemyState::Neutral:
            behavior->UpdateNeutral();
            break;
        case EnemyState::Stress:
            behavior->UpdateStress();
            break;
    }
}

void Enemy::FixedUpdate() {
    // Idle and Neutral share msNormal. moveDir has length one or zero, so this is the real speed:
    // msStress 4 slowed by 0.5 moves at 2.
    const float speed = state == EnemyState::Stress ? msStress : msNormal;
    if (rb) rb->SetVelocity(moveDir * (speed * slowMultiplier));
    if (!SpriteRenderer_) return;
    // Lower on screen draws in front.
    const int order = engine::SortingOrder::ByHeight(kOrderBase, GetTransform().Position().y);
    // sorted_ is needed because a first computed order of 0 would equal the initial sortingOrder_
    // and never be applied.
    if (sorted_ && order == sortingOrder_) return;
    sorted_ = true;
    sortingOrder_ = order;
    SpriteRenderer_->SetSortingOrder(order);
}

void Enemy::LateUpdate() {
    ShowEyes();
    Face();
}

void Enemy::ShowEyes() {
    const int shown = static_cast<int>(state);
    // OnDisable puts shownEyes_ back to -1, which matches no state, so a reused monster sets its
    // eyes again.
    if (shown == shownEyes_) return;
    shownEyes_ = shown;
    for (size_t i = 0; i < eyeObject.size(); ++i) {
        if (eyeObject[i]) eyeObject[i]->SetActive(static_cast<int>(i) == shown);
    }
}

void Enemy::Face() {
    if (!graphic || !rb) return;
    // The pictures face left: walking left keeps them, anything else mirrors them.
    const int facing = rb->Velocity().x < 0 ? 1 : -1;
    // facing_ starts at 0, which is neither side, so the first call always writes the scale.
    if (facing == facing_) return;
    facing_ = facing;
    graphic->GetTransform().SetLocalScale(engine::Vec3(static_cast<float>(facing), 1, 1));
}

// --- States ----------------------------------------------------------------------------------

void Enemy::EnterIdle() {
    SetSmoke(false);
    state = EnemyState::Idle;
    idleTimer = idleTime;
    if (rb) rb->SetVelocity(engine::Vec2::Zero());
    if (behavior) behavior->OnEnterIdle();
}

void Enemy::EnterNeutral() {
    state = EnemyState::Neutral;
    if (behavior) behavior->OnEnterNeutral();
}

void Enemy::EnterStress() {
    state = EnemyState::Stress;
    if (behavior) behavior->OnEnterStress();
    // Set after the hook, so the stage starts at full length whatever the hook did. Another hit
    // during Stress restarts it.
    atkStageTimer = atkStageDuration;
}

void Enemy::TickIdle() {
    idleTimer -= GetTime().DeltaTime();
    if (idleTimer <= 0) EnterNeutral();
}

void Enemy::TickDuration() {
    durationTimer -= GetTime().DeltaTime();
}

void Enemy::TickAtkStageDuration() {
    atkStageTimer -= GetTime().DeltaTime();
}

void Enemy::PlayerEnterZone(engine::Entity& player) {
    if (behavior) behavior->OnPlayerEnterZone(player);
}

void Enemy::PlayerExitZone() {
    if (behavior) behavior->OnPlayerExitZone();
}

// --- Directions ------------------------------------------------------------------------------

void Enemy::ChangeDirection() {
    moveDir = NormalisedOrZero(engine::Random::Shared().InsideUnitCircle());
}

void Enemy::SetMoveDirection(engine::Vec2 dir) {
    moveDir = NormalisedOrZero(dir);
}

void Enemy::MoveToTarget() {
    const engine::Entity* t = target.Get();
    // Without a target the monster keeps its present direction.
    if (!t) return;
    moveDir = NormalisedOrZero((t->GetTransform().Position() - GetTransform().Position()).xy());
}

// For moveDir (1, 0) and upVec (-1, 0) the dot product is -1, so the result is (1, 0) - (2, 0) =
// (-1, 0): straight back. A upVec at right angles to moveDir changes nothing.
void Enemy::ReflectDirection(engine::Vec2 upVec) {
    const engine::Vec2 d = moveDir;
    moveDir = NormalisedOrZero(d - upVec * (2 * engine::Vec2::Dot(upVec, d)));
}

// A square test, not a round one: with attackRange 1.2 an offset of (1.2, 1.2) is in range
// although it is about 1.7 away. Depth is ignored.
bool Enemy::IsTargetInAttackRange() const {
    const engine::Entity* t = target.Get();
    if (!t) return false;
    const engine::Vec3 d = t->GetTransform().Position() - GetTransform().Position();
    return std::fabs(d.x) <= attackRange && std::fabs(d.y) <= attackRange;
}

void Enemy::OnCollisionEnter(engine::Collider& other) {
    if (other.CompareTag("Obstacle") || other.CompareTag("Fence")) {
        // Turned back toward the middle of its zone.
        if (const EnemyZone* zone = CurrentZone()) {
            ReflectDirection(
                (zone->GetTransform().Position() - other.GetEntity().GetTransform().Position()).xy());
        } else {
            ChangeDirection();
        }
    } else if (other.CompareTag("Cuttable")) {
        moveDir = -moveDir;
    }
}

// --- Attack ----------------------------------------------------------------------------------

void Enemy::TryAttack() {
    engine::Entity* t = target.Get();
    // Repeats the conditions of CanAttack and adds the target, so calling this on every frame
    // starts no second attack.
    if (attacking || attackTimer > 0 || !t) return;
    attacking = true;
    attackTimer = attackCooldown;
    if (behavior) behavior->OnAttackStart();
    // Taken before the jump moves the entity; the landing sends the monster back here.
    const engine::Vec3 home = GetTransform().Position();
    engine::Tweens(GetWorld())
        .Jump(GetEntity(), t->GetTransform().Position(), kJumpHeight, 1, attackCooldown / 3)
        .SetLink(*this)
        .OnComplete([this, home] { OnJumpLanded(home); });
    // Counted from take-off, not from landing. With the default values the landing is at 0.33 s,
    // this end at 0.5 s and the return at 0.67 s; the next attack still waits for the full
    // cooldown of 1 s.
    attackFinish_ = engine::Timers(GetWorld()).After(*this, atkStageDuration, [this] { FinishAttack(); });
}

void Enemy::OnJumpLanded(engine::Vec3 home) {
    // Looked up again because the target may have been cleared during the jump. Then nobody is
    // hurt, but the monster still goes home.
    if (engine::Entity* t = target.Get()) {
        if (auto* victim = t->GetComponent<IDamageable>()) victim->TakeDamage(atk);
    }
    engine::Tweens(GetWorld()).Move(GetEntity(), home, attackCooldown / 3).SetLink(*this);
}

void Enemy::FinishAttack() {
    // Called while attacking is still true, so a TryAttack from inside this hook is refused.
    if (behavior) behavior->OnAttackFinished();
    attacking = false;
}

// Breaks an attack off without calling OnAttackFinished. Kill addresses the entity, not just the
// jump.
void Enemy::StopAttack() {
    engine::Tweens(GetWorld()).Kill(GetEntity());
    attackFinish_.Cancel();
    attacking = false;
}

// --- Hits ------------------------------------------------------------------------------------

bool Enemy::CheckDmgable() {
    const EnemyZone* zone = CurrentZone();
    const ChefController* chef = LevelChef();
    return zone && chef && chef->CurrentFarmZoneID() == zone->Id();
}

void Enemy::TakeDamage(float dmg) {
    if (!CheckDmgable()) return;
    hp -= dmg;
    SetSmoke(true);
    // A deadly hit passes through Stress and the slow-down as well; Die is the last step.
    EnterStress();
    if (healthBar) healthBar->ChangeHp(dmg);
    // One hit animation and one hit sound however many hits land while it plays.
    if (!IsHit_ && animator) {
        animator->CrossFadeInFixedTime("Hit", kHitBlendSeconds);
        IsHit_ = true;
        PlaySound(kSoundHit);
    } else if (!animator) {
        // Without an animator no end-of-hit event would clear IsHit_, so the flag stays off and
        // each hit sounds.
        PlaySound(kSoundHit);
    }
    StartSlow();
    // hp may drop below zero and later hits still subtract; isDead keeps Die to one run per life,
    // until Init clears it.
    if (hp <= 0 && !isDead) Die();
}

void Enemy::StartSlow() {
    slowMultiplier = kSlowMultiplier;
    // Without this the earlier timer would end the slow-down too soon. Hits at 0 s and 0.4 s slow
    // the monster until 0.9 s, not 0.5 s. The factor is set, not multiplied, so hits don't stack.
    takeDamageDispose.Cancel();
    takeDamageDispose = engine::Timers(GetWorld()).After(*this, kSlowSeconds, [this] { slowMultiplier = 1; });
}

void Enemy::Die() {
    PlaySound(kSoundDeath);
    SetSmoke(false);
    IsHit_ = false;
    if (CameraShake* shake = CameraShake::Instance()) shake->Shake(kDeathShakeSeconds, kDeathShakeStrength);
    // Set before the notification, so listeners see a dead monster and damage dealt by one of them
    // can't enter Die again.
    isDead = true;
    const engine::Vec3 position = GetTransform().Position();
    const ChefController* chef = LevelChef();
    const engine::Vec3 from = chef ? chef->GetTransform().Position() : position;
    if (EnemyZone* zone = CurrentZone()) {
        LastPosition_ = position;
        // The any holds an Enemy*, and any_cast must ask for exactly that type. LastPosition_ is
        // stored first so that listeners can read it.
        Observer::Instance().Notify("EnemyDead", std::any(this));
        zone->UnregisterEnemy(*this);
    }
    // Uses the copies taken above, since the zone has already taken the monster back. Without a
    // chef the direction is zero.
    if (bloodVfx) bloodVfx(position, position - from);
}

// --- Events and lifetime -----------------------------------------------------------------------

void Enemy::OnAnimationEvent(std::string_view event) {
    if (event == "AnimTriggerEndOfHit")
        AnimTriggerEndOfHit();
    else if (event == "PlayeSpawnSound")
        PlayeSpawnSound();
}

void Enemy::PlaySound(int clip) {
    if (GM::Ins()) GM::AudioManager().PlayOneShot(GameEnum::UISoundType::EnemySound, clip);
}

void Enemy::SetSmoke(bool on) {
    // Leaving when nothing changes keeps repeated hits from restarting the particles.
    if (!SmokeStress_ || SmokeStress_->ActiveSelf() == on) return;
    SmokeStress_->SetActive(on);
    if (!on) return;
    if (auto* fx = SmokeStress_->GetComponent<engine::ParticleEmitter>()) fx->Play();
}

void Enemy::OnDisable() {
    // Back in the pool: no jump, no slow-down, no pending end of an attack keeps running.
    StopAttack();
    takeDamageDispose.Cancel();
    slowMultiplier = 1;
    shownEyes_ = -1;
}

void Enemy::OnDestroy() {
    if (EnemyZone* zone = CurrentZone()) zone->ForgetEnemy(*this);
}

}  // namespace quill

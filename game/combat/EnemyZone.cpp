/*
 * Runs one farm zone: it keeps up a monster population from three pools and passes on the chef's
 * coming and going to monsters, trees and tutorial. SetEnemyKinds has to come first, since without
 * kinds Update does nothing and SpawnEnemy finds no pool. A spawn goes from the timer through a
 * pool to RegisterEnemy; a death comes back through UnregisterEnemy, which may itself spawn a rare
 * monster. Two lists are kept apart: `enemies` holds those that count here and hear of the chef,
 * `handedOut_` the objects owed to these pools. A monster that crossed over from another zone is
 * in the first but not the second.
 */
#include "game/combat/EnemyZone.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyBehavior.h"
#include "game/core/PlayerData.h"
#include "game/core/StaticFunction.h"
#include "game/factory/ChefController.h"
#include "game/factory/ProductZoneController.h"
#include "game/tutorial/TutorialController.h"

namespace quill {

namespace {

// The tag is checked before the parents are searched. A tagged collider with no ChefController
// above it gives nullptr, and the callers then treat it like any other collider.
ChefController* ChefOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.GetEntity().GetComponentInParent<ChefController>();
}

// A value of 0 from OnTutorial is taken as the tutorial still running. The instance is checked
// before the static accessor is used, and callers still test the result for null.
TutorialController* RunningTutorial() {
    if (PlayerData::OnTutorial() != 0 || !ProductZoneController::Ins()) return nullptr;
    return ProductZoneController::TutorialController();
}

}  // namespace

// Defined here, where Enemy and ChefController are complete types; the header only
// forward-declares them.
EnemyZone::EnemyZone() = default;
EnemyZone::~EnemyZone() = default;

std::string EnemyZone::IngredientId() const {
    return "Ing_" + std::to_string(Id_);
}

// --- Open and closed -----------------------------------------------------------------------

void EnemyZone::DoActivateZone() {
    engine::Log::Info("Active " + GetEntity().Name());
    OnActive_ = true;
    if (ObjClosed_) ObjClosed_->SetActive(false);
}

void EnemyZone::DoDeactivateZone() {
    engine::Log::Info("Deactive " + GetEntity().Name());
    OnActive_ = false;
    if (ObjClosed_) ObjClosed_->SetActive(true);
}

// --- Monsters ------------------------------------------------------------------------------

void EnemyZone::Update() {
    if (!HasMonsters()) return;
    // A full zone holds its timer, so the next monster comes when the rest of it runs out.
    if (EnemyCount() >= maxEnemy) return;
    // The timer starts at 0, so the first monster comes on the first update with kinds set. At
    // most one spawns per update, and overshoot is dropped: 0.01 left and a frame of 0.05 give one
    // monster and then a full new wait.
    spawnTimer -= GetTime().DeltaTime();
    if (spawnTimer > 0) return;
    SpawnEnemy(normalEnemy);
    ResetSpawnTimer();
}

void EnemyZone::ResetSpawnTimer() {
    // The wait is chosen only at a reset: with the default interval 1 second with the chef inside,
    // otherwise 2. A chef walking in does not shorten a wait that is already running.
    spawnTimer = playerInside ? spawnInterval * 0.5f : spawnInterval;
}

// Each axis is sorted separately, so any two opposite corners work: (3, 1) and (-1, 4) give x from
// -1 to 3 and y from 1 to 4. With both corners missing the result is the zone's own position.
engine::Vec3 EnemyZone::RandomPoint() const {
    const engine::Vec3 own = GetTransform().Position();
    const engine::Vec3 a = MinPoint_ ? MinPoint_->GetTransform().Position() : own;
    const engine::Vec3 b = MaxPoint_ ? MaxPoint_->GetTransform().Position() : own;
    return engine::Vec3(StaticFunction::RandomFloat(std::min(a.x, b.x), std::max(a.x, b.x)),
                        StaticFunction::RandomFloat(std::min(a.y, b.y), std::max(a.y, b.y)), 0);
}

// Kinds and template are stored before the pools are made, because MakePool checks the template
// and the pools' create function calls it.
void EnemyZone::SetEnemyKinds(const EnemyKinds& kinds, EnemyTemplate prefab) {
    normalEnemy = kinds.normal;
    goldenEnemy = kinds.golden;
    merchantEnemy = kinds.merchant;
    EnemyPrefab_ = std::move(prefab);
    // Read once, so a later change of maxEnemy does not resize the pool. The default 5 gives room
    // for 5 and keeps up to 10; 0 or a negative number counts as 1, which also stops a negative
    // value from becoming a huge size_t.
    const size_t normalCapacity = static_cast<size_t>(std::max(maxEnemy, 1));
    PoolNormalEnemy_ = MakePool(normalEnemy, normalCapacity, normalCapacity + 5);
    PoolGoldenEnemy_ = MakePool(goldenEnemy, kRareCapacity, kRareMaxKept);
    PoolMerchantEnemy_ = MakePool(merchantEnemy, kRareCapacity, kRareMaxKept);
}

// A missing kind or template gives no pool, which SpawnEnemy later answers with nullptr.
std::unique_ptr<EnemyZone::Pool> EnemyZone::MakePool(std::shared_ptr<const EnemyDatabase> kind,
                                                     size_t capacity, size_t maxKept) {
    if (!kind || !EnemyPrefab_) return nullptr;
    // Captures the kind by shared pointer, which keeps the record alive as long as the pool. The
    // template is read from the zone at each call; capturing `this` works because the zone owns
    // the pool.
    auto create = [this, kind]() {
        engine::Entity& made = EnemyPrefab_(GetWorld(), GetEntity().GetScene(), *kind);
        return engine::WeakRef<engine::Entity>(made);
    };
    // The scene may destroy an object the pool still holds, so this and the next two callbacks
    // check the weak reference first.
    auto onGet = [](engine::WeakRef<engine::Entity>& ref) {
        if (engine::Entity* e = ref.Get()) e->SetActive(true);
    };
    auto onRelease = [](engine::WeakRef<engine::Entity>& ref) {
        if (engine::Entity* e = ref.Get()) e->SetActive(false);
    };
    auto onDestroy = [](engine::WeakRef<engine::Entity>& ref) {
        if (engine::Entity* e = ref.Get()) e->Destroy();
    };
    return std::make_unique<Pool>(create, onGet, onRelease, onDestroy, capacity, maxKept);
}

// Kinds are matched by address, not by content: an equal copy of a record finds no pool. If one
// record fills two slots, the earlier test wins.
EnemyZone::Pool* EnemyZone::PoolFor(const EnemyDatabase* kind) const {
    if (!kind) return nullptr;
    if (kind == normalEnemy.get()) return PoolNormalEnemy_.get();
    if (kind == goldenEnemy.get()) return PoolGoldenEnemy_.get();
    if (kind == merchantEnemy.get()) return PoolMerchantEnemy_.get();
    return nullptr;
}

std::vector<Enemy*> EnemyZone::Enemies() const {
    std::vector<Enemy*> live;
    // References to monsters that are gone are passed over here and erased at the next
    // ForgetEnemy.
    for (const auto& held : enemies) {
        if (Enemy* enemy = held.Get()) live.push_back(enemy);
    }
    return live;
}

// The population limit is not checked here but in Update, which is why rare monsters can come into
// a full zone.
Enemy* EnemyZone::SpawnEnemy(const std::shared_ptr<const EnemyDatabase>& kind) {
    Pool* pool = PoolFor(kind.get());
    if (!pool) return nullptr;
    const engine::Vec3 at = RandomPoint();
    engine::Entity* entity = nullptr;
    // A kept object destroyed from outside (its scene going) is skipped; a fresh one follows.
    while (!entity) entity = pool->Get().Get();
    Enemy* enemy = entity->GetComponent<Enemy>();
    if (!enemy) {
        // An object without an Enemy goes straight back. It was not yet noted in handedOut_, so
        // nothing else has to be undone.
        pool->Release(engine::WeakRef<engine::Entity>(entity));
        return nullptr;
    }
    // ReturnToPool accepts only objects noted here.
    handedOut_.emplace_back(entity);
    enemy->Init(kind);
    entity->GetTransform().SetPosition(at);
    enemy->SetZone(this);
    // Comes after Init and SetZone, because with the chef inside it may call the monster's
    // behaviour at once.
    RegisterEnemy(*enemy);
    PlayFxAppear(at);
    return enemy;
}

void EnemyZone::PlayFxAppear(engine::Vec3 at) {
    if (!FxAppear_) return;
    // Moved before it is switched on, so the effect starts at the new monster and not at the last
    // one.
    FxAppear_->GetTransform().SetPosition(at + engine::Vec3(0, kFxAppearHeight, 0));
    // Off and on again: an effect on the entity starts over.
    FxAppear_->SetActive(false);
    FxAppear_->SetActive(true);
    if (auto* fx = FxAppear_->GetComponent<engine::ParticleEmitter>()) fx->Play();
}

// The duplicate check matters because a spawned monster is registered by SpawnEnemy and may be
// reported again by the trigger. The chef is announced here only to newcomers; those already
// registered are told in ChefEnters.
void EnemyZone::RegisterEnemy(Enemy& enemy) {
    for (const auto& held : enemies) {
        if (held == &enemy) return;
    }
    enemies.emplace_back(&enemy);
    ChefController* chef = player.Get();
    EnemyBehavior* behavior = enemy.Behavior();
    if (playerInside && chef && behavior && behavior->CanAttackPlayer())
        behavior->OnPlayerEnterZone(chef->GetEntity());
}

void EnemyZone::ForgetEnemy(Enemy& enemy) {
    std::erase_if(enemies, [&enemy](const auto& held) { return held == &enemy || !held.Get(); });
}

// The monster is off the list and back in its pool before the kill is counted, since counting may
// spawn another one. The kill counts for this zone even if the monster came from another zone's
// pools.
void EnemyZone::UnregisterEnemy(Enemy& enemy) {
    ForgetEnemy(enemy);
    ReturnToPool(enemy);
    CountKillOf();
}

void EnemyZone::ReturnToPool(Enemy& enemy) {
    engine::Entity& entity = enemy.GetEntity();
    const auto mine =
        std::find(handedOut_.begin(), handedOut_.end(), engine::WeakRef<engine::Entity>(entity));
    Pool* pool = PoolFor(enemy.Database());
    if (mine == handedOut_.end() || !pool) {
        // Not from these pools (it wandered in from another zone): it leaves play, and the pools
        // it came from keep counting it as out rather than taking in what they never gave.
        entity.SetActive(false);
        return;
    }
    // Erased before the release, so a second return of the same object would only switch it off
    // and not put it into the pool twice.
    handedOut_.erase(mine);
    pool->Release(engine::WeakRef<engine::Entity>(entity));
}

// Compares the count before this kill: 49 means this is the 50th and brings the golden monster, 69
// the 70th, which brings the merchant and starts the cycle again at 0. Both restart the spawn
// timer, so a normal monster does not follow right behind the rare one.
void EnemyZone::CountKillOf() {
    const int before = countKill++;
    if (before == kGoldenKill - 1) {
        SpawnEnemy(goldenEnemy);
        ResetSpawnTimer();
    } else if (before == kMerchantKill - 1) {
        SpawnEnemy(merchantEnemy);
        countKill = 0;
        ResetSpawnTimer();
    }
}

// --- The chef ------------------------------------------------------------------------------

void EnemyZone::OnTriggerEnter(engine::Collider& other) {
    if (ChefController* chef = ChefOf(other)) {
        ChefEnters(*chef);
        return;
    }
    // Whatever its tag, a monster that comes in belongs to this zone.
    if (Enemy* enemy = other.GetEntity().GetComponentInParent<Enemy>()) {
        // Only the monster's current zone changes; its object stays noted with the zone whose pool
        // made it.
        enemy->SetZone(this);
        RegisterEnemy(*enemy);
    }
}

void EnemyZone::OnTriggerExit(engine::Collider& other) {
    if (ChefController* chef = ChefOf(other)) {
        ChefLeaves(*chef);
        return;
    }
    // The zone's soft fence: a monster of this zone that wandered out heads back to its middle.
    Enemy* enemy = other.GetEntity().GetComponentInParent<Enemy>();
    // Monsters that now belong to another zone and inactive ones, such as those back in a pool,
    // are left alone.
    if (!enemy || enemy->CurrentZone() != this || !enemy->GetEntity().ActiveInHierarchy()) return;
    // From the monster toward the centre, not normalised: a zone at (10, 5) and a monster at (14,
    // 5) give (-4, 0).
    enemy->SetMoveDirection((GetTransform().Position() - enemy->GetTransform().Position()).xy());
}

void EnemyZone::ChefEnters(ChefController& chef) {
    // Both fields are set before anyone is told, so a monster registered during the calls below
    // also learns of the chef.
    player = &chef;
    playerInside = true;
    engine::Log::Debug("enter zone");
    chef.ShowWeapon();
    chef.SetCurrentFarmZone(this);
    // Goes by index and reads the size each time, because a monster added during a call could
    // invalidate iterators.
    for (size_t i = 0; i < enemies.size(); ++i) {
        Enemy* enemy = enemies[i].Get();
        EnemyBehavior* behavior = enemy ? enemy->Behavior() : nullptr;
        if (behavior && behavior->CanAttackPlayer()) behavior->OnPlayerEnterZone(chef.GetEntity());
    }
    TutorialOnEnter();
}

void EnemyZone::ChefLeaves(ChefController& chef) {
    playerInside = false;
    engine::Log::Debug("exit zone");
    chef.HideWeapon();
    // If the chef has already entered a neighbouring zone, that one is its current zone and must
    // not be cleared.
    if (chef.CurrentEnemyZone() == this) chef.SetCurrentFarmZone(nullptr);
    for (const std::function<void()>& heal : ListTree_) heal();
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (Enemy* enemy = enemies[i].Get()) enemy->PlayerExitZone();
    }
    // Cleared last: while the monsters react, PlayerInside() is already false but Player() still
    // gives the chef.
    player.Reset();
    TutorialOnExit();
}

void EnemyZone::TutorialOnEnter() const {
    TutorialController* tutorial = RunningTutorial();
    if (!IsTutorial_ || !tutorial || tutorial->CurrentStep() != kTutorialFarmStep) return;
    if (engine::Entity* hand = tutorial->ObjHand()) hand->SetActive(false);
}

void EnemyZone::TutorialOnExit() const {
    TutorialController* tutorial = RunningTutorial();
    if (!IsTutorial_ || !tutorial || tutorial->CurrentStep() != kTutorialFarmStep) return;
    // Checked each time the chef leaves during this step, so one who leaves with too few can go
    // back in and try again.
    if (ChefController::CheckHaveIngredient(1, kTutorialIngredients)) tutorial->NextStep();
}

}  // namespace quill

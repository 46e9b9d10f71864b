#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/sequence/Behaviour.h"
#include "game/combat/EnemyDatabase.h"

namespace engine {
class Collider;
class Entity;
class Scene;
class World;
}  // namespace engine

namespace quill {

class ChefController;
class Enemy;

/// A farm zone of one production line: a fenced patch of the map whose trigger area (a static box
/// sensor on this entity) tells the chef when it walks in or out, and which the farm-zone unlock
/// pad opens (`DoActivateZone`). The fences of an open zone may be jumped, and the chef's current
/// farm zone is read by its carry stack. The chef inside gets its weapon shown; leaving, it is
/// hidden again and the zone's trees heal.
///
/// Monsters: once given its kinds (`SetEnemyKinds`, see `EnemyRig`), the zone keeps `maxEnemy`
/// monsters of the normal kind alive, one every `spawnInterval` seconds of game time (every half
/// interval while the chef is inside), each appearing at a uniformly drawn point of the spawn
/// rectangle, whether the zone is open or not. The 50th kill of each cycle of 70 brings a golden
/// monster and the 70th a merchant, whatever the population. Monsters come from three pools, one
/// per kind, and go back there when they die. A monster that wanders out of the trigger area
/// turns back toward the zone's centre, so a zone keeps its monsters even without fence bodies.
/// A zone given no kinds stays empty.
class EnemyZone : public engine::Behaviour {
  public:
    /// Builds one monster of `kind` as a new root entity of `scene`, inactive or active; it must
    /// carry an `Enemy`. The pools then activate, deactivate and destroy it.
    using EnemyTemplate =
        std::function<engine::Entity&(engine::World& world, engine::Scene& scene, const EnemyDatabase& kind)>;
    using Pool = engine::ObjectPool<engine::WeakRef<engine::Entity>>;

    /// Tutorial step at which the chef farms the tutorial's zone.
    static constexpr int kTutorialFarmStep = 4;
    /// Ingredients of line 1 the chef must carry out of the tutorial's zone to finish that step.
    static constexpr int kTutorialIngredients = 8;
    /// Kills of a cycle that bring the golden and the merchant monster; the merchant ends the cycle.
    static constexpr int kGoldenKill = 50;
    static constexpr int kMerchantKill = 70;
    /// Rare pools: objects made ahead of need and most kept.
    static constexpr int kRareCapacity = 5;
    static constexpr int kRareMaxKept = 6;
    /// Height above a new monster's feet where the appear effect plays, world units.
    static constexpr float kFxAppearHeight = 0.5f;

    EnemyZone();
    ~EnemyZone() override;

    // --- Scene ---------------------------------------------------------------------------
    /// The zone is open. Set by the farm-zone unlock through DoActivateZone/DoDeactivateZone.
    bool OnActive_ = false;
    /// The line id the zone farms for: 1 jelly, 2 caramel, 3 ice cream.
    int Id_ = 0;
    /// This zone is the one the tutorial uses.
    bool IsTutorial_ = false;
    /// Opposite corners of the spawn rectangle (any order); either may be null, which puts that
    /// corner at the zone's own position.
    engine::Entity* MinPoint_ = nullptr;
    engine::Entity* MaxPoint_ = nullptr;
    /// Shown while the zone is closed (a shade over its ground); may be null.
    engine::Entity* ObjClosed_ = nullptr;
    /// Moved to each new monster and switched off and on again, and a particle emitter on it played;
    /// may be null.
    engine::Entity* FxAppear_ = nullptr;
    /// Population the spawn timer keeps up.
    int maxEnemy = 5;
    /// Seconds of game time between two spawns; half of it while the chef is inside.
    float spawnInterval = 2.0f;

    // --- Properties ----------------------------------------------------------------------
    bool OnActive() const { return OnActive_; }
    int Id() const { return Id_; }
    /// The drop id of this zone's ingredient: "Ing_" followed by `Id`.
    std::string IngredientId() const;
    /// The chef is inside the trigger area.
    bool PlayerInside() const { return playerInside; }
    /// The chef while inside, or nullptr.
    ChefController* Player() const { return player.Get(); }
    /// Seconds of game time left before the next spawn.
    float SpawnTimer() const { return spawnTimer; }
    /// The zone has monster kinds.
    bool HasMonsters() const { return static_cast<bool>(normalEnemy); }
    const std::shared_ptr<const EnemyDatabase>& NormalEnemy() const { return normalEnemy; }
    const std::shared_ptr<const EnemyDatabase>& GoldenEnemy() const { return goldenEnemy; }
    const std::shared_ptr<const EnemyDatabase>& MerchantEnemy() const { return merchantEnemy; }
    /// Monsters registered now.
    int EnemyCount() const { return static_cast<int>(enemies.size()); }
    /// The registered monsters still alive, in registration order.
    std::vector<Enemy*> Enemies() const;
    /// Monsters unregistered since the last merchant.
    int CountKill() const { return countKill; }
    Pool* PoolNormalEnemy() const { return PoolNormalEnemy_.get(); }
    Pool* PoolGoldenEnemy() const { return PoolGoldenEnemy_.get(); }
    Pool* PoolMerchantEnemy() const { return PoolMerchantEnemy_.get(); }

    // --- Operations ----------------------------------------------------------------------
    /// Gives the zone its three kinds and the template of their objects, and builds the pools.
    /// A zone given kinds before has its old pools' waiting objects destroyed.
    void SetEnemyKinds(const EnemyKinds& kinds, EnemyTemplate prefab);
    /// A tree of the zone (a `CutController`): healed when the chef leaves. `Tree` has `HealingTree()` and
    /// derives from an engine object (a component); a destroyed tree is skipped.
    template <class Tree>
    void AddTree(Tree& tree) {
        ListTree_.push_back([ref = engine::WeakRef<Tree>(tree)] {
            if (Tree* t = ref.Get()) t->HealingTree();
        });
    }
    /// Any healing action run when the chef leaves.
    void AddTreeHealer(std::function<void()> heal) { ListTree_.push_back(std::move(heal)); }
    int TreeCount() const { return static_cast<int>(ListTree_.size()); }

    /// Opens the zone (logs "Active " followed by the entity's name).
    void DoActivateZone();
    /// Closes the zone (logs "Deactive " followed by the entity's name).
    void DoDeactivateZone();

    /// Adds `enemy` to the registered monsters (once); with the chef inside, a monster that can
    /// attack is told of it.
    void RegisterEnemy(Enemy& enemy);
    /// A monster died: it leaves the registered ones, goes back to its pool, and counts as a kill
    /// (which may bring a rare monster).
    void UnregisterEnemy(Enemy& enemy);
    /// A monster object is being destroyed: it only leaves the registered ones.
    void ForgetEnemy(Enemy& enemy);
    /// One monster of `kind` (one of the zone's three) at a random point of the spawn rectangle,
    /// whatever the population. Nullptr for no kind or a kind the zone does not have.
    Enemy* SpawnEnemy(const std::shared_ptr<const EnemyDatabase>& kind);
    Enemy* SpawnNormal() { return SpawnEnemy(normalEnemy); }
    Enemy* SpawnGolden() { return SpawnEnemy(goldenEnemy); }
    Enemy* SpawnMerchant() { return SpawnEnemy(merchantEnemy); }

    /// A uniformly drawn point of the spawn rectangle (z = 0).
    engine::Vec3 RandomPoint() const;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void ResetSpawnTimer();
    void CountKillOf();
    Pool* PoolFor(const EnemyDatabase* kind) const;
    std::unique_ptr<Pool> MakePool(std::shared_ptr<const EnemyDatabase> kind, size_t capacity,
                                   size_t maxKept);
    void ReturnToPool(Enemy& enemy);
    void PlayFxAppear(engine::Vec3 at);
    void ChefEnters(ChefController& chef);
    void ChefLeaves(ChefController& chef);
    void TutorialOnEnter() const;
    void TutorialOnExit() const;

    std::shared_ptr<const EnemyDatabase> normalEnemy;
    std::shared_ptr<const EnemyDatabase> goldenEnemy;
    std::shared_ptr<const EnemyDatabase> merchantEnemy;
    EnemyTemplate EnemyPrefab_;
    std::unique_ptr<Pool> PoolNormalEnemy_;
    std::unique_ptr<Pool> PoolGoldenEnemy_;
    std::unique_ptr<Pool> PoolMerchantEnemy_;
    /// Objects this zone's pools handed out and not yet took back: only those go back to them.
    std::vector<engine::WeakRef<engine::Entity>> handedOut_;
    std::vector<engine::WeakRef<Enemy>> enemies;
    std::vector<std::function<void()>> ListTree_;
    int countKill = 0;

    float spawnTimer = 0;
    bool playerInside = false;
    engine::WeakRef<ChefController> player;
};

}  // namespace quill

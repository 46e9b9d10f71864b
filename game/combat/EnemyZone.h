#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Collider;
class Entity;
}  // namespace engine

namespace quill {

class ChefController;
class DropObject;

/// A farm zone of one production line: a fenced patch of the map whose trigger area (a static box
/// sensor on this entity) tells the chef when it walks in or out, and which the farm-zone unlock
/// pad opens (`DoActivateZone`). The fences of an open zone may be jumped, and the chef's current
/// farm zone is read by its carry stack.
///
/// Ingredient source: while the zone is open it keeps up to `maxDrop` ingredient drops ("Ing_" +
/// `Id`, amount 1) lying in its spawn rectangle, one every `spawnInterval` seconds of game time
/// (every half interval while the chef is inside), each popping up at a uniformly drawn point and
/// landing there, collectable by the chef's collect area. This source stands in for the zone's
/// monsters: when monsters come, they keep the zone populated and their deaths drop the
/// ingredients, and the source goes away.
class EnemyZone : public engine::Behaviour {
  public:
    /// Tutorial step at which the chef farms the tutorial's zone.
    static constexpr int kTutorialFarmStep = 4;
    /// Ingredients of line 1 the chef must carry out of the tutorial's zone to finish that step.
    static constexpr int kTutorialIngredients = 8;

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
    /// Most drops of this zone lying at once (spawned and not yet picked up).
    int maxDrop = 6;
    /// Seconds of game time between two drops; half of it while the chef is inside.
    float spawnInterval = 2.0f;

    // --- Properties ----------------------------------------------------------------------
    bool OnActive() const { return OnActive_; }
    int Id() const { return Id_; }
    /// The drop id this zone spawns: "Ing_" followed by `Id`.
    std::string IngredientId() const;
    /// The chef is inside the trigger area.
    bool PlayerInside() const { return playerInside; }
    /// The chef while inside, or nullptr.
    ChefController* Player() const { return player.Get(); }
    /// Seconds of game time left before the next drop.
    float SpawnTimer() const { return spawnTimer; }
    /// Drops this zone spawned that are still out (flying or lying) and not yet picked up.
    int DropsLying() const;

    // --- Operations ----------------------------------------------------------------------
    /// Opens the zone (logs "Active " followed by the entity's name).
    void DoActivateZone();
    /// Closes the zone (logs "Deactive " followed by the entity's name). Drops already lying stay.
    void DoDeactivateZone();
    /// Spawns one ingredient drop at a random point of the spawn rectangle, whatever the count
    /// and the timer; the drop belongs to the level's drop pool. Nullptr without a level controller.
    engine::Entity* SpawnDrop();
    /// A uniformly drawn point of the spawn rectangle (z = 0).
    engine::Vec3 RandomPoint() const;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void ResetSpawnTimer();
    void ForgetGoneDrops();
    void TutorialOnEnter() const;
    void TutorialOnExit() const;

    float spawnTimer = 0;
    bool playerInside = false;
    engine::WeakRef<ChefController> player;
    std::vector<engine::WeakRef<DropObject>> drops_;
};

}  // namespace quill

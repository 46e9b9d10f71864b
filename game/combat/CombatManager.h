#pragma once

#include <any>
#include <memory>

#include "engine/core/Vec3.h"
#include "game/combat/EnemyDatabase.h"
#include "game/core/SingletonComponent.h"

namespace quill {

class ChefController;
class Enemy;
class PlayerController;

/// Turns each monster death into drops: on the observer topic "EnemyDead" it runs the dead
/// monster's drop sequence, which throws "Ing_" + the kind's `IngredientID` drops from where the
/// monster died, one every 0.1 s of game time (the first at once), toward the chef while the chef
/// stands in a monster zone and toward the dead monster's zone centre otherwise; the count is drawn
/// from the kind's `dropAmount` "min-max" (min up to, not including, max). Then one roll over the
/// kind's `specialDrop` rates may give one special drop: an attack or speed buff on the chef for
/// 60 s of real time, or a drop of diamonds or money carrying its amount in its id.
///
/// A malformed drop text is written to the error log and ends that monster's drops where it fails.
/// Reached as `CombatManager::Instance()`; other parts read the chef's stats through `Player()`.
class CombatManager : public SingletonComponent<CombatManager> {
  public:
    /// Seconds of game time between two ingredient drops.
    static constexpr float kDropInterval = 0.1f;
    /// Seconds of real time a special buff lasts.
    static constexpr float kBuffSeconds = 60;

    /// The chef's movement and stats. Scene; may be null (the level's chef is used).
    PlayerController* player = nullptr;
    PlayerController* Player() const { return player; }

    /// The "EnemyDead" topic's handler: `data` holds the dead `Enemy*`.
    void OnEnemyDead(const std::any& data);
    /// Starts the drops of `enemy`, which died at its `LastPosition`. What the sequence needs of
    /// the monster is taken now: the pooled object may be used again before the drops are done.
    void DropItemSequence(const Enemy& enemy);
    /// Drop sequences still running.
    int RunningSequences() const { return running_; }

    void Start() override;
    void OnDestroy() override;

  private:
    struct DropRun {
        std::shared_ptr<const EnemyDatabase> kind;
        engine::Vec3 lastPosition;
        engine::Vec3 zoneCentre;
        int remaining = 0;
        float roll = 0;
    };

    void Step(const std::shared_ptr<DropRun>& run);
    void DropIngredient(const DropRun& run);
    void RollSpecialDrop(const DropRun& run);
    ChefController* Chef() const;
    static void PlayNoti();

    bool observing_ = false;
    int running_ = 0;
};

}  // namespace quill

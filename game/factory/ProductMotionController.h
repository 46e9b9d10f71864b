#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quat.h"
#include "engine/core/Vec3.h"
#include "game/core/GameEnum.h"
#include "game/factory/ItemCensus.h"

namespace engine {
class Entity;
}

namespace quill {

/// The flight of one item between two points of the floor (an ingredient into a machine, a
/// product onto a stack, to the chef, onto a shelf, to a guest; a money bundle; the reward star;
/// the camera's guided moves). A caller adds a fresh one to the moving entity per flight and
/// starts it; the flight steps every frame on the level's per-frame list
/// (`ProductZoneController::LoopAction_`), on game time, and on arrival puts the item exactly at
/// the end, clears its rotation, runs the finish action, returns an ingredient to its pool and
/// removes itself from the entity.
///
/// Position at t = elapsed / duration: start + (end - start) x t + (0, sin(t x 180 deg) x height, 0).
class ProductMotionController : public engine::Component {
  public:
    using Action = std::function<void()>;

    /// Seconds of an ingredient's flight.
    static constexpr float kIngredientMoveTime = 0.15f;
    /// World units a curved flight rises above the straight line at its half.
    static constexpr float kCurveHeight = 0.5f;
    /// Degrees: the largest spin of a spinning curved flight.
    static constexpr float kMaxRandomAngle = 180;

    /// Straight, over `ProductionMotionTime` seconds.
    void StartMotion(engine::Vec3 startPosition, engine::Vec3 endPosition, Action FinishMove);
    /// Straight, over `timeMove` seconds.
    void StartMotion(engine::Vec3 startPosition, engine::Vec3 endPosition, float timeMove, Action FinishMove);
    /// Straight; an Ingredient flies 0.15 s and goes back to the ingredient pool on arrival,
    /// anything else takes `ProductionMotionTime` seconds.
    void StartMotion(engine::Vec3 startPosition, engine::Vec3 endPosition, GameEnum::PoolObject objType,
                     Action FinishMove);
    /// Straight from where the item is to `parent`, following it while it moves; durations and
    /// pool kind as above. The end is the last known position should the parent go away.
    void StartMotion(engine::Entity& parent, GameEnum::PoolObject objType, Action FinishMove);
    /// An arc 0.5 high over `ProductionMotionTime` seconds; with `RandomAngle` the item is turned
    /// by a random 0 to 180 degrees at the start and turns back over the flight.
    void StartMotionCurve(engine::Vec3 startPosition, engine::Vec3 endPosition, Action FinishMove,
                          bool RandomAngle);

    /// The flight carries the count of one item of line `line` between two places: the census
    /// books it in flight from the start until the flight ends, arrived or cut short (its entity
    /// destroyed on the way: the item is then lost, and the run checker sees it). Set before the
    /// start. A flight that only shows an item whose count has already moved carries no cargo.
    void SetCargo(ItemKind kind, int line);
    bool HasCargo() const { return hasCargo_; }

    /// One frame of the flight (on the level's per-frame list while flying).
    void MotionStep();

    // --- Properties ----------------------------------------------------------------------
    float TimeCount() const { return TimeCount_; }
    float TimeMove() const { return TimeMove_; }
    float HeightMove() const { return HeightMove_; }
    /// Degrees of spin; 0 for none.
    float RandomAngle() const { return RandomAngle_; }
    engine::Vec3 StartPos() const { return StartPos_; }
    engine::Vec3 EndPos() const { return EndPos_; }
    GameEnum::PoolObject ObjType() const { return ObjType_; }
    bool IsFlying() const { return flying_; }

    void OnDestroy() override;

  private:
    void Begin(engine::Vec3 startPosition, engine::Vec3 endPosition, float timeMove,
               GameEnum::PoolObject objType, Action FinishMove);
    static float DurationFor(GameEnum::PoolObject objType);
    engine::Vec3 CurrentEnd() const;
    void Arrive();
    /// The cargo's flight is over.
    void UnloadCargo();

    float TimeCount_ = 0;
    float TimeMove_ = 0;
    float HeightMove_ = 0;
    float RandomAngle_ = 0;
    engine::Vec3 MoveVec_;
    engine::Vec3 StartPos_;
    engine::Vec3 EndPos_;
    engine::Quat StartQuaternion_;
    /// Guest is the enumeration's first value, so it doubles as "no pool": only Ingredient acts.
    GameEnum::PoolObject ObjType_ = GameEnum::PoolObject::Guest;
    engine::WeakRef<engine::Entity> Parent_;
    bool hasParent_ = false;
    Action FinishMove_;
    bool flying_ = false;
    bool hasCargo_ = false;
    ItemKind cargoKind_ = ItemKind::Product;
    int cargoLine_ = 0;
    unsigned cargoBooks_ = 0;
};

}  // namespace quill

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec3.h"

namespace engine {
class Collider;
class Entity;
}  // namespace engine

namespace quill {

class ChefController;

/// The money pile by the cash desk: each payment becomes a money bundle on a grid (rows of 7 going
/// left, rows going down, layers of 14 stacked 0.15 higher), at most 140. A chef standing on the
/// pile receives the bundles one by one, newest first, one every `ProductionMotionTime` / 5 s
/// (the first on the first physics step); leaving the pile saves the player's record.
///
/// The pile's entity carries a trigger collider and is the parent of the bundles. A bundle's name
/// is "M_" followed by its value.
class CollectMoneyController : public engine::Component {
  public:
    /// Bundles the pile holds at most; a payment beyond is lost.
    static constexpr int kMaxBundles = 140;

    // --- Layout (scene values with these defaults) ----------------------------------------
    /// Grid column step and row step, local units.
    float X0_ = -1.32f;
    float Y0_ = -0.785f;
    /// Bundle scale on all axes.
    float ScaleFactor_ = 0.36f;
    /// Height of one layer.
    float FloorY_ = 0.15f;
    int MaxItemsX_ = 7;
    int MaxItemsF_ = 14;
    int StartOrder_ = 1000;

    // --- Properties ----------------------------------------------------------------------
    /// The chef on the pile, or nullptr.
    ChefController* CurrentChef() const { return CurrentChef_.Get(); }
    /// Bundles placed and not yet handed over; also the grid index of the next bundle.
    int Amount() const { return Amount_; }
    /// Drawing order of the next bundle.
    int Order() const { return Order_; }
    float TimeCount() const { return TimeCount_; }

    // --- Operations ----------------------------------------------------------------------
    /// A bundle worth `amount` (money) from the money pool, on the next grid place.
    void CreateMoney(double amount);
    /// The local grid position of the next bundle; sets `Order()`.
    engine::Vec3 GetItemPosition();
    /// Every physics step while the chef is on the pile.
    void StayAreaSequence();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

  private:
    engine::WeakRef<ChefController> CurrentChef_;
    float TimeCount_ = 0;
    int Amount_ = 0;
    int Order_ = 1000;
};

}  // namespace quill

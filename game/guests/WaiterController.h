#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Vec3.h"
#include "engine/sequence/Behaviour.h"

namespace engine {
class Entity;
class SpriteRenderer;
}  // namespace engine

namespace quill {

class BlenderController;
class GuestAnimController;
class ShelfController;

/// A hired waiter bound to one machine and one shelf: it waits at its machine point until a
/// product is ready, takes it (the product flies into its hands), walks straight to its shelf
/// point at 1 world unit per second, puts the product on the shelf, walks back and waits again.
/// One product per trip; no walk graph. It starts only if it stands within 0.25 units of its
/// machine point when first enabled; placed anywhere else it stays idle. It draws by height and
/// is never mirrored.
class WaiterController : public engine::Behaviour {
  public:
    /// Squared distance to the machine point within which the waiter starts (0.25 units).
    static constexpr float kStartDistanceSqr = 0.0625f;

    // --- Scene ---------------------------------------------------------------------------
    BlenderController* MainBlender_ = nullptr;
    ShelfController* MainShelf_ = nullptr;
    /// Its animation; may be null.
    GuestAnimController* AnimController_ = nullptr;
    /// Its body sprite; may be null.
    engine::SpriteRenderer* Render_ = nullptr;
    /// The two stopping points.
    engine::Entity* BlenderPos_ = nullptr;
    engine::Entity* ShelfPos_ = nullptr;
    /// Where a carried product is held.
    engine::Entity* ItemRoot_ = nullptr;

    // --- Properties ----------------------------------------------------------------------
    /// It started at the machine.
    bool OnBlender() const { return OnBlender_; }
    engine::Vec3 DesPoint() const { return DesPoint_; }
    engine::Vec3 MoveVec() const { return MoveVec_; }
    /// The product being carried (or flying to its hands), or nullptr.
    engine::Entity* ProductObj() const { return ProductObj_.Get(); }
    /// Products in the waiter's hands (0 or 1): from the product's arrival there until the waiter
    /// puts it on the shelf. One still flying to the hands is in flight, not held.
    int HeldProducts() const { return holding_ ? 1 : 0; }
    /// Waiting at the machine for a product.
    bool Waiting() const;
    /// Walking to the shelf or back.
    bool Walking() const;

    /// Every physics step while waiting: takes the machine's next finished product.
    void CheckBlenderSequence();
    /// Every physics step while walking.
    void MoveSequence();
    void StartMoveToShelf();
    void StartMoveToBlender();
    /// Back at the machine: idle, waiting for a product.
    void StartWaitingForProduct();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartMove(engine::Entity* point, std::function<void()> finish);
    void ProductInHands();
    void ArriveAtShelf();
    void SetSortingOrder(int order);

    bool OnBlender_ = false;
    engine::Vec3 DesPoint_;
    engine::Vec3 MoveVec_;
    std::function<void()> FinishMove_;
    engine::WeakRef<engine::Entity> ProductObj_;
    bool enabledOnce_ = false;
    bool holding_ = false;
};

}  // namespace quill

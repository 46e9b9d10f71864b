#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Vec3.h"
#include "game/combat/DropObject.h"

namespace engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace quill {

/// A pile of ingredients of one kind that shows its amount ("x5"): the overflow the chef throws
/// back and the gathering point of landed ingredients while the chef is full. Comes from and goes
/// back to the merged-drop pool. Each time it (re)appears it pops: its scale swells and settles
/// over 0.125 x `duration`, then it asks the chef's collect area whether it lies inside.
class DropObjectMerge : public DropObject {
  public:
    // --- Scene ---------------------------------------------------------------------------
    /// The pile's picture; may be null.
    engine::SpriteRenderer* MergeRender_ = nullptr;
    /// "x" and the amount; hidden below 2. May be null.
    engine::TextRenderer* TxtAmount_ = nullptr;
    /// The pop: scale = remembered scale x (1 + 0.5 x curve(t)), t from 0 to 1.
    engine::Curve ScaleAnimation_ = engine::Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});

    /// Shows "x" and the amount, or nothing below 2.
    void SetAmount() override;
    void SetAmount(int Amount);
    void AddAmount(int amount);
    /// Moves the pile to `targetCenter` (amount text hidden until shown again), makes it
    /// collectable and restarts the pop.
    void SetPos(engine::Vec3 targetCenter);
    /// Makes it collectable and restarts the pop where it is.
    void SetPos();
    void ShowRender() override;
    void PickUp(engine::Entity& ownerPickUp, PickUpCallback CallBack) override;
    using DropObject::PickUp;

    /// The pop, every frame while it runs (on the level's per-frame list).
    void ScaleSequence();

    void OnDisable() override;

  protected:
    void ReturnToPool() override;

  private:
    void RestartPop();

    float TimeCount_ = 0;
    engine::Vec3 OriginScale_ = engine::Vec3::One();
    engine::Tween popDelay_;
};

}  // namespace quill

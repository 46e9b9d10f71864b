#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/sequence/Behaviour.h"
#include "game/core/GameEnum.h"

namespace engine {
class Collider;
class Entity;
class RichTextRenderer;
}  // namespace engine

namespace quill {

class ChefController;

/// A floor pad where the player hires one staff member (a line's waiter, the automatic chef): it
/// shows once what it serves is open and the tutorial is over, and a chef who stands on it for
/// `kHoldSeconds` pays the price at once, in money or diamonds, and hires. Without the means the
/// level's notice says so, once per visit. A hired pad stays hidden. What hiring does (record,
/// save, the staff member switched on) is the builder's `Hire_`.
class StaffHirePad : public engine::Behaviour {
  public:
    /// Seconds of game time the chef stands on the pad before it hires: walking across it does not.
    static constexpr float kHoldSeconds = 0.5f;

    // --- Scene ---------------------------------------------------------------------------
    /// `Money` or `Diamond`.
    GameEnum::ResourceType Currency_ = GameEnum::ResourceType::Money;
    double Price_ = 0;
    /// The pad's picture and price, shown while it is offered; may be null.
    engine::Entity* Visual_ = nullptr;
    engine::RichTextRenderer* TxtPrice_ = nullptr;
    /// Whether the pad may be offered now (its line is open); always when empty.
    std::function<bool()> Offered_;
    /// Hires the staff member; run once, after payment.
    std::function<void()> Hire_;

    // --- Properties ----------------------------------------------------------------------
    bool Hired() const { return Hired_; }
    /// Shown and taking a chef.
    bool IsOffered() const;
    /// Marks the pad hired without payment (staff already in the record).
    void SetHired();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void Refresh();
    bool CanPay() const;
    void Pay() const;

    engine::WeakRef<ChefController> CurrentChef_;
    float TimeCount_ = 0;
    bool Hired_ = false;
    bool Noticed_ = false;
};

}  // namespace quill

#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/ValueBar.h"

namespace engine {
class Entity;
class TextRenderer;
}  // namespace engine

namespace quill {

/// The hit-point bar over a monster: a value bar whose trailing fill (`healthBar`) eases after
/// the immediate one (`realHP`), which shows current ÷ max as soon as the value moves. Drawn in
/// the world, as a child of the monster or following `target`.
class HealthBar : public ValueBar {
  public:
    using Action = std::function<void()>;

    /// Runs when a change takes the value below 0.1. Nothing listens in the game today.
    Action dieEvent;
    /// Never run; kept for a bar that wants to tell it filled up.
    Action fullEvent;
    /// Root of the bar's pictures; may be null.
    engine::Entity* ui = nullptr;
    /// Shows the current value as money text when set.
    engine::TextRenderer* hpStatus = nullptr;
    /// Fill up when created.
    bool startWithFull = false;
    /// Keep the bar upright whatever its parent does (the camera never turns in this game).
    bool needFollowCamera = true;

    // --- Properties ----------------------------------------------------------------------
    bool IsFull() const { return currentsValue >= maxValue; }
    float Max() const { return maxValue; }
    float HP() const { return currentsValue; }
    /// The trailing and the immediate fill.
    BarFill* healthBar() const { return trailingFill; }
    BarFill* realHP() const { return immediateFill; }

    // --- Operations ----------------------------------------------------------------------
    /// Follows `target`'s position every frame after movement; nullptr stops following.
    void SetTarget(engine::Entity* target);
    /// max += `value`; the current value grows by `value` too unless it is above the new max; the
    /// bar then moves to the current value, or to the new max when the current value is above it.
    void PlusMax(float value);
    /// max = current = `newHp`, both fills there at once (a fresh bar).
    void SetMaxHp(float newHp);
    /// max = `newHp`, the current value kept.
    void ChangeMaxHp(float newHp);
    void SetCurrentHp(float value);
    /// current -= `changeHp`; below 0.1 it becomes 0 and `dieEvent` runs; then the bar moves there.
    void ChangeHp(float changeHp);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  protected:
    /// The immediate fill shows current ÷ max, or nothing once the shown value is 0.1 or less.
    void OnUpdate(float value) override;

  private:
    engine::WeakRef<engine::Entity> target_;
    float writtenStatus_ = -1;
};

}  // namespace quill

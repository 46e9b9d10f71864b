#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/sequence/Tween.h"

namespace quill {

class BarFill;

/// A bar that shows a value out of a maximum with two fills: an immediate one that a subclass sets
/// as the shown value moves (`OnUpdate`), and a trailing one that eases toward the current
/// fraction every frame, so a loss shows first as a jump of the immediate fill and then as the
/// trailing fill catching up. Changes are animated with `EditValue`: the shown value moves to the
/// new one over `editSeconds` of game time, calling `OnUpdate` at every step.
///
/// The base of the monsters' health bars; the progression panels' bars can use it with UI image
/// fills. The fills are not owned; either may be null.
class ValueBar : public engine::Component {
  public:
    using Action = std::function<void()>;

    /// Seconds of game time an edit takes.
    static constexpr float kEditSeconds = 0.2f;
    /// The trailing fill covers this fraction of the remaining gap per second of frame time.
    static constexpr float kTrailRate = 10;

    float maxValue = 100;
    float currentsValue = 100;
    float editSeconds = kEditSeconds;
    /// Eases toward `currentsValue` / `maxValue` every frame.
    BarFill* trailingFill = nullptr;
    /// Set by `OnUpdate`.
    BarFill* immediateFill = nullptr;

    /// The value the bar shows now (it lags `currentsValue` during an edit).
    float ShownValue() const { return shown_; }
    /// `currentsValue` / `maxValue` in [0, 1]; 0 without a positive maximum.
    float Fraction() const;

    /// Moves the shown value to `value`; `onComplete` (may be empty) runs when it gets there. An edit
    /// under way is replaced (its completion does not run).
    void EditValue(float value, Action onComplete = {});
    /// Puts both fills at the current fraction and the shown value at the current value at once.
    void Snap();

    void Update() override;

  protected:
    /// The shown value moved to `value`. The default shows `value` / `maxValue` on the immediate fill.
    virtual void OnUpdate(float value);
    static void Show(BarFill* fill, float amount);

  private:
    float shown_ = 0;
    engine::Tween edit_;
};

}  // namespace quill

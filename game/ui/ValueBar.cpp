/*
 * Drives two fills from two separate values. EditValue tweens shown_, which OnUpdate puts on the
 * immediate fill, while Update eases the trailing fill toward currentsValue. EditValue leaves
 * currentsValue alone, so the caller sets that itself.
 */
#include "game/ui/ValueBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sequence/TweenManager.h"
#include "game/ui/BarFill.h"

namespace quill {

namespace {
/// Fill changes smaller than this are not worth touching the fill's node for.
constexpr float kFillEpsilon = 1e-4f;
}  // namespace

float ValueBar::Fraction() const {
    // Written as a negation so that a NaN maximum also gives 0.
    if (!(maxValue > 0)) return 0;
    return std::clamp(currentsValue / maxValue, 0.0f, 1.0f);
}

void ValueBar::Show(BarFill* fill, float amount) {
    if (fill) fill->SetFill(std::clamp(amount, 0.0f, 1.0f));
}

void ValueBar::EditValue(float value, Action onComplete) {
    edit_.Kill();
    // With no time to animate or an inactive bar, the value lands and `onComplete` runs before
    // this returns.
    if (editSeconds <= 0 || !IsActiveAndEnabled()) {
        shown_ = value;
        OnUpdate(value);
        if (onComplete) onComplete();
        return;
    }
    edit_ = engine::Tweens(GetWorld())
                .Value(shown_, value, editSeconds,
                       [this](float v) {
                           shown_ = v;
                           OnUpdate(v);
                       })
                .SetEase(engine::Ease::OutQuad)
                .SetLink(*this);
    if (onComplete) edit_.OnComplete(std::move(onComplete));
}

void ValueBar::Snap() {
    edit_.Kill();
    shown_ = currentsValue;
    Show(trailingFill, Fraction());
    OnUpdate(shown_);
}

void ValueBar::OnUpdate(float value) {
    Show(immediateFill, maxValue > 0 ? value / maxValue : 0);
}

void ValueBar::Update() {
    if (!trailingFill) return;
    const float target = Fraction();
    const float now = trailingFill->Fill();
    if (std::fabs(target - now) < kFillEpsilon) {
        // Lands exactly on the target, so later frames leave the node alone.
        if (now != target) Show(trailingFill, target);
        return;
    }
    // From 0.8 toward 0.3, a frame of 0.02 s gives a step of 0.2 and a fill of 0.7; frames of 0.1
    // s or more land at once.
    const float step = std::clamp(GetTime().DeltaTime() * kTrailRate, 0.0f, 1.0f);
    Show(trailingFill, now + (target - now) * step);
}

}  // namespace quill

/*
 * Plays a node in and out by tweening one value that Apply turns into scale and alpha. Show and
 * Hide share tween_, so starting one ends the other, and both do nothing, not even onDone, once
 * the node is gone. Bind has to come first, as it supplies the node, its group and the rest scale.
 */
#include "game/ui/ShowEffect.h"

#include <algorithm>

#include "engine/ui/UiGroup.h"

namespace quill {

void ShowEffect::Bind(engine::UiRect& node) {
    node_ = node.GetHandle();
    group_ = node.Get<engine::UiGroup>();
    if (!group_) group_ = &node.Add<engine::UiGroup>();
    restScale_ = node.LocalScale();
}

void ShowEffect::Apply(float t) const {
    engine::UiRect* node = node_.Get();
    if (!node) return;
    // At t 0 the factor is 0.6 and at 1 it is 1; an overshoot to 1.1 gives 1.04.
    node->SetLocalScale(restScale_ * (kFromScale + (1.0f - kFromScale) * t));
    // Over 1 the back ease overshoots the scale; the alpha stops at 1.
    group_->SetAlpha(std::clamp(t, 0.0f, 1.0f));
}

void ShowEffect::Show(std::function<void()> onDone) {
    engine::UiRect* node = node_.Get();
    if (!node) return;
    // A hide left running would go on writing the look and switch the node off when it completed.
    tween_.Kill();
    node->SetActive(true);
    // Sets the small, clear start at once, so the node is not seen at its previous look before the
    // first tween step.
    Apply(0);
    const engine::WeakRef<ShowEffect> self(this);
    tween_ = engine::Tweens(GetWorld())
                 .Value(0, 1, kShowSeconds,
                        [self](float t) {
                            if (ShowEffect* live = self.Get()) live->Apply(t);
                        })
                 .SetEase(engine::Ease::OutBack)
                 .SetRealtime()
                 .SetLink(*this)
                 .OnComplete([onDone = std::move(onDone)] {
                     if (onDone) onDone();
                 });
}

void ShowEffect::Hide(std::function<void()> onDone) {
    if (!node_.Get()) return;
    tween_.Kill();
    const engine::WeakRef<ShowEffect> self(this);
    tween_ = engine::Tweens(GetWorld())
                 .Value(1, 0, kHideSeconds,
                        [self](float t) {
                            if (ShowEffect* live = self.Get()) live->Apply(t);
                        })
                 .SetEase(engine::Ease::InQuad)
                 .SetRealtime()
                 .SetLink(*this)
                 .OnComplete([self, onDone = std::move(onDone)] {
                     if (ShowEffect* live = self.Get()) {
                         // Switched off before onDone, so the callback finds the node already
                         // hidden.
                         if (engine::UiRect* node = live->node_.Get()) node->SetActive(false);
                     }
                     if (onDone) onDone();
                 });
}

void ShowEffect::Finish() {
    tween_.Kill(true);
}

}  // namespace quill

/*
 * Slides a node between its rest position and a point just past one screen edge. Bind comes first,
 * while the node stands at rest, because both directions measure from the position it stores.
 * SlideIn and SlideOut work out the end points and Slide runs them as the one tween in tween_; a
 * new slide kills the one before.
 */
#include "game/ui/SlideEffect.h"

#include "engine/ui/UiCanvas.h"

namespace quill {

engine::Vec2 SlideEffect::OffsetOutside(const engine::UiRect& node, Edge edge) {
    // Screen pixels are y down, layout units y up.
    const engine::Rect rect = node.ScreenRect();
    const engine::Vec2 screen = node.Canvas().ScreenSize();
    const float scale = node.Canvas().ScaleFactor();
    // Without a usable scale the offset is zero, so the outside point is the rest position itself.
    if (scale <= 0) return {};
    switch (edge) {
        case Edge::Top:
            // The node's lower edge has to clear the top: a lower edge at pixel 180 with a scale
            // of 2 gives 90 units up.
            return {0, rect.Max().y / scale};
        case Edge::Bottom:
            return {0, -(screen.y - rect.y) / scale};
        case Edge::Left:
            return {-rect.Max().x / scale, 0};
        case Edge::Right:
            return {(screen.x - rect.x) / scale, 0};
    }
    return {};
}

void SlideEffect::Bind(engine::UiRect& node, Edge edge) {
    node_ = node.GetHandle();
    edge_ = edge;
    rest_ = node.AnchoredPosition();
}

void SlideEffect::SlideIn(std::function<void()> onDone) {
    engine::UiRect* node = node_.Get();
    if (!node) return;
    tween_.Kill();
    node->SetActive(true);
    // OffsetOutside reads the current screen rect, so the node must stand at rest here, not where
    // an earlier slide left it.
    node->SetAnchoredPosition(rest_);
    Slide(rest_ + OffsetOutside(*node, edge_), rest_, engine::Ease::OutCubic, std::move(onDone));
}

void SlideEffect::SlideOut(std::function<void()> onDone) {
    engine::UiRect* node = node_.Get();
    if (!node) return;
    tween_.Kill();
    // Starting from the current position lets a half-done slide in turn round without a jump.
    const engine::Vec2 from = node->AnchoredPosition();
    node->SetAnchoredPosition(rest_);
    const engine::Vec2 outside = rest_ + OffsetOutside(*node, edge_);
    node->SetAnchoredPosition(from);
    const engine::WeakRef<SlideEffect> self(this);
    Slide(from, outside, engine::Ease::InCubic, [self, onDone = std::move(onDone)] {
        if (SlideEffect* live = self.Get()) {
            if (engine::UiRect* node = live->node_.Get()) node->SetActive(false);
        }
        if (onDone) onDone();
    });
}

void SlideEffect::Slide(engine::Vec2 from, engine::Vec2 to, engine::Ease ease, std::function<void()> onDone) {
    node_.Get()->SetAnchoredPosition(from);
    const engine::WeakRef<SlideEffect> self(this);
    tween_ = engine::Tweens(GetWorld())
                 .Value(0, 1, kSlideSeconds,
                        [self, from, to](float t) {
                            SlideEffect* live = self.Get();
                            engine::UiRect* node = live ? live->node_.Get() : nullptr;
                            if (node) node->SetAnchoredPosition(engine::Vec2::Lerp(from, to, t));
                        })
                 .SetEase(ease)
                 .SetRealtime()
                 .SetLink(*this)
                 .OnComplete([onDone = std::move(onDone)] {
                     if (onDone) onDone();
                 });
}

void SlideEffect::Finish() {
    // True completes the slide; the plain Kill above abandons it midway.
    tween_.Kill(true);
}

}  // namespace quill

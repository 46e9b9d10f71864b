#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/sequence/Tween.h"
#include "engine/ui/UiRect.h"

namespace engine {
class UiGroup;
}

namespace quill {

/// The pop-in of a user-interface node (a badge, a button, a small popup): shown, it grows from
/// `kFromScale` of its rest scale past its size and settles, fading in; hidden, it shrinks and
/// fades out and is then switched off. Tweens on real time, so it plays while the game is paused;
/// they die with this component. The node's scale when bound is its rest scale; the fade uses the
/// node's group (added when missing).
class ShowEffect : public engine::Component {
  public:
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kHideSeconds = 0.15f;
    static constexpr float kFromScale = 0.6f;

    void Bind(engine::UiRect& node);
    engine::UiRect* Node() const { return node_.Get(); }

    /// Activates the node and pops it in; `onDone` (may be empty) runs when it has settled.
    void Show(std::function<void()> onDone = {});
    /// Shrinks and fades the node out, then switches it off and runs `onDone`.
    void Hide(std::function<void()> onDone = {});
    /// Ends a running effect where it would end.
    void Finish();
    bool IsPlaying() const { return tween_.IsActive(); }

  private:
    /// Look at `t`: 0 is the small, clear start, 1 the rest look (past 1 overshoots the scale).
    void Apply(float t) const;

    engine::UiRect::Handle node_;
    engine::UiGroup* group_ = nullptr;
    engine::Vec2 restScale_ = engine::Vec2::One();
    engine::Tween tween_;
};

}  // namespace quill

#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/sequence/Tween.h"
#include "engine/ui/UiRect.h"

namespace quill {

/// A user-interface node that slides in from one edge of the screen (a HUD edge, a panel) and
/// back out past it. The node's anchored position when bound is its place on screen; the way out
/// is measured at each slide, so it stays right after the window is resized. Tweens on real time,
/// so it plays while the game is paused; they die with this component.
class SlideEffect : public engine::Component {
  public:
    enum class Edge { Top, Bottom, Left, Right };

    static constexpr float kSlideSeconds = 0.3f;

    /// The move, in the node's layout units, that takes it from where it is now to just past
    /// `edge` of its canvas's screen.
    static engine::Vec2 OffsetOutside(const engine::UiRect& node, Edge edge);

    void Bind(engine::UiRect& node, Edge edge);
    engine::UiRect* Node() const { return node_.Get(); }
    Edge GetEdge() const { return edge_; }
    engine::Vec2 RestPosition() const { return rest_; }

    /// Activates the node outside its edge and slides it to its place; then runs `onDone`.
    void SlideIn(std::function<void()> onDone = {});
    /// Slides the node out past its edge, switches it off and runs `onDone`.
    void SlideOut(std::function<void()> onDone = {});
    /// Ends a running slide where it would end.
    void Finish();
    bool IsPlaying() const { return tween_.IsActive(); }

  private:
    void Slide(engine::Vec2 from, engine::Vec2 to, engine::Ease ease, std::function<void()> onDone);

    engine::UiRect::Handle node_;
    Edge edge_ = Edge::Bottom;
    engine::Vec2 rest_;
    engine::Tween tween_;
};

}  // namespace quill

#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiRect.h"
#include "game/ui/SlideEffect.h"

namespace quill {

class QuillGameTabButton;
class UIManager;

/// A panel of the gameplay interface that slides in from an edge of the screen and back out (a
/// shop list, the map's side panels). One panel is shown at a time: showing one hides the panel
/// shown before, and the class-wide `CurrentPanel` is the one shown now, which the map tab hides
/// (see `BindMapTab`).
///
/// A slide takes `kSlideSeconds` of real time; only while it slides does the panel stand in
/// `UIManager::UIMovementAction_`, which moves it every frame. A hidden panel's node is switched
/// off. The node's anchored position when bound is its place on screen.
class PanelController : public engine::Component {
  public:
    static constexpr float kSlideSeconds = 0.25f;

    /// The panel shown (or sliding in) now, or nullptr.
    static PanelController* CurrentPanel() { return CurrentPanel_.Get(); }
    /// `Hide` of the current panel, if there is one.
    static void HideCurrent();
    /// Wires the map tab into `ui`: its start-up focus, and a click on it hides the current panel
    /// through `UIManager::TriggerBtnShowMap`.
    static void BindMapTab(UIManager& ui, QuillGameTabButton& mapTab);

    /// Slides `node` in from and out past `edge`; it starts hidden (switched off).
    void Bind(engine::UiRect& node, SlideEffect::Edge edge);
    engine::UiRect* Node() const { return node_.Get(); }

    /// Activates the node and slides it in; the panel shown before slides out.
    void Show();
    /// Slides the node out and switches it off at the end. Nothing when hidden or hiding.
    void Hide();
    /// Shown or sliding in.
    bool IsShown() const { return state_ == State::Showing || state_ == State::Shown; }
    bool IsSliding() const { return state_ == State::Showing || state_ == State::Hiding; }
    /// Runs when a slide in ends, and when a slide out ends.
    void SetOnShown(std::function<void()> action) { onShown_ = std::move(action); }
    void SetOnHidden(std::function<void()> action) { onHidden_ = std::move(action); }

    /// One frame of a slide, run by `UIManager::UIMovementAction_`.
    void Sliding();

    /// A panel switched off mid-slide takes its end place at once.
    void OnDisable() override;

    static void ResetClassState() { CurrentPanel_.Reset(); }

  private:
    enum class State { Hidden, Showing, Shown, Hiding };

    void StartSlide(State state, engine::Vec2 to);
    void EndSlide();
    engine::Vec2 OutsidePosition() const;

    static inline engine::WeakRef<PanelController> CurrentPanel_;

    engine::UiRect::Handle node_;
    SlideEffect::Edge edge_ = SlideEffect::Edge::Right;
    engine::Vec2 rest_;
    engine::Vec2 from_;
    engine::Vec2 to_;
    float elapsed_ = 0;
    State state_ = State::Hidden;
    std::function<void()> onShown_;
    std::function<void()> onHidden_;
};

}  // namespace quill

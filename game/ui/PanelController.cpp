/*
 * Slides interface panels in and out while a class-wide weak reference tracks the current one.
 * Show and Hide choose a target position and pass it to StartSlide, which puts Sliding on
 * `UIManager::UIMovementAction_`; EndSlide takes it off again, settles the state and runs the
 * matching callback. Bind comes first: until a node is bound, Show and Hide do nothing.
 */
#include "game/ui/PanelController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/sequence/Ease.h"
#include "game/core/UIManager.h"
#include "game/ui/QuillGameButton.h"
#include "game/ui/QuillGameTabButton.h"

namespace quill {

void PanelController::HideCurrent() {
    if (PanelController* current = CurrentPanel()) current->Hide();
}

void PanelController::BindMapTab(UIManager& ui, QuillGameTabButton& mapTab) {
    // Both callbacks hold weak references, so a click or start-up focus that comes after the tab
    // or the manager is gone does nothing.
    const engine::WeakRef<QuillGameTabButton> tab(&mapTab);
    ui.SetBtnShowMap(
        [tab] {
            if (QuillGameTabButton* live = tab.Get()) live->FocusOnStart();
        },
        [] { HideCurrent(); });
    const engine::WeakRef<UIManager> manager(&ui);
    if (QuillGameButton* button = mapTab.Button()) {
        button->AddOnClick([manager] {
            if (UIManager* live = manager.Get()) live->TriggerBtnShowMap();
        });
    }
}

void PanelController::Bind(engine::UiRect& node, SlideEffect::Edge edge) {
    node_ = node.GetHandle();
    edge_ = edge;
    rest_ = node.AnchoredPosition();
    state_ = State::Hidden;
    node.SetActive(false);
}

// The offset is measured with the node put back at `rest_`, so a panel caught mid-slide gets the
// same target as one at rest; its current position is then restored. Callers check that the node
// is alive.
engine::Vec2 PanelController::OutsidePosition() const {
    engine::UiRect* node = node_.Get();
    const engine::Vec2 now = node->AnchoredPosition();
    node->SetAnchoredPosition(rest_);
    const engine::Vec2 outside = rest_ + SlideEffect::OffsetOutside(*node, edge_);
    node->SetAnchoredPosition(now);
    return outside;
}

void PanelController::Show() {
    engine::UiRect* node = node_.Get();
    if (!node || IsShown()) return;
    if (PanelController* previous = CurrentPanel(); previous && previous != this) previous->Hide();
    CurrentPanel_ = this;
    // A panel caught sliding out turns back from where it is.
    if (state_ == State::Hidden) node->SetAnchoredPosition(OutsidePosition());
    node->SetActive(true);
    StartSlide(State::Showing, rest_);
}

void PanelController::Hide() {
    if (!node_.Get() || !IsShown()) return;
    if (CurrentPanel_ == this) CurrentPanel_.Reset();
    StartSlide(State::Hiding, OutsidePosition());
}

void PanelController::StartSlide(State state, engine::Vec2 to) {
    // Read before `state_` changes: a slide that turns back midway is already on the movement list
    // and must not be added a second time.
    const bool sliding = IsSliding();
    state_ = state;
    // Starts from wherever the node stands with a fresh clock, so a panel turned back halfway
    // takes the full 0.25 s for the remaining distance.
    from_ = node_.Get()->AnchoredPosition();
    to_ = to;
    elapsed_ = 0;
    if (!IsActiveAndEnabled()) {
        // Nothing steps a panel that is not running: it takes its end place at once.
        EndSlide();
        return;
    }
    if (!sliding) UIManager::UIMovementAction_.Add(*this, &PanelController::Sliding);
}

void PanelController::Sliding() {
    engine::UiRect* node = node_.Get();
    if (!node) {
        EndSlide();
        return;
    }
    elapsed_ += GetTime().UnscaledDeltaTime();
    // At 0.1 s elapsed, t is 0.4; a long frame that overshoots is capped at 1, so the slide ends
    // on `to_`.
    const float t = std::min(1.0f, elapsed_ / kSlideSeconds);
    const engine::Ease ease = state_ == State::Showing ? engine::Ease::OutCubic : engine::Ease::InCubic;
    node->SetAnchoredPosition(engine::Vec2::Lerp(from_, to_, engine::Evaluate(ease, t)));
    if (t >= 1.0f) EndSlide();
}

void PanelController::OnDisable() {
    if (IsSliding()) EndSlide();
}

// The state is settled before a callback runs, so a callback may call Show or Hide again and start
// a new slide.
void PanelController::EndSlide() {
    UIManager::UIMovementAction_.Remove(*this, &PanelController::Sliding);
    engine::UiRect* node = node_.Get();
    if (node) node->SetAnchoredPosition(to_);
    if (state_ == State::Showing) {
        state_ = State::Shown;
        if (onShown_) onShown_();
    } else if (state_ == State::Hiding) {
        state_ = State::Hidden;
        if (node) node->SetActive(false);
        if (onHidden_) onHidden_();
    }
}

}  // namespace quill

/*
 * Runs the hold actions from a clock that starts with the first pointer down and advances only in
 * the pressed tick.
 */
#include "engine/ui/UiHoldButton.h"

#include <cassert>

namespace engine {

namespace {
/// Frame times are sums of rounded fractions: a due time within this of the clock has come.
constexpr double kDueSlack = 1e-6;
}  // namespace

void UiHoldButton::SetInterval(float seconds) {
    assert(seconds > 0.0f && "a hold interval must be positive");
    interval_ = seconds > 0.0f ? seconds : interval_;
}

void UiHoldButton::SetFirstDelay(float seconds) { firstDelay_ = seconds < 0.0f ? 0.0f : seconds; }

bool UiHoldButton::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && Node().GroupInteractable();
}

void UiHoldButton::OnPointerDown(const UiPointerEvent& event) {
    if (!IsInteractable()) return;
    const bool first = !look_.Pressed();
    look_.Press(Node(), event.pointerId);
    // A second finger joins the hold without restarting the clock or the start action.
    if (!first) return;
    heldFor_ = 0.0;
    nextDue_ = FirstDelay();
    Run(onHoldStart_);
}

void UiHoldButton::OnPointerUp(const UiPointerEvent& event) {
    if (!look_.Pressed()) return;
    look_.Release(Node(), event.pointerId);
    if (!look_.Pressed()) Run(onRelease_);
}

void UiHoldButton::OnPressedTick(float seconds) {
    if (!look_.Pressed()) return;
    heldFor_ += seconds;
    // One long tick catches up: with delay and interval 0.1, a tick of 0.25 runs the action twice
    // and leaves 0.3 due. The pressed check is repeated because an action may end the hold.
    while (look_.Pressed() && heldFor_ + kDueSlack >= nextDue_) {
        nextDue_ += interval_;
        Run(onHold_);
    }
}

}  // namespace engine

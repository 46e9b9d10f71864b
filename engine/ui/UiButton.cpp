/*
 * Routes pointer events to the pressed look and the click actions, with presses and clicks gated
 * by IsInteractable.
 */
#include "engine/ui/UiButton.h"

namespace engine {

bool UiButton::IsInteractable() const { return interactable_ && IsActiveAndEnabled() && Node().GroupInteractable(); }

void UiButton::Click() {
    if (!IsInteractable()) return;
    // A copy: an action may add or clear actions.
    const auto actions = onClick_;
    for (const auto& action : actions) {
        if (action) action();
    }
}

void UiButton::OnPointerDown(const UiPointerEvent& event) {
    if (IsInteractable()) look_.Press(Node(), event.pointerId);
}

// Not gated, so a button disabled during a press still gets its release.
void UiButton::OnPointerUp(const UiPointerEvent& event) { look_.Release(Node(), event.pointerId); }

void UiButton::OnClick(const UiPointerEvent&) { Click(); }

}  // namespace engine

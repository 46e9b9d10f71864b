#include "engine/ui/UiToggle.h"

namespace engine {

bool UiToggle::IsInteractable() const { return interactable_ && IsActiveAndEnabled() && Node().GroupInteractable(); }

void UiToggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheckmark();
    if (!notify) return;
    if (onValueChanged_) onValueChanged_(isOn_);
    // A snapshot: a listener may add another, which then runs from the next change on.
    const std::vector<std::function<void(bool)>> listeners = listeners_;
    for (const auto& listener : listeners) listener(isOn_);
}

void UiToggle::SetCheckmark(UiRect* checkmark) {
    checkmark_ = checkmark ? checkmark->GetHandle() : UiRect::Handle();
    ShowCheckmark();
}

void UiToggle::ShowCheckmark() const {
    if (UiRect* checkmark = checkmark_.Get()) checkmark->SetActive(isOn_);
}

void UiToggle::OnClick(const UiPointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine

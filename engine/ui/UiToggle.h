#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/UiRect.h"

#include <functional>

namespace engine {

/// An on/off switch flipped by a click on its node. Its optional checkmark node is active exactly
/// while the toggle is on.
class UiToggle : public UiElement {
public:
    UiToggle() = default;

    bool IsOn() const { return isOn_; }
    /// Runs the changed action (unless `notify` is false) only when the value really changes.
    void SetIsOn(bool on, bool notify = true);
    /// Called with the new value.
    void SetOnValueChanged(std::function<void(bool)> action) { onValueChanged_ = std::move(action); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Own flag, the groups above and enabled on an active node.
    bool IsInteractable() const;
    /// The node shown while on (a plain link into the same tree, empty once that node is gone).
    void SetCheckmark(UiRect* checkmark);

protected:
    bool HandlesPointer() const override { return true; }
    void OnClick(const UiPointerEvent& event) override;

private:
    void ShowCheckmark() const;

    std::function<void(bool)> onValueChanged_;
    UiRect::Handle checkmark_;
    bool isOn_ = false;
    bool interactable_ = true;
};

}  // namespace engine

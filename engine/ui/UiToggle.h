#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/UiRect.h"

#include <functional>
#include <vector>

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
    /// Adds a listener called with the new value after the changed action, in the order added,
    /// so that a helper (a click sound) can follow the toggle without taking the owner's action.
    void AddOnValueChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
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
    std::vector<std::function<void(bool)>> listeners_;
    UiRect::Handle checkmark_;
    bool isOn_ = false;
    bool interactable_ = true;
};

}  // namespace engine

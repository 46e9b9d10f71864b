#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/UiPressedLook.h"

#include <functional>
#include <vector>

namespace engine {

/// Runs its click actions when a press on its node is released over it. Put it on a node with an
/// image (or a child with one) so that pointers reach it.
class UiButton : public UiElement {
public:
    UiButton() = default;

    /// Adds an action run on each click, in the order added.
    void AddOnClick(std::function<void()> action) { onClick_.push_back(std::move(action)); }
    void ClearOnClick() { onClick_.clear(); }
    /// A button that is not interactable (itself or through a group) still takes presses, so
    /// nothing behind it reacts, but neither shrinks nor clicks.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Own flag, the groups above and enabled on an active node.
    bool IsInteractable() const;
    UiPressedLook& PressedLook() { return look_; }
    bool IsPressed() const { return look_.Pressed(); }
    /// Runs the click actions as a click would, if interactable.
    void Click();

protected:
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const UiPointerEvent& event) override;
    void OnPointerUp(const UiPointerEvent& event) override;
    void OnClick(const UiPointerEvent& event) override;

private:
    std::vector<std::function<void()>> onClick_;
    UiPressedLook look_;
    bool interactable_ = true;
};

}  // namespace engine

#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/UiPressedLook.h"

#include <functional>

namespace engine {

/// A button that acts while it is held: the start action on the press, the hold action after
/// `FirstDelay` seconds and then every `Interval` seconds while a pointer stays down (timed by the
/// frame time the canvas is ticked with), and the release action when the last pointer lets go,
/// wherever it is by then, or when the press is cancelled.
class UiHoldButton : public UiElement {
public:
    UiHoldButton() = default;

    void SetOnHoldStart(std::function<void()> action) { onHoldStart_ = std::move(action); }
    void SetOnHold(std::function<void()> action) { onHold_ = std::move(action); }
    void SetOnRelease(std::function<void()> action) { onRelease_ = std::move(action); }
    /// Seconds between hold actions (above 0; default 0.1).
    float Interval() const { return interval_; }
    void SetInterval(float seconds);
    /// Seconds from the press to the first hold action (0 or more; default: the interval).
    float FirstDelay() const { return firstDelay_ < 0.0f ? interval_ : firstDelay_; }
    void SetFirstDelay(float seconds);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Own flag, the groups above and enabled on an active node.
    bool IsInteractable() const;
    bool IsHeld() const { return look_.Pressed(); }
    UiPressedLook& PressedLook() { return look_; }

protected:
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const UiPointerEvent& event) override;
    void OnPointerUp(const UiPointerEvent& event) override;
    void OnPressedTick(float seconds) override;

private:
    static void Run(const std::function<void()>& action) {
        if (action) action();
    }

    std::function<void()> onHoldStart_;
    std::function<void()> onHold_;
    std::function<void()> onRelease_;
    UiPressedLook look_;
    float interval_ = 0.1f;
    float firstDelay_ = -1.0f;
    /// Seconds held so far and when the next hold action is due; double so that thousands of
    /// small frame times add up without drifting past a due time.
    double heldFor_ = 0.0;
    double nextDue_ = 0.0;
    bool interactable_ = true;
};

}  // namespace engine

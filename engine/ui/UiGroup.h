#pragma once

#include "engine/ui/UiElement.h"

#include <algorithm>

namespace engine {

/// Fades and locks a whole subtree: its alpha multiplies the alpha of every group above and below,
/// `Interactable` false makes the buttons, toggles and held buttons below ignore presses, and
/// `BlocksRaycasts` false lets pointers pass through the whole subtree.
class UiGroup : public UiElement {
public:
    UiGroup() = default;

    float Alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine

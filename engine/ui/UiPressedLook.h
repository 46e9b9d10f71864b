#pragma once

#include "engine/ui/UiRect.h"

#include <algorithm>
#include <vector>

namespace engine {

/// The "pressed" look shared by buttons: the node shrinks a little while at least one pointer
/// holds it and gets its own scale back when the last of those pointers lets go.
class UiPressedLook {
public:
    /// Scale factor while pressed; 1 turns the look off.
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    bool Pressed() const { return !pointers_.empty(); }

    void Press(UiRect& node, int pointerId) {
        if (pointers_.empty()) {
            restScale_ = node.LocalScale();
            node.SetLocalScale(restScale_ * scale_);
        }
        pointers_.push_back(pointerId);
    }
    /// Ignores pointers that did not press through `Press`.
    void Release(UiRect& node, int pointerId) {
        const auto it = std::find(pointers_.begin(), pointers_.end(), pointerId);
        if (it == pointers_.end()) return;
        pointers_.erase(it);
        if (pointers_.empty()) node.SetLocalScale(restScale_);
    }

private:
    float scale_ = 0.95f;
    std::vector<int> pointers_;
    Vec2 restScale_ = Vec2::One();
};

}  // namespace engine

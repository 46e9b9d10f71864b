#pragma once

#include "engine/ui/UiPointerEvent.h"

namespace engine {

class UiRect;
class UiDrawContext;
struct UiDrawArgs;

/// Something attached to a UI node: an image, a label, a button. The node owns its elements and
/// they live exactly as long as it does. Elements are made with `UiRect::Add<T>()`.
class UiElement {
public:
    virtual ~UiElement() = default;
    UiElement(const UiElement&) = delete;
    UiElement& operator=(const UiElement&) = delete;

    /// The node this element is on.
    UiRect& Node() const { return *node_; }
    bool Enabled() const { return enabled_; }
    /// A disabled element draws nothing, is no raycast target and ignores pointers.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    /// Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    UiElement() = default;

    friend class UiRect;
    friend class UiCanvas;

    /// Whether a pointer over the node's rectangle stops at this node (images, labels).
    virtual bool IsRaycastTarget() const { return false; }
    /// Whether this element wants the pointer events of presses that hit its node or a child.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(const UiPointerEvent&) {}
    virtual void OnDrag(const UiPointerEvent&) {}
    /// Every press ends with exactly one pointer-up, cancelled or not.
    virtual void OnPointerUp(const UiPointerEvent&) {}
    /// After the pointer-up, when the press was released over the same node.
    virtual void OnClick(const UiPointerEvent&) {}
    /// Every UI tick while a pointer holds this element's node down; `seconds` of frame time.
    virtual void OnPressedTick(float seconds) { (void)seconds; }
    /// Draws the element over its node's rectangle.
    virtual void Draw(UiDrawContext& context, const UiDrawArgs& args) const {
        (void)context;
        (void)args;
    }

private:
    UiRect* node_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine

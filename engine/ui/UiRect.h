#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiPointerEvent.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class UiCanvas;

/// A rectangle of the UI tree, placed in its parent by the usual anchor model:
/// - the anchors (0..1 of the parent's rectangle, min and max) give a reference area in the parent;
///   equal anchors make it a point, different ones stretch the node with the parent;
/// - the node's size is the reference area's size plus `SizeDelta`;
/// - its `Pivot` (0..1 of its own rectangle) sits at the point `Pivot` of the reference area,
///   moved by `AnchoredPosition`.
/// Layout units are the canvas's reference pixels, y up (anchor 0, 0 is the bottom-left corner);
/// `LocalScale` scales a node and its children about its pivot. The screen rectangle is in screen
/// pixels, y down. A canvas owns the root node; every node owns its children.
class UiRect {
public:
    ~UiRect();
    UiRect(const UiRect&) = delete;
    UiRect& operator=(const UiRect&) = delete;

    // --- Tree ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Empty for the canvas's root.
    UiRect* Parent() const { return parent_; }
    UiCanvas& Canvas() const { return *canvas_; }
    size_t ChildCount() const { return children_.size(); }
    UiRect& Child(size_t index) const { return *children_[index]; }
    /// A new child drawn after (on top of) its existing siblings; anchors and pivot at the centre.
    UiRect& AddChild(std::string name = {});
    /// The descendant at a '/'-separated path of names ("Panel/Button"), or empty.
    UiRect* Find(std::string_view path) const;
    /// Moves this node, with its subtree, to be the last child of `parent` (same canvas, not
    /// inside this node). Layout values are kept as they are.
    void SetParent(UiRect& parent);
    int SiblingIndex() const;
    /// Draw order among siblings: a higher index draws later, on top.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Deactivates the node now and removes it with its subtree at the canvas's next tick or
    /// pointer event, so that it can be called from the node's own handlers. Not for the root.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // --- Activation ---
    bool ActiveSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const;

    // --- Layout ---
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    /// Layout units from the reference point to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    /// Layout units added to the anchors' area; the whole size when both anchors are equal.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta) { sizeDelta_ = delta; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) { localScale_ = scale; }
    /// Anchors on the parent's corners, no margins: the node covers its parent.
    void SetStretch();
    /// A safe-area node ignores its anchors and fits its rectangle to the canvas's safe area.
    void SetFitToSafeArea(bool fit) { fitToSafeArea_ = fit; }
    bool FitsToSafeArea() const { return fitToSafeArea_; }

    /// Width and height in this node's layout units (before any scale).
    Vec2 Size() const;
    /// The rectangle relative to the pivot, layout units, y up (x = -pivot.x × width).
    Rect LocalRect() const;
    /// The rectangle on screen in pixels, y down, after every scale on the way up.
    Rect ScreenRect() const;
    /// The pivot on screen, pixels, y down.
    Vec2 ScreenPosition() const;
    /// Moves the node (through its anchored position) so that its pivot is at `screenPoint`.
    void SetScreenPosition(Vec2 screenPoint);
    /// The screen point (pixels, y down) of a point relative to the pivot in layout units, y up.
    Vec2 LocalPointToScreenPoint(Vec2 local) const;
    /// The point relative to the pivot, in this node's layout units, y up, of a screen point.
    /// False, leaving `local` alone, when the node is not active in the hierarchy or its
    /// rectangle has no area (zero width, height or scale).
    bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const;

    // --- Elements ---
    /// Attaches a new element; the node owns it. At most one group per node.
    template <typename T, typename... Args>
    T& Add(Args&&... args);
    /// The first element of type T, or empty.
    template <typename T>
    T* Get() const;
    size_t ElementCount() const { return elements_.size(); }
    UiElement& Element(size_t index) const { return *elements_[index]; }

    // --- Groups ---
    /// The product of the alphas of the groups on this node and its ancestors.
    float GroupAlpha() const;
    /// False when a group on this node or an ancestor is not interactable.
    bool GroupInteractable() const;
    /// False when a group on this node or an ancestor lets pointers through.
    bool GroupBlocksRaycasts() const;

    // --- Pointer ---
    /// Handlers for presses that hit this node or a child that takes no pointers itself. The
    /// handlers run before the elements' own.
    void SetOnPointerDown(UiPointerHandler handler) { onPointerDown_ = std::move(handler); }
    void SetOnDrag(UiPointerHandler handler) { onDrag_ = std::move(handler); }
    void SetOnPointerUp(UiPointerHandler handler) { onPointerUp_ = std::move(handler); }
    void SetOnClick(UiPointerHandler handler) { onClick_ = std::move(handler); }
    /// Whether the node takes presses: it has a handler or an enabled element that wants pointers.
    bool HandlesPointer() const;
    /// Whether the node stops a pointer over it: active, an enabled raycast-target element and
    /// no group above that lets pointers through. Colour and group alpha do not matter, so a
    /// fully transparent image still blocks.
    bool IsRaycastTarget() const;

    /// A handle that reads as empty once this node is gone.
    class Handle {
    public:
        Handle() = default;
        UiRect* Get() const {
            const auto alive = alive_.lock();
            return alive ? *alive : nullptr;
        }

    private:
        friend class UiRect;
        explicit Handle(std::weak_ptr<UiRect*> alive) : alive_(std::move(alive)) {}
        std::weak_ptr<UiRect*> alive_;
    };
    Handle GetHandle() const { return Handle(alive_); }

private:
    friend class UiCanvas;

    /// Where a node's local layout space sits in canvas pixels (y up, origin bottom-left):
    /// canvas = origin + scale × local.
    struct Space {
        Vec2 origin;
        Vec2 scale = Vec2::One();
        Vec2 Apply(Vec2 local) const { return origin + Vec2::Scale(scale, local); }
    };
    struct Placement {
        Space space;
        Vec2 size;
    };

    UiRect(UiCanvas& canvas, UiRect* parent, std::string name);

    Placement Place() const;
    /// Placement as a child of a node placed at `parent` (lets tree walks place top-down).
    Placement PlaceUnder(const Placement& parent) const;
    Rect ScreenRectOf(const Placement& placement) const;
    bool HasRaycastElement() const;
    /// This node's pivot position and size in its parent's local space.
    void PlaceInParent(const Placement& parent, Vec2& pivotInParent, Vec2& size) const;
    Vec2 ReferencePoint(const Placement& parent) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;

    void DispatchDown(const UiPointerEvent& event);
    void DispatchDrag(const UiPointerEvent& event);
    void DispatchUp(const UiPointerEvent& event);
    void DispatchClick(const UiPointerEvent& event);
    void DispatchPressedTick(float seconds);
    void SetCanvasRecursive(UiCanvas& canvas);
    /// Removes destroyed descendants; returns how many nodes were removed.
    int RemoveDestroyed();

    std::string name_;
    UiCanvas* canvas_;
    UiRect* parent_;
    std::vector<std::unique_ptr<UiRect>> children_;
    std::vector<std::unique_ptr<UiElement>> elements_;
    UiGroup* group_ = nullptr;
    std::shared_ptr<UiRect*> alive_;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 localScale_ = Vec2::One();
    bool fitToSafeArea_ = false;
    bool active_ = true;
    bool destroyed_ = false;

    UiPointerHandler onPointerDown_;
    UiPointerHandler onDrag_;
    UiPointerHandler onPointerUp_;
    UiPointerHandler onClick_;
};

template <typename T, typename... Args>
T& UiRect::Add(Args&&... args) {
    static_assert(std::is_base_of_v<UiElement, T>, "UI elements derive from UiElement");
    auto element = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T& ref = *element;
    ref.node_ = this;
    if constexpr (std::is_same_v<T, UiGroup>) {
        assert(group_ == nullptr && "one group per node");
        group_ = &ref;
    }
    elements_.push_back(std::move(element));
    return ref;
}

template <typename T>
T* UiRect::Get() const {
    for (const auto& element : elements_) {
        if (auto* match = dynamic_cast<T*>(element.get())) return match;
    }
    return nullptr;
}

}  // namespace engine

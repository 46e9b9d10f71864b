/*
 * Works out where each node of the UI tree sits on screen, edits that tree and passes pointer
 * events to a node's handlers and elements. Placement is not cached: a query such as ScreenRect
 * calls Place, which recurses to the root and comes back down through PlaceUnder, so a changed
 * anchor or scale shows in the next query. Results stay in canvas pixels, y up, until
 * CanvasToScreen flips them. Questions about activity and groups walk the parent_ links upwards
 * instead. Destroy only marks a node, and RemoveDestroyed frees it later.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Also false for an element without a node: Add sets node_ only after the element's constructor
// has run.
bool UiElement::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

// Handles hold weak references to alive_, so they expire with the node. A move to another parent
// keeps the node's address, and with it every handle.
UiRect::UiRect(UiCanvas& canvas, UiRect* parent, std::string name)
    : name_(std::move(name)), canvas_(&canvas), parent_(parent), alive_(std::make_shared<UiRect*>(this)) {}

UiRect::~UiRect() = default;

// --- Tree ---

UiRect& UiRect::AddChild(std::string name) {
    // The constructor is private, so std::make_unique could not call it.
    children_.push_back(std::unique_ptr<UiRect>(new UiRect(*canvas_, this, std::move(name))));
    return *children_.back();
}

UiRect* UiRect::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // Sibling names need not be unique: for "A/B", when the first A has no B, the loop goes on
        // to the next A.
        if (UiRect* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void UiRect::SetParent(UiRect& parent) {
    assert(parent_ && "the root has no parent to leave");
    for (const UiRect* up = &parent; up; up = up->parent_) assert(up != this && "a node cannot move into itself");
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out of the slot before the erase; erasing a slot that still owned the
    // node would delete it in the middle of this call.
    std::unique_ptr<UiRect> self = std::move(*it);
    siblings.erase(it);
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    if (parent.canvas_ != canvas_) SetCanvasRecursive(*parent.canvas_);
}

int UiRect::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void UiRect::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = SiblingIndex();
    // Clamped against the count before the removal, so the index is still a valid insert position
    // afterwards. Moving A to 2 in [A, B, C] leaves [B, C], then inserts at the end: [B, C, A].
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<UiRect> self = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void UiRect::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void UiRect::Destroy() {
    assert(parent_ && "the canvas owns the root");
    if (destroyed_) return;
    destroyed_ = true;
    // Clearing active_ makes ActiveInHierarchy false for the whole subtree at once, although the
    // nodes still exist.
    active_ = false;
    canvas_->pendingDestroy_ = true;
}

void UiRect::SetCanvasRecursive(UiCanvas& canvas) {
    canvas_ = &canvas;
    // A node already marked for removal needs its new canvas to know that there is something to
    // remove.
    if (destroyed_) canvas.pendingDestroy_ = true;
    for (auto& child : children_) child->SetCanvasRecursive(canvas);
}

int UiRect::RemoveDestroyed() {
    int removed = 0;
    for (auto it = children_.begin(); it != children_.end();) {
        if ((*it)->destroyed_) {
            // Erasing frees the whole subtree, so there is no descent into it and it adds one to
            // the count, whatever its size.
            it = children_.erase(it);
            ++removed;
        } else {
            removed += (*it)->RemoveDestroyed();
            ++it;
        }
    }
    return removed;
}

bool UiRect::ActiveInHierarchy() const {
    for (const UiRect* node = this; node; node = node->parent_) {
        if (!node->active_) return false;
    }
    return true;
}

// --- Layout ---

void UiRect::SetStretch() {
    anchorMin_ = Vec2::Zero();
    anchorMax_ = Vec2::One();
    anchoredPosition_ = Vec2::Zero();
    sizeDelta_ = Vec2::Zero();
}

UiRect::Placement UiRect::Place() const {
    if (!parent_) {
        // The root covers the screen whatever its own layout values say.
        const float scale = canvas_->ScaleFactor();
        const Vec2 screen = canvas_->ScreenSize();
        // The origin is the root's pivot in pixels, while the size is in layout units. A 1920 x
        // 1080 screen at scale 2 with a centred pivot gives origin (960, 540) and size 960 x 540.
        return {Space{Vec2::Scale(pivot_, screen), {scale, scale}}, screen / scale};
    }
    return PlaceUnder(parent_->Place());
}

UiRect::Placement UiRect::PlaceUnder(const Placement& parent) const {
    Vec2 pivotInParent;
    Vec2 size;
    PlaceInParent(parent, pivotInParent, size);
    // The pivot is mapped with the parent's space alone, so this node's local scale leaves it in
    // place. That scale goes into the space handed to the children, not into the size.
    return {Space{parent.space.Apply(pivotInParent), Vec2::Scale(parent.space.scale, localScale_)}, size};
}

void UiRect::PlaceInParent(const Placement& parent, Vec2& pivotInParent, Vec2& size) const {
    if (fitToSafeArea_) {
        const Rect safe = canvas_->SafeArea();
        // The safe area is y down, so its lower-left corner has the larger y, at y + height. After
        // the flip, lo is the minimum corner in y-up canvas pixels.
        const Vec2 lo = ScreenToCanvas({safe.x, safe.y + safe.height});
        const Vec2 hi = ScreenToCanvas({safe.x + safe.width, safe.y});
        const auto toParent = [&parent](Vec2 p) {
            const Vec2 d = p - parent.space.origin;
            const Vec2 s = parent.space.scale;
            // An axis scaled to zero has no inverse; it yields 0 instead of dividing by zero, so
            // the size on that axis collapses to 0.
            return Vec2{s.x != 0.0f ? d.x / s.x : 0.0f, s.y != 0.0f ? d.y / s.y : 0.0f};
        };
        const Vec2 loLocal = toParent(lo);
        size = toParent(hi) - loLocal;
        pivotInParent = loLocal + Vec2::Scale(pivot_, size);
        return;
    }
    // With anchors 0 and 1 in a parent 200 wide, a delta of -20 gives a width of 180; with equal
    // anchors the first term is 0 and the delta is the whole width.
    size = Vec2::Scale(anchorMax_ - anchorMin_, parent.size) + sizeDelta_;
    pivotInParent = ReferencePoint(parent) + anchoredPosition_;
}

Vec2 UiRect::ReferencePoint(const Placement& parent) const {
    // Local coordinates count from the parent's pivot, so its minimum corner is at minus pivot
    // times size. For a width of 200 and pivot 0.5 that is -100; anchors 0.25 and 0.75 then give
    // -50 and 50, and this node's pivot picks a point between them.
    const Vec2 parentMin = -Vec2::Scale(parent_->pivot_, parent.size);
    const Vec2 a = parentMin + Vec2::Scale(anchorMin_, parent.size);
    const Vec2 b = parentMin + Vec2::Scale(anchorMax_, parent.size);
    return a + Vec2::Scale(b - a, pivot_);
}

Vec2 UiRect::CanvasToScreen(Vec2 canvasPoint) const { return {canvasPoint.x, canvas_->ScreenSize().y - canvasPoint.y}; }
Vec2 UiRect::ScreenToCanvas(Vec2 screenPoint) const { return {screenPoint.x, canvas_->ScreenSize().y - screenPoint.y}; }

Vec2 UiRect::Size() const { return Place().size; }

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect UiRect::ScreenRectOf(const Placement& placement) const {
    const Vec2 min = -Vec2::Scale(pivot_, placement.size);
    const Vec2 a = CanvasToScreen(placement.space.Apply(min));
    const Vec2 b = CanvasToScreen(placement.space.Apply(min + placement.size));
    // The y flip swaps top and bottom, and a negative scale can swap either axis, so the corners
    // are sorted to keep width and height from going negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect UiRect::ScreenRect() const { return ScreenRectOf(Place()); }

Vec2 UiRect::ScreenPosition() const { return CanvasToScreen(Place().space.origin); }

void UiRect::SetScreenPosition(Vec2 screenPoint) {
    // Neither the root nor a safe-area node uses its anchored position when placed, so there is
    // nothing useful to set.
    if (!parent_ || fitToSafeArea_) return;
    const Placement parent = parent_->Place();
    const Vec2 s = parent.space.scale;
    if (s.x == 0.0f || s.y == 0.0f) return;
    const Vec2 d = ScreenToCanvas(screenPoint) - parent.space.origin;
    // Inverts PlaceInParent, where the pivot is the reference point plus the anchored position. A
    // target 200 pixels right of the parent's origin at scale 2 is 100 units away; with the
    // reference point at 30, the result is 70.
    anchoredPosition_ = Vec2{d.x / s.x, d.y / s.y} - ReferencePoint(parent);
}

Vec2 UiRect::LocalPointToScreenPoint(Vec2 local) const { return CanvasToScreen(Place().space.Apply(local)); }

bool UiRect::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const {
    if (!ActiveInHierarchy()) return false;
    const Placement placement = Place();
    const Vec2 s = placement.space.scale;
    if (placement.size.x == 0.0f || placement.size.y == 0.0f || s.x == 0.0f || s.y == 0.0f) return false;
    // Inverts Space::Apply. The point is not tested against the rectangle, so one outside it still
    // succeeds.
    const Vec2 d = ScreenToCanvas(screenPoint) - placement.space.origin;
    local = {d.x / s.x, d.y / s.y};
    return true;
}

// --- Groups ---

float UiRect::GroupAlpha() const {
    float alpha = 1.0f;
    for (const UiRect* node = this; node; node = node->parent_) {
        // Alphas multiply along the path: 0.5 on this node and 0.5 on an ancestor give 0.25. A
        // disabled group counts as absent.
        if (node->group_ && node->group_->Enabled()) alpha *= node->group_->Alpha();
    }
    return alpha;
}

bool UiRect::GroupInteractable() const {
    for (const UiRect* node = this; node; node = node->parent_) {
        if (node->group_ && node->group_->Enabled() && !node->group_->Interactable()) return false;
    }
    return true;
}

bool UiRect::GroupBlocksRaycasts() const {
    for (const UiRect* node = this; node; node = node->parent_) {
        if (node->group_ && node->group_->Enabled() && !node->group_->BlocksRaycasts()) return false;
    }
    return true;
}

// --- Pointer ---

bool UiRect::HandlesPointer() const {
    if (onPointerDown_ || onDrag_ || onPointerUp_ || onClick_) return true;
    for (const auto& element : elements_) {
        if (element->Enabled() && element->HandlesPointer()) return true;
    }
    return false;
}

bool UiRect::HasRaycastElement() const {
    for (const auto& element : elements_) {
        if (element->Enabled() && element->IsRaycastTarget()) return true;
    }
    return false;
}

// The test that looks at this node alone comes first, so the walks up the tree are skipped for
// nodes without a raycast element.
bool UiRect::IsRaycastTarget() const { return HasRaycastElement() && ActiveInHierarchy() && GroupBlocksRaycasts(); }

void UiRect::DispatchDown(const UiPointerEvent& event) {
    if (onPointerDown_) onPointerDown_(event);
    // Walked by index because a handler may add an element, and the growing vector would
    // invalidate iterators. An element added meanwhile is reached by this same loop.
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i]->Enabled()) elements_[i]->OnPointerDown(event);
    }
}

void UiRect::DispatchDrag(const UiPointerEvent& event) {
    if (onDrag_) onDrag_(event);
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i]->Enabled()) elements_[i]->OnDrag(event);
    }
}

void UiRect::DispatchUp(const UiPointerEvent& event) {
    if (onPointerUp_) onPointerUp_(event);
    for (size_t i = 0; i < elements_.size(); ++i) {
        // A press always ends, even on an element disabled while it was held.
        elements_[i]->OnPointerUp(event);
    }
}

void UiRect::DispatchClick(const UiPointerEvent& event) {
    if (onClick_) onClick_(event);
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i]->Enabled()) elements_[i]->OnClick(event);
    }
}

void UiRect::DispatchPressedTick(float seconds) {
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i]->Enabled()) elements_[i]->OnPressedTick(seconds);
    }
}

}  // namespace engine

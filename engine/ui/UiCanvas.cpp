/*
 * Works out the scale of a tree of UI nodes, draws the tree and routes pointers into it. A pointer
 * down raycasts the tree, walks up to the nearest node that handles pointers and records a press;
 * drags, ticks and the up then go to that receiver, wherever the pointer moves. Pointer calls,
 * Tick and Draw first settle the tree, which cancels presses whose receiver is gone or inactive
 * and removes destroyed nodes. Handlers may change the tree and the press list, so presses hold
 * handles that are resolved at each use.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiCanvas::UiCanvas(Vec2 referenceResolution, float matchWidthOrHeight)
    : referenceResolution_(referenceResolution),
      match_(std::clamp(matchWidthOrHeight, 0.0f, 1.0f)),
      screenSize_(referenceResolution),
      root_(new UiRect(*this, nullptr, "Canvas")) {
    root_->SetStretch();
    root_->SetPivot(Vec2::Zero());
}

UiCanvas::~UiCanvas() = default;

// --- Screen and scale ---

void UiCanvas::SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

// Follows the screen size until SetSafeArea is called; after that the stored rectangle is
// returned, even if the screen size changes.
Rect UiCanvas::SafeArea() const { return safeAreaSet_ ? safeArea_ : Rect{0.0f, 0.0f, screenSize_.x, screenSize_.y}; }

void UiCanvas::SetSafeArea(Rect pixels) {
    safeArea_ = pixels;
    safeAreaSet_ = true;
}

void UiCanvas::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float UiCanvas::ScaleFactor() const {
    // A size of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenSize_.x <= 0.0f ||
        screenSize_.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screenSize_.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize_.y / referenceResolution_.y);
    // Blending logarithms lets opposite changes cancel: double width and half height at match 0.5
    // give 2^0 = 1.
    const float blend = std::exp2(logWidth + (logHeight - logWidth) * match_);
    // For a 1920 by 1080 reference, a 1920 by 2160 screen at match 0.5 blends to about 1.41, and
    // keepWidth_ holds it at the width ratio, 1.
    return keepWidth_ ? std::min(blend, screenSize_.x / referenceResolution_.x) : blend;
}

// --- Pointers ---

bool UiCanvas::PointerDown(int pointerId, Vec2 screenPoint) {
    Settle();
    for (size_t i = 0; i < presses_.size(); ++i) {
        // A second down without an up: the first press's up was lost, so end it.
        if (presses_[i].pointerId == pointerId) {
            EndPress(i, screenPoint, true);
            break;
        }
    }
    UiRect* hit = Raycast(screenPoint);
    if (!hit) return false;
    UiRect* receiver = ReceiverFor(hit);
    Press press;
    press.pointerId = pointerId;
    press.hasReceiver = receiver != nullptr;
    if (receiver) press.receiver = receiver->GetHandle();
    press.pressPosition = screenPoint;
    press.lastPosition = screenPoint;
    // Recorded even without a receiver, so this pointer's drags and up still return true. Storing
    // it before the dispatch lets the down handler already find the press.
    presses_.push_back(press);
    if (receiver) receiver->DispatchDown({pointerId, screenPoint, screenPoint, Vec2::Zero(), false});
    return true;
}

bool UiCanvas::Drag(int pointerId, Vec2 screenPoint) {
    Settle();
    Press* press = FindPress(pointerId);
    if (!press) return false;
    const UiPointerEvent event{pointerId, screenPoint, press->pressPosition, screenPoint - press->lastPosition, false};
    // Updated after the event has taken its delta and before the dispatch, because a handler may
    // change the press list and leave this pointer dangling.
    press->lastPosition = screenPoint;
    if (UiRect* receiver = press->receiver.Get()) receiver->DispatchDrag(event);
    return true;
}

bool UiCanvas::PointerUp(int pointerId, Vec2 screenPoint) {
    Settle();
    for (size_t i = 0; i < presses_.size(); ++i) {
        if (presses_[i].pointerId == pointerId) {
            EndPress(i, screenPoint, false);
            return true;
        }
    }
    return false;
}

void UiCanvas::CancelAllPresses() {
    while (!presses_.empty()) EndPress(presses_.size() - 1, presses_.back().lastPosition, true);
}

void UiCanvas::EndPress(size_t index, Vec2 position, bool cancelled) {
    // The press leaves the list before any handler runs, so a handler may start a new one.
    const Press press = presses_[index];
    presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(index));
    UiRect* receiver = press.receiver.Get();
    if (!receiver) return;
    const UiPointerEvent event{press.pointerId, position, press.pressPosition, position - press.lastPosition,
                               cancelled};
    receiver->DispatchUp(event);
    if (cancelled) return;
    // The up handler may have destroyed the node, so the handle is resolved again.
    receiver = press.receiver.Get();
    // A click needs the release to resolve to the same receiver. Landing on a child that leaves
    // pointers to its parent still counts, since ReceiverFor walks up.
    if (receiver && receiver->ActiveInHierarchy() && ReceiverFor(Raycast(position)) == receiver) {
        receiver->DispatchClick(event);
    }
}

// Null both when the pointer has no press and when its press has no living receiver.
UiRect* UiCanvas::PressedNode(int pointerId) const {
    for (const Press& press : presses_) {
        if (press.pointerId == pointerId) return press.receiver.Get();
    }
    return nullptr;
}

UiCanvas::Press* UiCanvas::FindPress(int pointerId) {
    for (Press& press : presses_) {
        if (press.pointerId == pointerId) return &press;
    }
    return nullptr;
}

UiRect* UiCanvas::Raycast(Vec2 screenPoint) const { return RaycastUnder(*root_, root_->Place(), screenPoint); }

/// Children first, last child first: the reverse of the drawing order.
UiRect* UiCanvas::RaycastUnder(UiRect& node, const UiRect::Placement& placement, Vec2 screenPoint) const {
    if (!node.active_) return nullptr;
    // An enabled group that does not block raycasts takes its whole subtree out of hit testing; a
    // disabled group has no effect.
    if (node.group_ && node.group_->Enabled() && !node.group_->BlocksRaycasts()) return nullptr;
    for (size_t i = node.children_.size(); i-- > 0;) {
        UiRect& child = *node.children_[i];
        if (UiRect* hit = RaycastUnder(child, child.PlaceUnder(placement), screenPoint)) return hit;
    }
    // Tested after the children, which draw on top. Children are not limited to this rectangle, so
    // one that sticks out can still be hit.
    if (node.HasRaycastElement() && node.ScreenRectOf(placement).Contains(screenPoint)) return &node;
    return nullptr;
}

UiRect* UiCanvas::ReceiverFor(UiRect* hit) {
    for (UiRect* node = hit; node; node = node->Parent()) {
        if (node->HandlesPointer()) return node;
    }
    return nullptr;
}

// --- Frame ---

void UiCanvas::Tick(float seconds) {
    Settle();
    // Handlers may start or end presses, so the receivers are gathered first and presses_ is not
    // walked during the dispatch. A node held by two pointers is ticked once.
    std::vector<UiRect::Handle> held;
    for (const Press& press : presses_) {
        UiRect* receiver = press.receiver.Get();
        if (!receiver) continue;
        const bool seen = std::any_of(held.begin(), held.end(), [receiver](const UiRect::Handle& h) {
            return h.Get() == receiver;
        });
        if (!seen) held.push_back(receiver->GetHandle());
    }
    for (const UiRect::Handle& handle : held) {
        if (UiRect* receiver = handle.Get()) receiver->DispatchPressedTick(seconds);
    }
}

void UiCanvas::Settle() {
    CancelLostPresses();
    if (pendingDestroy_) {
        // Cleared before the removal, so a request raised while nodes are being removed stays
        // pending for the next call.
        pendingDestroy_ = false;
        root_->RemoveDestroyed();
    }
}

void UiCanvas::CancelLostPresses() {
    for (size_t i = presses_.size(); i-- > 0;) {
        if (i >= presses_.size()) continue;  // a handler ended other presses
        const Press& press = presses_[i];
        UiRect* receiver = press.receiver.Get();
        // A press that never had a receiver is not lost; it stays until its pointer goes up or it
        // is cancelled.
        const bool lost = press.hasReceiver && (!receiver || !receiver->ActiveInHierarchy());
        if (lost) EndPress(i, press.lastPosition, true);
    }
}

// --- Drawing ---

void UiCanvas::Draw(UiDrawContext& context) {
    // Can run pointer handlers, since lost presses get their cancelled up here.
    Settle();
    DrawUnder(*root_, root_->Place(), 1.0f, context);
}

void UiCanvas::DrawUnder(const UiRect& node, const UiRect::Placement& placement, float alpha,
                         UiDrawContext& context) const {
    if (!node.active_) return;
    // Group alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree
    // is skipped, though hit testing does not look at alpha.
    if (node.group_ && node.group_->Enabled()) alpha *= node.group_->Alpha();
    if (alpha <= 0.0f) return;
    const UiDrawArgs args{node.ScreenRectOf(placement), alpha, std::fabs(placement.space.scale.y)};
    // Own elements come before the children, so children cover their parent; RaycastUnder relies
    // on this order in reverse.
    for (const auto& element : node.elements_) {
        if (element->Enabled()) element->Draw(context, args);
    }
    for (const auto& child : node.children_) DrawUnder(*child, child->PlaceUnder(placement), alpha, context);
}

}  // namespace engine

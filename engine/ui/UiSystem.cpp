/*
 * Connects the registered canvases to input, frame time and rendering. BeginFrame fits the
 * canvases to the screen and routes the frame's pointer events, FrameUpdate ticks them, and Draw
 * runs from an overlay callback registered with the render system. canvases_ stays in registration
 * order, and InDrawOrder sorts a copy whenever order matters: forwards for ticking and drawing,
 * backwards for presses. claims_ maps a pointer id to the canvas that accepted its press, and
 * later drags and the release follow that entry. Canvases are held as plain pointers, so each must
 * be removed before it is destroyed.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDeviceDrawContext.h"

#include <algorithm>

namespace engine {

UiSystem::UiSystem(World& world) : world_(world) {
    // The render service was made first, so it outlives this one (services end in reverse).
    RenderSystem& render = world_.Service<RenderSystem>();
    overlay_ = render.AddOverlay([this, &render](RenderDevice& device) { Draw(device, render.Atlas()); });
}

UiSystem::~UiSystem() {
    // The overlay's callback captures this, so it must not stay registered after this object is
    // gone.
    if (auto* render = world_.FindService<RenderSystem>()) render->RemoveOverlay(overlay_);
}

// --- Canvases ---

void UiSystem::Add(UiCanvas& canvas, int sortOrder) {
    for (const Entry& entry : canvases_) {
        // A second Add changes nothing, not even the sort order; SetSortOrder does that.
        if (entry.canvas == &canvas) return;
    }
    canvases_.push_back({&canvas, sortOrder, nextSequence_++});
    Fit(canvas);
}

void UiSystem::Remove(UiCanvas& canvas) {
    // Claims go first, so no later drag or release can reach the canvas through them. Erasing from
    // a map returns the next entry, which keeps the loop valid.
    for (auto it = claims_.begin(); it != claims_.end();) {
        it = it->second == &canvas ? claims_.erase(it) : std::next(it);
    }
    const auto it = std::find_if(canvases_.begin(), canvases_.end(), [&](const Entry& e) { return e.canvas == &canvas; });
    if (it == canvases_.end()) return;
    canvases_.erase(it);
    // Cancelled last, when neither list mentions the canvas, so code run by the cancellation that
    // calls back here finds it already forgotten.
    canvas.CancelAllPresses();
}

void UiSystem::SetSortOrder(UiCanvas& canvas, int sortOrder) {
    for (Entry& entry : canvases_) {
        if (entry.canvas == &canvas) entry.sortOrder = sortOrder;
    }
}

std::vector<UiCanvas*> UiSystem::InDrawOrder() const {
    std::vector<Entry> sorted = canvases_;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        // std::sort does not keep equal items in order, so the sequence number breaks ties. A, B
        // and C added with orders 0, 5 and 0 come out as A, C, B.
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.sequence < b.sequence;
    });
    std::vector<UiCanvas*> out;
    out.reserve(sorted.size());
    for (const Entry& entry : sorted) out.push_back(entry.canvas);
    return out;
}

// --- Screen ---

void UiSystem::SetScreenSize(Vec2 pixels) {
    screenSize_ = pixels;
    FitScreens();
}

void UiSystem::SetSafeArea(std::optional<Rect> pixels) {
    safeArea_ = pixels;
    FitScreens();
}

void UiSystem::FitScreens() {
    for (const Entry& entry : canvases_) Fit(*entry.canvas);
}

void UiSystem::Fit(UiCanvas& canvas) const {
    const auto* render = world_.FindService<RenderSystem>();
    // With neither a device nor a set size, the canvas keeps the size it has.
    if (render && render->Device()) {
        canvas.SetScreenSize(render->Device()->OutputSize());
    } else if (screenSize_) {
        canvas.SetScreenSize(*screenSize_);
    }
    if (safeArea_) {
        canvas.SetSafeArea(*safeArea_);
    } else {
        canvas.ClearSafeArea();
    }
}

// --- Pointers ---

void UiSystem::RoutePointer(const PointerEvent& event) {
    const auto claim = claims_.find(event.pointerId);
    switch (event.phase) {
        case PointerEvent::Phase::Down: {
            if (claim != claims_.end()) {
                // A new press starts without an owner, even if the last press of this id never got
                // its release.
                claims_.erase(claim);
            }
            const std::vector<UiCanvas*> order = InDrawOrder();
            // Topmost first, stopping at the first canvas that accepts. If none does, the pointer
            // stays unclaimed and its drags and release are ignored here.
            for (auto it = order.rbegin(); it != order.rend(); ++it) {
                if ((*it)->PointerDown(event.pointerId, event.position)) {
                    claims_[event.pointerId] = *it;
                    return;
                }
            }
            return;
        }
        case PointerEvent::Phase::Drag:
            if (claim != claims_.end()) claim->second->Drag(event.pointerId, event.position);
            return;
        case PointerEvent::Phase::Up:
            if (claim == claims_.end()) return;
            {
                UiCanvas* canvas = claim->second;
                // The claim ends before the canvas is told, so handlers run by the release already
                // see IsPointerOnUi as false and may change claims_ freely.
                claims_.erase(claim);
                canvas->PointerUp(event.pointerId, event.position);
            }
            return;
    }
}

bool UiSystem::HitsUi(Vec2 screenPoint) const {
    // Any hit is enough for the answer, so the unsorted list will do.
    for (const Entry& entry : canvases_) {
        if (entry.canvas->Raycast(screenPoint)) return true;
    }
    return false;
}

// --- Frame ---

void UiSystem::BeginFrame() {
    // Repeated each frame so that a changed device output size is in place before the events are
    // routed.
    FitScreens();
    // Routed before Update, so game code sees this frame's presses (the joystick's direction).
    if (const Input* input = world_.FindService<Input>()) {
        // A copy: a handler may push more input or change the canvases.
        const std::vector<PointerEvent> events = input->PointerEvents();
        for (const PointerEvent& event : events) RoutePointer(event);
    }
}

void UiSystem::FrameUpdate() {
    const float seconds = world_.GetTime().UnscaledDeltaTime();
    for (UiCanvas* canvas : InDrawOrder()) canvas->Tick(seconds);
}

void UiSystem::Draw(RenderDevice& device, const SpriteAtlas& atlas) {
    // One context per device and atlas, so labels keep their layouts from frame to frame.
    if (!drawContext_ || contextDevice_ != &device || contextAtlas_ != &atlas) {
        drawContext_ = std::make_unique<UiDeviceDrawContext>(device, atlas);
        contextDevice_ = &device;
        contextAtlas_ = &atlas;
    }
    for (UiCanvas* canvas : InDrawOrder()) {
        // Fitted again to the device being drawn on, which the caller chooses and which need not
        // be the one Fit asked.
        canvas->SetScreenSize(device.OutputSize());
        canvas->Draw(*drawContext_);
    }
}

}  // namespace engine

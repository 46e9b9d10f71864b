#pragma once

#include "engine/core/Rect.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class RenderDevice;
class SpriteAtlas;
class UiCanvas;
class UiDeviceDrawContext;
class World;

/// The world's user-interface service (`world.Service<UiSystem>()`): it owns no canvases but
/// drives the registered ones through the frame.
/// - Frame stage 4: gives the frame's pointer events from `Input` to the canvases (the topmost
///   canvas that has a raycast target under a press takes that press to its end), then ticks them
///   with the real frame time, so held buttons keep working while the game is paused.
/// - Rendering: draws every canvas over the world as an overlay of the `RenderSystem`, lowest sort
///   order first, each fitted to the device's output size.
class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    /// Registers a canvas (not owned; call Remove before it goes). Higher `sortOrder` draws later
    /// and takes pointers first; equal orders keep the order of registration.
    void Add(UiCanvas& canvas, int sortOrder = 0);
    /// Ends the canvas's presses (cancelled) and forgets it.
    void Remove(UiCanvas& canvas);
    void SetSortOrder(UiCanvas& canvas, int sortOrder);
    size_t CanvasCount() const { return canvases_.size(); }

    /// The screen size in pixels given to every canvas when there is no render device to ask
    /// (the headless game, tests). A device's output size wins when there is one.
    void SetScreenSize(Vec2 pixels);
    /// Screen pixels, y down, given to every canvas; empty gives the whole screen.
    void SetSafeArea(std::optional<Rect> pixels);

    /// Routes one pointer event now (stage 1 does this for the frame's `Input` events).
    void RoutePointer(const PointerEvent& event);
    /// Whether this pointer's current press belongs to the UI.
    bool IsPointerOnUi(int pointerId) const { return claims_.count(pointerId) != 0; }
    /// Whether a press at this screen point would land on the UI.
    bool HitsUi(Vec2 screenPoint) const;

    /// Frame stage 1: routes the frame's pointer events.
    void BeginFrame() override;
    /// Frame stage 4: ticks the canvases on real time (held buttons).
    void FrameUpdate() override;
    /// Draws every canvas on `device` with sprites from `atlas`.
    void Draw(RenderDevice& device, const SpriteAtlas& atlas);

private:
    struct Entry {
        UiCanvas* canvas;
        int sortOrder;
        uint64_t sequence;
    };

    /// Canvases topmost last.
    std::vector<UiCanvas*> InDrawOrder() const;
    void FitScreens();
    void Fit(UiCanvas& canvas) const;

    World& world_;
    std::vector<Entry> canvases_;
    std::map<int, UiCanvas*> claims_;
    std::optional<Vec2> screenSize_;
    std::optional<Rect> safeArea_;
    uint64_t nextSequence_ = 0;
    int overlay_ = 0;
    std::unique_ptr<UiDeviceDrawContext> drawContext_;
    const RenderDevice* contextDevice_ = nullptr;
    const SpriteAtlas* contextAtlas_ = nullptr;
};

}  // namespace engine

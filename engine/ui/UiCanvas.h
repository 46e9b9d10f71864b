#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRect.h"

#include <memory>
#include <vector>

namespace engine {

/// The root of a UI tree and the place where pointers enter it.
///
/// Layout happens in reference pixels: the canvas scales them to the screen by matching the
/// reference width (match 0), the reference height (match 1) or a blend between the two (in log
/// space, so 0.5 on a screen twice as wide and half as tall keeps scale 1).
///
/// Pointers: a press goes to the topmost node under it that is a raycast target (later siblings
/// and children draw over earlier ones and their parent), then up the tree to the first node
/// that handles pointers. Drags and the release go to that node even when the pointer has left
/// it; a click follows the release when the pointer is let go over that same node. A press whose
/// node goes inactive or is destroyed ends with a cancelled pointer-up at the next tick or event.
class UiCanvas {
public:
    explicit UiCanvas(Vec2 referenceResolution = {1080.0f, 1920.0f}, float matchWidthOrHeight = 0.0f);
    ~UiCanvas();
    UiCanvas(const UiCanvas&) = delete;
    UiCanvas& operator=(const UiCanvas&) = delete;

    /// The node that covers the whole screen; its layout values are ignored.
    UiRect& Root() { return *root_; }
    const UiRect& Root() const { return *root_; }

    // --- Screen and scale ---
    /// Screen size in pixels (defaults to the reference resolution).
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels);
    /// Screen pixels, y down; the whole screen unless set.
    Rect SafeArea() const;
    void SetSafeArea(Rect pixels);
    /// Back to "the whole screen", following later screen size changes.
    void ClearSafeArea() { safeAreaSet_ = false; }
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 pixels) { referenceResolution_ = pixels; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    /// When set, the scale never lets the reference width overflow the screen: on a screen
    /// narrower than the reference's aspect (a 19.5:9 phone for a 9:16 layout) the blend would
    /// push centred boards past both edges, so the width decides there.
    bool KeepsReferenceWidth() const { return keepWidth_; }
    void SetKeepReferenceWidth(bool keep) { keepWidth_ = keep; }
    /// Screen pixels per reference pixel.
    float ScaleFactor() const;

    // --- Pointers (screen pixels, y down) ---
    /// True when the press landed on the UI (a raycast target), so the game should not use it.
    bool PointerDown(int pointerId, Vec2 screenPoint);
    /// True when this pointer's press belongs to the UI.
    bool Drag(int pointerId, Vec2 screenPoint);
    /// True when this pointer's press belonged to the UI.
    bool PointerUp(int pointerId, Vec2 screenPoint);
    /// Ends every press with a cancelled pointer-up (the app lost focus, a scene is closing).
    void CancelAllPresses();
    /// The node receiving this pointer's press, or empty.
    UiRect* PressedNode(int pointerId) const;
    /// The topmost raycast target under the point, or empty.
    UiRect* Raycast(Vec2 screenPoint) const;

    /// Advances held elements by `seconds` of frame time, ends lost presses and removes the nodes
    /// destroyed since the last call.
    void Tick(float seconds);

    /// Draws the active tree in order (parents under children, earlier siblings under later
    /// ones). Subtrees faded to alpha 0 are skipped.
    void Draw(UiDrawContext& context);

    /// `node.ScreenPointToLocalPoint`: false when the node is inactive or has no area.
    static bool ScreenPointToLocalPoint(const UiRect& node, Vec2 screenPoint, Vec2& local) {
        return node.ScreenPointToLocalPoint(screenPoint, local);
    }

private:
    friend class UiRect;

    struct Press {
        int pointerId = 0;
        bool hasReceiver = false;
        UiRect::Handle receiver;
        Vec2 pressPosition;
        Vec2 lastPosition;
    };

    /// Ends lost presses and removes destroyed nodes: done at the top of every entry point, when
    /// no handler is running.
    void Settle();
    void CancelLostPresses();
    void EndPress(size_t index, Vec2 position, bool cancelled);
    Press* FindPress(int pointerId);
    UiRect* RaycastUnder(UiRect& node, const UiRect::Placement& placement, Vec2 screenPoint) const;
    static UiRect* ReceiverFor(UiRect* hit);
    void DrawUnder(const UiRect& node, const UiRect::Placement& placement, float alpha, UiDrawContext& context) const;

    Vec2 referenceResolution_;
    float match_;
    bool keepWidth_ = false;
    Vec2 screenSize_;
    Rect safeArea_;
    bool safeAreaSet_ = false;
    bool pendingDestroy_ = false;
    std::vector<Press> presses_;
    std::unique_ptr<UiRect> root_;
};

}  // namespace engine

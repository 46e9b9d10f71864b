#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiCanvas.h"

namespace engine {

/// A canvas that belongs to a scene entity: it owns its UI tree and takes part in the world's
/// frame (pointers, held buttons, drawing over the world) while enabled on an active entity.
class UiCanvasComponent : public Component {
public:
    explicit UiCanvasComponent(Vec2 referenceResolution = {1080.0f, 1920.0f}, float matchWidthOrHeight = 0.0f)
        : canvas_(referenceResolution, matchWidthOrHeight) {}

    UiCanvas& Canvas() { return canvas_; }
    const UiCanvas& Canvas() const { return canvas_; }
    /// Higher draws over lower and takes pointers first (default 0).
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int sortOrder);

    void OnEnable() override;
    void OnDisable() override;

private:
    UiCanvas canvas_;
    int sortOrder_ = 0;
};

}  // namespace engine

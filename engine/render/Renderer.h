#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

class Camera2D;
class RenderDevice;
class SpriteAtlas;

/// What a renderer draws with during one frame. Valid only inside Renderer::Draw.
struct RenderContext {
    RenderDevice& device;
    const Camera2D& camera;
    const SpriteAtlas& atlas;
    /// The atlas texture on `device`.
    uint32_t atlasTexture;
    /// The camera's world position for this frame, read once (its transform may sit under a
    /// rig): pass it to `Camera2D::WorldToScreen` rather than have every sprite walk it again.
    Vec2 cameraPosition;
};

/// Base of the components the render system draws (sprites, world-space text). While enabled on
/// an active entity it is listed with its world's RenderSystem. Drawing order is sorting layer,
/// then sorting order, then creation order, all ascending (later draws on top); a SortingGroup
/// on an ancestor sorts its renderers as one unit.
class Renderer : public Component {
  public:
    Renderer();
    ~Renderer() override;

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Rises with every renderer or sorting group made in the program run; breaks sorting ties.
    uint64_t CreationIndex() const { return creationIndex_; }

    /// Derived classes that override these call the base.
    void OnEnable() override;
    void OnDisable() override;

    /// Draws this renderer into the frame.
    virtual void Draw(const RenderContext& context) = 0;

    /// The next creation index (renderers and sorting groups share one sequence).
    static uint64_t NextCreationIndex();

  private:
    friend class RenderSystem;

    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    uint64_t creationIndex_;
    int slot_ = -1;  ///< position in the render system's list while registered
};

}  // namespace engine

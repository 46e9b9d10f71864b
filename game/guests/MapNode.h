#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace quill {

class FunctionalAreaController;

/// A rectangular patch of floor that walkers head for. This form carries only what the factory
/// floor needs: the patch and the area it belongs to; routing between nodes comes with the walk
/// graph.
class MapNode : public engine::Component {
public:
    /// The area this node belongs to, if any. Scene; not owned.
    FunctionalAreaController* FunctionalObject_ = nullptr;
    /// Width and height of the patch in world units, centred on the node's world position (the
    /// node's scale is not applied). Scene.
    engine::Vec2 BoxSize_{1.0f, 1.0f};

    FunctionalAreaController* FunctionalObject() const { return FunctionalObject_; }
    /// A uniformly random point of the patch (both ends possible), at the node's z, from the shared
    /// random source.
    engine::Vec3 GetRandomPosition() const;
};

}  // namespace quill

#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Entity;
}

namespace quill {

/// A progress bar drawn in the world: each frame, after the game has moved on, it reads a fill
/// (0..1) from `Source_` and stretches the `Fill_` sprite's node from the bar's left end to that
/// fraction of `Width_`. The engine's fill images are UI-only, and the components that own a
/// service's progress (the cash desk and its seats) only keep it as a number; this shows it.
class WorldFillBar : public engine::Component {
  public:
    /// The fill to show; read every frame. Empty: the bar stays as it is.
    std::function<float()> Source_;
    /// The node of the fill sprite, a child of the bar centred on it; not owned.
    engine::Entity* Fill_ = nullptr;
    /// The fill sprite's full width, world units.
    float Width_ = 1;

    void LateUpdate() override;
};

}  // namespace quill

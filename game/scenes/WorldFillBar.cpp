#include "game/scenes/WorldFillBar.h"

#include <algorithm>

#include "engine/core/Entity.h"

namespace quill {

void WorldFillBar::LateUpdate() {
    if (!Source_ || !Fill_) return;
    const float fill = std::clamp(Source_(), 0.0f, 1.0f);
    engine::Transform& node = Fill_->GetTransform();
    node.SetLocalScale(engine::Vec3(fill, 1, 1));
    // Scaled about its centre, so it moves left by the part it lost to keep its left end put.
    node.SetLocalPosition(engine::Vec3(-(1 - fill) * Width_ * 0.5f, 0, 0));
}

}  // namespace quill

#include "game/ui/SpriteBarFill.h"

#include "engine/core/Transform.h"

namespace quill {

void SpriteBarFill::SetFill(float amount) {
    fill_ = amount;
    engine::Transform& node = GetTransform();
    engine::Vec3 scale = node.LocalScale();
    scale.x = amount;
    node.SetLocalScale(scale);
    engine::Vec3 position = node.LocalPosition();
    // The left end stays put: the centre moves left by half of what the fill lost.
    position.x = CentreX_ - Width_ * (1 - amount) * 0.5f;
    node.SetLocalPosition(position);
}

}  // namespace quill

/*
 * Moves the entity a tenth of a frame's full step on each call, so speed 10 along a unit direction
 * covers about 1 world unit per second.
 */
#include "game/combat/MoveController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace quill {

void MoveController::Move(engine::Vec2 directoin) {
    constexpr float kFraction = 0.1f;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 from = transform.Position();
    const float step = static_cast<float>(speed) * GetTime().DeltaTime();
    const engine::Vec3 to = from + engine::Vec3(directoin.x * step, directoin.y * step, 0);
    transform.SetPosition(from + (to - from) * kFraction);
}

}  // namespace quill

#include "game/guests/MapNode.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"

namespace quill {

engine::Vec3 MapNode::GetRandomPosition() const {
    const engine::Vec3 p = GetTransform().Position();
    engine::Random& random = engine::Random::Shared();
    const float r1 = random.Range(-BoxSize_.x * 0.5f, BoxSize_.x * 0.5f);
    const float r2 = random.Range(-BoxSize_.y * 0.5f, BoxSize_.y * 0.5f);
    return {p.x + r1, p.y + r2, p.z};
}

}  // namespace quill

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Vec2.h"
#include "engine/physics/BoxCollider.h"

namespace quill::test {

/// Where a component's entity stands on the floor.
inline engine::Vec2 At(const engine::Component& c) {
    const engine::Vec3 p = c.GetTransform().Position();
    return {p.x, p.y};
}

/// The middle of a component's box trigger, which may sit off its entity.
inline engine::Vec2 AreaOf(const engine::Component& c) {
    const engine::BoxCollider* box = c.GetEntity().GetComponent<engine::BoxCollider>();
    return box ? At(c) + box->Offset() : At(c);
}

}  // namespace quill::test

#pragma once

#include <box2d/box2d.h>

#include "engine/core/Quat.h"
#include "engine/core/Vec2.h"

namespace engine::physics_detail {

// Internal to the physics module: one world unit is one metre, so conversions are plain copies.
inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline float Radians(Quat q) {
    return q.ZDegrees() * (b2_pi / 180.0f);
}
inline float Degrees(float radians) {
    return radians * (180.0f / b2_pi);
}

}  // namespace engine::physics_detail

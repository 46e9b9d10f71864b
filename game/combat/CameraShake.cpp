/*
 * Shake records the resting local position and shows the first offset; Update then calls Step once
 * per frame until the duration is used up, and Stop puts the position back.
 */
#include "game/combat/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace quill {

void CameraShake::Shake(float duration, float strength) {
    // Must come before the position is read, or a shake started during another would take a shaken
    // position as its resting place.
    Stop();
    originalPos_ = GetTransform().LocalPosition();
    duration_ = duration;
    strength_ = strength;
    elapsed_ = 0;
    shaking_ = true;
    // The first offset shows in the frame of the hit, as a sequence started now would.
    Step();
}

void CameraShake::Update() {
    if (shaking_ && GetTime().FrameCount() != steppedFrame_) Step();
}

void CameraShake::Step() {
    steppedFrame_ = GetTime().FrameCount();
    // With a duration of 0.075 at 60 frames a second, five offsets are shown and the sixth call
    // ends the shake.
    if (elapsed_ >= duration_) {
        Stop();
        return;
    }
    engine::Random& random = engine::Random::Shared();
    const float r1 = random.Range(-1.0f, 1.0f);
    const float r2 = random.Range(-1.0f, 1.0f);
    GetTransform().SetLocalPosition(originalPos_ + engine::Vec3(r1 * strength_, r2 * strength_, 0));
    elapsed_ += GetTime().DeltaTime();
}

void CameraShake::OnDisable() {
    Stop();
}

void CameraShake::Stop() {
    if (!shaking_) return;
    shaking_ = false;
    GetTransform().SetLocalPosition(originalPos_);
}

}  // namespace quill

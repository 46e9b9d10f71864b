/*
 * Gathers key, pointer and stick state for a frame and turns the held keys, or failing them the
 * stick, into one steering vector.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::PushPointer(const PointerEvent& event) { pointers_.push_back(event); }

void Input::SetKey(Key key, bool down) {
    const size_t i = Index(key);
    // A repeated down for a key already held is not a new press. A release leaves the press mark
    // in place until EndFrame.
    if (down && !held_[i]) pressed_[i] = true;
    held_[i] = down;
}

void Input::SetKeyMasks(uint32_t held, uint32_t pressed) {
    for (size_t i = 0; i < held_.size(); ++i) {
        held_[i] = (held >> i) & 1u;
        pressed_[i] = (pressed >> i) & 1u;
    }
}

uint32_t Input::Mask(const std::array<bool, static_cast<size_t>(Key::Count)>& keys) {
    static_assert(static_cast<size_t>(Key::Count) <= 32, "a key mask holds 32 keys");
    uint32_t mask = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i]) mask |= uint32_t{1} << i;
    }
    return mask;
}

void Input::EndFrame() {
    pointers_.clear();
    pressed_.fill(false);
}

void Input::ReleaseAll() {
    held_.fill(false);
    stick_ = {};
}

Vec2 Input::Steering() const {
    Vec2 keys;
    if (IsHeld(Key::W) || IsHeld(Key::Up)) keys.y += 1;
    if (IsHeld(Key::S) || IsHeld(Key::Down)) keys.y -= 1;
    if (IsHeld(Key::D) || IsHeld(Key::Right)) keys.x += 1;
    if (IsHeld(Key::A) || IsHeld(Key::Left)) keys.x -= 1;
    // Keys that cancel out, such as W with S, leave the stick to steer.
    if (keys.SqrLength() > 0) return keys.Normalized();
    const float tilt = stick_.Length();
    if (tilt < kStickDeadZone) return {};
    // Rescale so the edge of the dead zone is zero and full tilt is one.
    const float clamped = tilt > 1 ? 1 : tilt;
    // A tilt of 0.6 gives a length of (0.6 - 0.2) / 0.8 = 0.5. The dead zone return above also
    // keeps this from dividing by a zero tilt.
    return stick_ / tilt * ((clamped - kStickDeadZone) / (1 - kStickDeadZone));
}

}  // namespace engine

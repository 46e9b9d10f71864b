#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Input.h"

namespace engine {

/// What `Input` holds at the start of one frame, with the frame's time and the screen size the
/// interface lays out for: everything a recorded frame needs to be played again.
struct InputFrame {
    /// Real seconds the frame lasts (what `World::Tick` is given; 0 while a window is paused).
    float dt = 0;
    std::vector<PointerEvent> pointers;
    uint32_t held = 0;     ///< Held keys, bit i is `Key(i)`.
    uint32_t pressed = 0;  ///< Keys pressed during the frame, bit i is `Key(i)`.
    Vec2 stick;
    bool focused = true;
    /// Screen size in pixels the interface lays out for.
    Vec2 screen;

    /// The frame `input` holds now.
    static InputFrame Capture(const Input& input, float dt, Vec2 screen);
    /// Sets `input` to hold this frame (its pointer events replace any already pushed).
    void ApplyTo(Input& input) const;

    bool operator==(const InputFrame& other) const;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/WorldSystem.h"

namespace engine {

/// The keys the game and the app listen to.
enum class Key : uint8_t { W, A, S, D, Up, Down, Left, Right, Space, Escape, Enter, F11, F12, F3, Count };

/// A touch or mouse event in screen pixels (origin top-left, y down). The mouse is pointer 0.
struct PointerEvent {
    enum class Phase : uint8_t { Down, Drag, Up };
    int pointerId = 0;
    Phase phase = Phase::Down;
    Vec2 position;
};

/// The frame's input, as a world service: pointer events, held and pressed keys, a gamepad's left
/// stick and the steering direction they add up to. A backend (the SDL event pump, or a test)
/// feeds it before each frame; `EndFrame` clears what only lasts one frame.
class Input : public WorldSystem {
public:
    /// Dead zone of the gamepad stick, as a fraction of full tilt.
    static constexpr float kStickDeadZone = 0.2f;

    // Feeding (backends and tests).
    void PushPointer(const PointerEvent& event);
    void SetKey(Key key, bool down);
    /// Left stick, each axis in [-1, 1], y up.
    void SetStick(Vec2 stick) { stick_ = stick; }
    void SetFocused(bool focused) { focused_ = focused; }
    /// Sets every key at once from bit masks (bit i is `Key(i)`), as a recorded frame left them:
    /// a key can have been pressed and let go again within one frame, so both masks are needed.
    void SetKeyMasks(uint32_t held, uint32_t pressed);
    /// Forgets this frame's pointer events and key presses (held keys stay held).
    void EndFrame();
    /// Releases every key and pointer, e.g. when the window loses focus.
    void ReleaseAll();

    // Reading (the game).
    const std::vector<PointerEvent>& PointerEvents() const { return pointers_; }
    bool IsHeld(Key key) const { return held_[Index(key)]; }
    /// Pressed during this frame (went down since the last EndFrame).
    bool WasPressed(Key key) const { return pressed_[Index(key)]; }
    bool IsFocused() const { return focused_; }
    /// The left stick as set, before the dead zone.
    Vec2 Stick() const { return stick_; }
    /// Held and pressed keys as bit masks (bit i is `Key(i)`).
    uint32_t HeldMask() const { return Mask(held_); }
    uint32_t PressedMask() const { return Mask(pressed_); }
    /// Keyboard (WASD, arrows) and the stick, y up, length at most 1; zero when idle.
    Vec2 Steering() const;

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    static uint32_t Mask(const std::array<bool, static_cast<size_t>(Key::Count)>& keys);

    std::vector<PointerEvent> pointers_;
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressed_{};
    Vec2 stick_;
    bool focused_ = true;
};

}  // namespace engine

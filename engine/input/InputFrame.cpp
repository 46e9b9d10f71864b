/*
 * Copies the state of an Input into a plain value and back, so that a frame can be stored,
 * compared and replayed.
 */
#include "engine/input/InputFrame.h"

namespace engine {

InputFrame InputFrame::Capture(const Input& input, float dt, Vec2 screen) {
    InputFrame frame;
    frame.dt = dt;
    frame.pointers = input.PointerEvents();
    frame.held = input.HeldMask();
    frame.pressed = input.PressedMask();
    frame.stick = input.Stick();
    frame.focused = input.IsFocused();
    frame.screen = screen;
    return frame;
}

void InputFrame::ApplyTo(Input& input) const {
    // Clearing comes first because PushPointer appends. Input has no place for dt and screen, so
    // the caller has to take those from the frame itself.
    input.EndFrame();
    for (const PointerEvent& event : pointers) input.PushPointer(event);
    input.SetKeyMasks(held, pressed);
    input.SetStick(stick);
    input.SetFocused(focused);
}

bool InputFrame::operator==(const InputFrame& o) const {
    // Equal sizes let the loop index both lists; events must match in order.
    if (pointers.size() != o.pointers.size()) return false;
    for (size_t i = 0; i < pointers.size(); ++i) {
        const PointerEvent& a = pointers[i];
        const PointerEvent& b = o.pointers[i];
        if (a.pointerId != b.pointerId || a.phase != b.phase || a.position != b.position) return false;
    }
    return dt == o.dt && held == o.held && pressed == o.pressed && stick == o.stick && focused == o.focused &&
           screen == o.screen;
}

}  // namespace engine

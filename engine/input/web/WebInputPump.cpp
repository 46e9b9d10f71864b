/*
 * Browser callbacks run between frames and only append to queues or set flags; `Pump` then empties
 * these into an `Input` in one go. Pointer events keep their order among themselves, as do key
 * events, but the pointers are all handed over before the keys. The gamepad does not use the
 * queues and is sampled during the pump. Window focus and page visibility are merged into one
 * focus state.
 */
#include "engine/input/web/WebInputPump.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Compares the browser's `code`, which names the physical key: KeyW is the same place on the
// keyboard whatever letter the layout gives it. Without a match `key` is left unset.
bool KeyOf(const char* code, Key& key) {
    static const struct {
        const char* code;
        Key key;
    } kKeys[] = {
        {"KeyW", Key::W},      {"KeyA", Key::A},         {"KeyS", Key::S},         {"KeyD", Key::D},
        {"ArrowUp", Key::Up},  {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
        {"Space", Key::Space}, {"Escape", Key::Escape},  {"Enter", Key::Enter},    {"F11", Key::F11},
        {"F12", Key::F12},     {"F3", Key::F3}};
    for (const auto& k : kKeys) {
        if (std::strcmp(code, k.code) == 0) {
            key = k.key;
            return true;
        }
    }
    return false;
}

// Small tilts become 0 and the rest pass unscaled, so the value jumps from 0 straight to the edge
// of the dead zone.
float Axis(double value) {
    const float v = static_cast<float>(value);
    return std::fabs(v) < Input::kStickDeadZone ? 0.0f : v;
}
}  // namespace

/// The browser's callbacks, which reach the pump through their user data.
struct WebInputListeners {
    // Serves all four touch events. Whatever is neither a start nor a move ends the pointer, so a
    // touch the browser cancels does not stay down.
    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* data) {
        auto* pump = static_cast<WebInputPump*>(data);
        const PointerEvent::Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerEvent::Phase::Down
                                          : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerEvent::Phase::Drag
                                                                               : PointerEvent::Phase::Up;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The list also holds fingers that did not change: with two down and one moving, only
            // the moving one is queued.
            if (!t.isChanged) continue;
            // Touch identifiers are small and reused by the browser; pointer 0 is the mouse.
            pump->Queue(1 + static_cast<int>(t.identifier & 0xFFFF), phase, static_cast<float>(t.targetX),
                        static_cast<float>(t.targetY));
        }
        return EM_TRUE;  // no scrolling, no zoom, no mouse events made up from the touch
    }

    // `mouseDown_` is set only by a press on the canvas, where the mousedown listener sits. Moves
    // and releases come from the whole window, and the flag keeps out those whose press began
    // elsewhere.
    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto* pump = static_cast<WebInputPump*>(data);
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && e->button == 0) {
            pump->mouseDown_ = true;
            pump->Queue(0, PointerEvent::Phase::Down, static_cast<float>(e->targetX),
                        static_cast<float>(e->targetY));
        } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && pump->mouseDown_) {
            pump->Queue(0, PointerEvent::Phase::Drag, static_cast<float>(e->targetX),
                        static_cast<float>(e->targetY));
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button == 0 && pump->mouseDown_) {
            pump->mouseDown_ = false;
            pump->Queue(0, PointerEvent::Phase::Up, static_cast<float>(e->targetX),
                        static_cast<float>(e->targetY));
        }
        return EM_TRUE;
    }

    static EM_BOOL KeyEvent(int type, const EmscriptenKeyboardEvent* e, void* data) {
        Key key;
        if (!KeyOf(e->code, key)) return EM_FALSE;
        // Repeats are not queued but still return EM_TRUE, so a held arrow key or Space does not
        // scroll the page. Keys outside the table return EM_FALSE above and keep their browser
        // action.
        if (!e->repeat) static_cast<WebInputPump*>(data)->QueueKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
        return EM_TRUE;
    }

    static EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* data) {
        static_cast<WebInputPump*>(data)->QueueFocus(type == EMSCRIPTEN_EVENT_FOCUS);
        return EM_FALSE;
    }

    // Switching tabs can raise both a blur and a visibility change; `QueueFocus` drops the second
    // because the state is already the same.
    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        static_cast<WebInputPump*>(data)->QueueFocus(!e->hidden);
        return EM_FALSE;
    }
};

WebInputPump::WebInputPump(std::string canvas) : canvas_(std::move(canvas)) {
    const char* target = canvas_.c_str();
    using L = WebInputListeners;
    // Each listener gets `this` as its user data, so the pump must stay at one address until its
    // destructor removes them.
    emscripten_set_touchstart_callback(target, this, EM_TRUE, L::Touch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, L::Touch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, L::Touch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, L::Touch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, L::Mouse);
    // Moves and releases outside the canvas still end a drag that began on it.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, L::Mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, L::Mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, L::KeyEvent);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, L::KeyEvent);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, L::Focus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, L::Focus);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, L::Visibility);
}

WebInputPump::~WebInputPump() {
    emscripten_html5_remove_all_event_listeners();
}

void WebInputPump::Queue(int pointerId, PointerEvent::Phase phase, float cssX, float cssY) {
    pointers_.push_back({pointerId, phase, cssX, cssY});
}

void WebInputPump::QueueKey(Key key, bool down) {
    keys_.emplace_back(key, down);
}

// The flags in `page_` add up until the next pump: a loss and a return between two frames leave
// both set, while `focused_` holds the latest state.
void WebInputPump::QueueFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    (focused ? page_.focusGained : page_.focusLost) = true;
}

PageEvents WebInputPump::Pump(Input& input, float pixelRatio) {
    for (const Pending& p : pointers_) {
        // At a pixel ratio of 2, a touch at CSS (100, 50) reaches the input as (200, 100).
        input.PushPointer({p.pointerId, p.phase, Vec2(p.x * pixelRatio, p.y * pixelRatio)});
    }
    pointers_.clear();
    for (const auto& [key, down] : keys_) input.SetKey(key, down);
    keys_.clear();

    // The stick: the first pad the browser knows, in its standard layout (y down there).
    Vec2 stick;
    // The sample call must come first: the count and status calls read the snapshot it takes.
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS && emscripten_get_num_gamepads() > 0) {
        EmscriptenGamepadEvent pad;
        if (emscripten_get_gamepad_status(0, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected &&
            pad.numAxes >= 2) {
            stick = Vec2(Axis(pad.axis[0]), -Axis(pad.axis[1]));
        }
    }
    // Set even when no pad answered, so the last tilt of an unplugged pad does not linger.
    input.SetStick(stick);

    const PageEvents events = page_;
    page_ = {};
    // Comes after the queues are handed over, so a key pressed just before the loss is released
    // too instead of staying down.
    if (events.focusLost) input.ReleaseAll();
    input.SetFocused(focused_);
    return events;
}

}  // namespace engine

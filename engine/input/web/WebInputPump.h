#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

/// What the page did since the last pump, for the app to act on.
struct PageEvents {
    bool focusLost = false;
    bool focusGained = false;
};

/// Feeds an `Input` from the page, in the browser build: touches on the canvas as pointers 1, 2,
/// ... (several at once; the joystick follows a thumb), the mouse's left button as pointer 0,
/// WASD/arrows and the app's keys, and the first gamepad's left stick. The browser's events
/// arrive between frames and are queued; `Pump` hands the queue over at the start of a frame.
/// Positions are canvas pixels: the page's CSS pixels times the canvas's pixel ratio.
class WebInputPump {
  public:
    /// Listens on the canvas named by the CSS selector `canvas` (and on the page for keys/focus).
    explicit WebInputPump(std::string canvas = "#canvas");
    ~WebInputPump();
    WebInputPump(const WebInputPump&) = delete;
    WebInputPump& operator=(const WebInputPump&) = delete;

    /// Hands the queued events to `input`. `pixelRatio`: canvas pixels per CSS pixel.
    PageEvents Pump(Input& input, float pixelRatio);

    /// Queues one pointer event in CSS pixels (the listeners use it; so may a test page).
    void Queue(int pointerId, PointerEvent::Phase phase, float cssX, float cssY);
    void QueueKey(Key key, bool down);
    void QueueFocus(bool focused);

  private:
    struct Pending {
        int pointerId;
        PointerEvent::Phase phase;
        float x, y;
    };
    std::string canvas_;
    std::vector<Pending> pointers_;
    std::vector<std::pair<Key, bool>> keys_;
    PageEvents page_;
    bool mouseDown_ = false;
    bool focused_ = true;

    friend struct WebInputListeners;
};

}  // namespace engine

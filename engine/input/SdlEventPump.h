#pragma once

#include "engine/input/Input.h"

namespace engine {

/// What the window did during one pump, for the app to act on.
struct WindowEvents {
    bool quitRequested = false;
    bool resized = false;
    bool focusLost = false;
    bool focusGained = false;
    int width = 0;   ///< Window size in pixels after the pump.
    int height = 0;
};

/// Reads SDL's event queue into an `Input`: mouse and touch as pointer events, WASD/arrows and
/// the app's function keys, and the first game controller's left stick. Needs SDL's video and
/// game-controller subsystems initialised by the app.
class SdlEventPump {
public:
    SdlEventPump();
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    /// Drains the queue. `windowWidth`/`windowHeight` scale touch positions, which SDL gives as
    /// fractions of the window.
    WindowEvents Pump(Input& input, int windowWidth, int windowHeight);
    /// The open game controller (an SDL_GameController*), or nullptr; haptics rumble through it.
    void* Controller() const { return controller_; }

private:
    void* controller_ = nullptr;
};

}  // namespace engine

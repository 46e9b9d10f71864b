/*
 * Turns SDL's queued events into calls on an `Input` as they are polled, and collects window
 * changes for the caller. Mouse and fingers share one pointer path and are told apart by id. The
 * stick goes another way: its position is read from the open controller once the queue is empty,
 * not from motion events. The open controller is the only state carried from one pump to the next.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Matches the key's symbol, not its place on the keyboard, so on a layout that moves the letters,
// W is the key that types w. An unlisted key returns false with `key` left unset, so the result
// must be tested before `key` is used.
bool ToKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_w: key = Key::W; return true;
        case SDLK_a: key = Key::A; return true;
        case SDLK_s: key = Key::S; return true;
        case SDLK_d: key = Key::D; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_ESCAPE: key = Key::Escape; return true;
        case SDLK_RETURN: key = Key::Enter; return true;
        case SDLK_F11: key = Key::F11; return true;
        case SDLK_F12: key = Key::F12; return true;
        case SDLK_F3: key = Key::F3; return true;
        default: return false;
    }
}

// SDL axes run from -32768 to 32767, so full right gives 1 and a half push, 16384, gives about
// 0.5. No dead zone is applied here.
float StickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
}
}  // namespace

SdlEventPump::SdlEventPump() = default;

// Has to run while SDL's game controller subsystem is still up, since it closes the controller
// through it.
SdlEventPump::~SdlEventPump() {
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
}

WindowEvents SdlEventPump::Pump(Input& input, int windowWidth, int windowHeight) {
    WindowEvents events;
    // Starts from the caller's size, so the result holds a size even when no resize arrives; after
    // several resizes the last one stands.
    events.width = windowWidth;
    events.height = windowHeight;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: events.quitRequested = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    events.resized = true;
                    events.width = e.window.data1;
                    events.height = e.window.data2;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    events.focusLost = true;
                    input.SetFocused(false);
                    // Releases made while another window has the focus may not reach this queue,
                    // so whatever is held is let go now.
                    input.ReleaseAll();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    events.focusGained = true;
                    input.SetFocused(true);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key key;
                // A held key sends further key-downs marked as repeats; only the real press and
                // release pass.
                if (!e.key.repeat && ToKey(e.key.keysym.sym, key)) input.SetKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            // Touches arrive twice (as fingers and as a synthetic mouse); keep the finger events.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    input.PushPointer({0, e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down
                                                                        : PointerEvent::Phase::Up,
                                       Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so hovering pushes nothing.
                if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) {
                    input.PushPointer({0, PointerEvent::Phase::Drag,
                                       Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const PointerEvent::Phase phase = e.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                                                  : e.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                                           : PointerEvent::Phase::Drag;
                // Finger ids are large; pointer 0 is the mouse.
                const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF);
                // An x of 0.25 in a window 1280 wide gives 320. The mouse positions above are
                // already in window units and need no scaling.
                input.PushPointer({id, phase, Vec2(e.tfinger.x * windowWidth, e.tfinger.y * windowHeight)});
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // The first controller keeps its place, and others are ignored while it is open.
                // `which` is a device index here but an instance id in the removal event, hence
                // the lookup through the joystick there.
                if (!controller_) {
                    controller_ = SDL_GameControllerOpen(e.cdevice.which);
                    if (controller_) Log::Info("Game controller connected");
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (controller_ &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(
                        controller_))) == e.cdevice.which) {
                    SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
                    controller_ = nullptr;
                    // With no controller open, the read after the loop is skipped, so the last
                    // tilt has to be cleared here.
                    input.SetStick({});
                }
                break;
            default: break;
        }
    }
    if (controller_) {
        auto* pad = static_cast<SDL_GameController*>(controller_);
        // SDL's stick y grows downwards; steering is y up.
        input.SetStick({StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX), -StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)});
    }
    return events;
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/audio/Haptics.h"

struct _SDL_GameController;

namespace engine {

/// Haptics through the rumble motors of every connected gamepad (SDL game controllers). With no
/// gamepad, or one without motors, a pulse is recorded and felt by no one. Uses controllers the
/// input side has opened and opens the others itself; holds the SDL game-controller subsystem
/// for its lifetime.
class GamepadHaptics : public Haptics {
public:
    GamepadHaptics();
    ~GamepadHaptics() override;
    GamepadHaptics(const GamepadHaptics&) = delete;
    GamepadHaptics& operator=(const GamepadHaptics&) = delete;

    /// Connected gamepads that report rumble support.
    int RumbleCapableCount();

protected:
    bool Deliver(int durationMs, float strength) override;

private:
    std::vector<_SDL_GameController*> Connected();

    bool initialized_ = false;
    std::vector<_SDL_GameController*> opened_;  // ours to close
};

}  // namespace engine

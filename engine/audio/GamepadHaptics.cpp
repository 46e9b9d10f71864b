/*
 * Sends haptic pulses to the rumble motors of the attached SDL game controllers. Delivery and the
 * capability count go through the same rescan, which drops unplugged pads and then walks SDL's
 * device list, so no connect events are needed. Pads already open elsewhere are borrowed, while
 * those opened here are kept in one list and closed on unplug or at destruction.
 */
#include "engine/audio/GamepadHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

GamepadHaptics::GamepadHaptics() {
    initialized_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!initialized_) Log::Info(Format("Haptics: no game controller support: {0}", SDL_GetError()));
}

GamepadHaptics::~GamepadHaptics() {
    // Pads are closed before the subsystem reference that they depend on is given back.
    for (SDL_GameController* pad : opened_) SDL_GameControllerClose(pad);
    if (initialized_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<SDL_GameController*> GamepadHaptics::Connected() {
    std::vector<SDL_GameController*> pads;
    if (!initialized_) return pads;
    // Forget the pads of ours that were unplugged.
    opened_.erase(std::remove_if(opened_.begin(), opened_.end(),
                                 [](SDL_GameController* pad) {
                                     if (SDL_GameControllerGetAttached(pad)) return false;
                                     SDL_GameControllerClose(pad);
                                     return true;
                                 }),
                  opened_.end());
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        // SDL finds an instance id only among open controllers, so null means this class must open
        // the pad and later close it.
        if (!pad) {
            pad = SDL_GameControllerOpen(i);
            if (!pad) continue;
            opened_.push_back(pad);
        }
        pads.push_back(pad);
    }
    return pads;
}

int GamepadHaptics::RumbleCapableCount() {
    int count = 0;
    for (SDL_GameController* pad : Connected()) {
        if (SDL_GameControllerHasRumble(pad)) ++count;
    }
    return count;
}

bool GamepadHaptics::Deliver(int durationMs, float strength) {
    // Needs a strength in 0..1, as `Pulse` ensures, to fit 16 bits: 0.5 gives 32767.5, rounded to
    // 32768.
    const auto level = static_cast<Uint16>(std::lround(strength * 0xFFFF));
    bool felt = false;
    for (SDL_GameController* pad : Connected()) {
        if (SDL_GameControllerRumble(pad, level, level, static_cast<Uint32>(durationMs)) == 0) felt = true;
    }
    return felt;
}

}  // namespace engine

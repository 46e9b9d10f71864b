/*
 * Sends haptic pulses from a list of patterns, subject to a stored on/off switch. The switch is
 * not cached: both the static accessors and `Haptic` go to the preference store on each call, so a
 * change takes effect with the next pulse.
 */
#include "game/audio/VibrationManager.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/core/PreferenceService.h"

namespace quill {

namespace {
// The stored number is inverted: 0 means on, so a player without the preference gets vibration.
bool VibrateIn(const engine::Preferences& prefs) {
    return prefs.GetInt(VibrationManager::kPrefVibrate, 0) == 0;
}

engine::Preferences& CurrentPrefs() {
    engine::World* world = engine::World::Current();
    assert(world && "the vibration switch lives in a world's preference store");
    return PreferenceService::Of(*world);
}
}  // namespace

bool VibrationManager::vibrate() {
    return VibrateIn(CurrentPrefs());
}

void VibrationManager::SetVibrate(bool on) {
    CurrentPrefs().SetInt(kPrefVibrate, on ? 0 : 1);
}

void VibrationManager::Haptic(int types) {
    // The empty test must come before the clamp, which needs a last index of at least 0. The store
    // is that of this component's own world, while the static accessors use the current world.
    if (patterns_.empty() || !VibrateIn(PreferenceService::Of(GetWorld()))) return;
    const int last = static_cast<int>(patterns_.size()) - 1;
    // With three patterns, 5 selects pattern 2 and -1 selects pattern 0.
    const HapticPattern& pattern = patterns_[static_cast<size_t>(std::clamp(types, 0, last))];
    GetWorld().Service<engine::AudioSystem>().GetHaptics().Pulse(pattern.DurationMs_, pattern.Strength_);
}

}  // namespace quill

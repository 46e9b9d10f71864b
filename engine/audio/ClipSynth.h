#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Makes the game's short sounds and its two music loops at start-up, so the game needs no audio
/// files. Every clip is mono at the synthesizer's rate, deterministic (same samples on every run),
/// and scaled to a peak below 0.9 so that a few overlapping sounds still leave headroom.
/// Each maker returns a clip named with its library name (the names in `Names()`).
class ClipSynth {
public:
    /// `sampleRate` in Hz: 44100, or the open device's rate to spare a conversion.
    explicit ClipSynth(int sampleRate = AudioClip::kDefaultSampleRate);

    int SampleRate() const { return rate_; }

    AudioClip Blip() const;        ///< "blip": a short soft rising beep (generic UI feedback)
    AudioClip Click() const;       ///< "click": a button press
    AudioClip CloseClick() const;  ///< "close": a falling tick for closing a panel
    AudioClip Pop() const;         ///< "pop": a bubble pop (unlocks, things appearing)
    AudioClip Coin() const;        ///< "coin": two-tone rising ping
    AudioClip Chime() const;       ///< "chime": a quick bright arpeggio (upgrade)
    AudioClip Reward() const;      ///< "reward": a longer, fuller arpeggio (reward, star)
    AudioClip Ding() const;        ///< "ding": a single bell (notification)
    AudioClip Whoosh() const;      ///< "whoosh": swept noise (something spawns)
    AudioClip Footstep() const;    ///< "footstep": a soft low tick
    AudioClip Boing() const;       ///< "boing": a springy rising jump sound
    AudioClip Squeak() const;      ///< "squeak": a small monster's squeak
    AudioClip TreeCrack() const;   ///< "crack": a tree breaking, crackle and thud
    AudioClip MachineHum() const;  ///< "hum": a one-second machine hum that loops seamlessly
    AudioClip MenuTune() const;    ///< "music_menu": eight relaxed bars, loops seamlessly
    AudioClip GameTune() const;    ///< "music_game": eight livelier bars with drums, loops seamlessly
    // The sword's loops: each starts and ends in silence, so it repeats without a click, and the
    // attack loops open on their impact, so that a restart on every hit sounds as a chop.
    AudioClip SwordIdle() const;   ///< "sword_idle": a soft swish of the sword swung at rest
    AudioClip SwordLight() const;  ///< "sword_light": a quick slash with a light smack
    AudioClip SwordHeavy() const;  ///< "sword_heavy": a slash ending in a wooden chop

    /// The library names, in the order of the makers above.
    static const std::vector<std::string>& Names();
    /// The clip of a library name; an unknown name is a logged error and an empty clip.
    AudioClip Make(std::string_view name) const;
    /// Every clip, in the order of `Names()`.
    std::vector<AudioClip> All() const;

private:
    int rate_;
};

}  // namespace engine

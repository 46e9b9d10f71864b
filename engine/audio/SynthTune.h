#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthBuffer.h"

namespace engine {

/// A note placed in a tune: bar and beat from 0, length in beats, pitch as a MIDI note number.
struct TuneNote {
    int bar;
    double beat;
    int note;
    double beats;
};

/// Writes a short looping tune in 4/4 onto a looping SynthBuffer: a few instruments, each a fixed
/// voice recipe, placed by bar and beat. The loop is exactly `bars` bars long, so it repeats in time.
class SynthTune {
public:
    SynthTune(int sampleRate, double beatsPerMinute, int bars, uint64_t seed = 7);

    double BeatSeconds() const { return beatSeconds_; }
    /// A soft square-and-triangle lead with a touch of vibrato on long notes.
    void Lead(const TuneNote& n, double loudness = 1.0);
    /// A round triangle bass.
    void Bass(const TuneNote& n, double loudness = 1.0);
    /// A short mallet-like sine pluck, for chord arpeggios.
    void Pluck(const TuneNote& n, double loudness = 1.0);
    void Kick(int bar, double beat, double loudness = 1.0);
    void Hat(int bar, double beat, double loudness = 1.0);
    void Clap(int bar, double beat, double loudness = 1.0);
    AudioClip Finish(std::string name, float peak) const { return buffer_.Finish(std::move(name), peak); }

private:
    double Time(int bar, double beat) const { return (bar * 4 + beat) * beatSeconds_; }

    double beatSeconds_;
    SynthBuffer buffer_;
};

}  // namespace engine

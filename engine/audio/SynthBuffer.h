#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace engine {

/// Oscillator shapes. Square is band-limited (summed odd harmonics) so high notes do not alias;
/// Noise is white noise through a resonant band-pass whose centre is the voice's frequency.
enum class SynthWave { Sine, Triangle, Square, Noise };

/// One voice to mix into a SynthBuffer: an oscillator under an attack / exponential-decay /
/// release envelope. Times in seconds from the buffer start, frequencies in Hz.
struct SynthVoice {
    SynthWave wave = SynthWave::Sine;
    double start = 0.0;
    /// Whole length including the release; the voice is silent afterwards.
    double length = 0.1;
    double frequency = 440.0;
    /// Frequency reached at the end of `length` (exponential glide); 0 keeps `frequency`.
    double frequencyEnd = 0.0;
    double amplitude = 0.5;
    /// Linear rise from silence.
    double attack = 0.004;
    /// Time constant of the exponential fall after the attack; 0 holds the level.
    double decay = 0.0;
    /// Linear fade to silence at the end of `length`, so no voice ends on a click.
    double release = 0.008;
    /// Pitch wobble: rate in Hz and depth in semitones.
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;
    /// Amplitude wobble: rate in Hz and depth as a fraction (0..1) of the level.
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;
    /// Band-pass sharpness for Noise (0.5 broad .. 8 narrow).
    double resonance = 1.0;
};

/// A mono float buffer that voices are mixed into, then scaled to a chosen peak and handed out
/// as a clip. A looping buffer wraps voices that run past its end round to its start, so a tune
/// or a hum loops without a click. Deterministic: noise comes from a fixed seed.
class SynthBuffer {
public:
    /// `seconds` of silence at `sampleRate` Hz; `loop` makes the end wrap to the start.
    SynthBuffer(int sampleRate, double seconds, bool loop, uint64_t seed = 1);
    /// A buffer of exactly `frames` frames.
    SynthBuffer(int sampleRate, size_t frames, bool loop, uint64_t seed = 1);

    int SampleRate() const { return rate_; }
    double Seconds() const;
    void Add(const SynthVoice& voice);
    /// Scales the mix so its peak is `peak` (0..1) and makes the clip. A silent mix stays silent.
    AudioClip Finish(std::string name, float peak) const;

private:
    float Oscillate(SynthWave wave, double phase, double frequency);

    int rate_;
    bool loop_;
    Random noise_;
    std::vector<double> mix_;
};

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
double NoteFrequency(double midiNote);

}  // namespace engine

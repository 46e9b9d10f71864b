/*
 * Turns notes and drum hits, given by bar and beat, into one or two voices each and mixes them
 * straight into the looping buffer. The constructor fixes the beat length first, and every
 * instrument then places its voices through Time with that same value. Loudness scales amplitude
 * only, never the timing or the envelope.
 */
#include "engine/audio/SynthTune.h"

#include <algorithm>
#include <cmath>

namespace engine {

SynthTune::SynthTune(int sampleRate, double beatsPerMinute, int bars, uint64_t seed)
    : beatSeconds_(60.0 / beatsPerMinute),
      // Rounding the beat to whole frames keeps every repeat of the loop on the same grid.
      buffer_(sampleRate,
              static_cast<size_t>(std::llround(60.0 / beatsPerMinute * sampleRate)) * static_cast<size_t>(bars * 4),
              true, seed) {
    // Takes the beat back from whole frames, so notes land on the grid the buffer was sized with.
    // At 130 beats per minute and 44100 Hz a beat is 20353.85 frames, rounded to 20354; unrounded,
    // notes would drift about 5 frames over 8 bars.
    beatSeconds_ = std::llround(beatSeconds_ * sampleRate) / static_cast<double>(sampleRate);
}

void SynthTune::Lead(const TuneNote& n, double loudness) {
    const double seconds = n.beats * beatSeconds_;
    SynthVoice square;
    square.wave = SynthWave::Square;
    square.start = Time(n.bar, n.beat);
    square.length = seconds * 0.92;
    square.frequency = NoteFrequency(n.note);
    square.amplitude = 0.10 * loudness;
    square.attack = 0.01;
    square.decay = 0.35;
    square.release = 0.04;
    if (n.beats >= 1.5) {
        square.vibratoRate = 5.5;
        square.vibratoDepth = 0.12;
    }
    buffer_.Add(square);
    // Copied after the vibrato is set, so both layers wobble together and stay in tune.
    SynthVoice body = square;
    body.wave = SynthWave::Triangle;
    body.amplitude = 0.22 * loudness;
    body.decay = 0.6;
    buffer_.Add(body);
}

void SynthTune::Bass(const TuneNote& n, double loudness) {
    SynthVoice v;
    v.wave = SynthWave::Triangle;
    v.start = Time(n.bar, n.beat);
    v.length = n.beats * beatSeconds_ * 0.9;
    v.frequency = NoteFrequency(n.note);
    v.amplitude = 0.30 * loudness;
    v.attack = 0.006;
    v.decay = 0.5;
    v.release = 0.03;
    buffer_.Add(v);
    SynthVoice sub = v;
    sub.wave = SynthWave::Sine;
    // Twelve semitones down halves the frequency: note 45 at 110 Hz gets a sub at 55 Hz.
    sub.frequency = NoteFrequency(n.note - 12);
    sub.amplitude = 0.18 * loudness;
    buffer_.Add(sub);
}

void SynthTune::Pluck(const TuneNote& n, double loudness) {
    SynthVoice v;
    v.start = Time(n.bar, n.beat);
    // Long notes are cut at 0.6 s, five decay times, where under 1% of the level is left.
    v.length = std::min(n.beats * beatSeconds_, 0.6);
    v.frequency = NoteFrequency(n.note);
    v.amplitude = 0.09 * loudness;
    v.attack = 0.003;
    v.decay = 0.12;
    v.release = 0.02;
    buffer_.Add(v);
    SynthVoice overtone = v;
    overtone.frequency *= 4.0;
    overtone.amplitude *= 0.25;
    overtone.decay = 0.03;
    buffer_.Add(overtone);
}

void SynthTune::Kick(int bar, double beat, double loudness) {
    SynthVoice v;
    v.start = Time(bar, beat);
    v.length = 0.18;
    v.frequency = 130.0;
    // The glide is exponential, so halfway through the hit the pitch is near 76 Hz.
    v.frequencyEnd = 45.0;
    v.amplitude = 0.45 * loudness;
    v.attack = 0.002;
    v.decay = 0.07;
    v.release = 0.02;
    buffer_.Add(v);
}

void SynthTune::Hat(int bar, double beat, double loudness) {
    SynthVoice v;
    v.wave = SynthWave::Noise;
    v.start = Time(bar, beat);
    v.length = 0.045;
    v.frequency = 8000.0;
    v.amplitude = 0.10 * loudness;
    v.attack = 0.001;
    v.decay = 0.012;
    v.release = 0.01;
    v.resonance = 1.5;
    buffer_.Add(v);
}

void SynthTune::Clap(int bar, double beat, double loudness) {
    SynthVoice v;
    v.wave = SynthWave::Noise;
    v.start = Time(bar, beat);
    v.length = 0.14;
    v.frequency = 1600.0;
    v.amplitude = 0.30 * loudness;
    v.attack = 0.002;
    v.decay = 0.045;
    v.release = 0.02;
    v.resonance = 1.2;
    buffer_.Add(v);
}

}  // namespace engine

/*
 * Renders synthesized voices into a mono buffer of doubles and turns their sum into a clip. `Add`
 * runs one voice frame by frame: an oscillator or filtered noise gives the value, the envelope
 * shapes it, and the result is added to what is already there. Sums may pass 1.0 meanwhile, since
 * `Finish` scales the whole buffer to the wanted peak. Noise voices draw from one seeded
 * generator, so the order of `Add` calls matters to their samples.
 */
#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

/// One cycle of a waveform, looked up with linear interpolation: a few times cheaper than sin().
class WaveTable {
public:
    static constexpr int kSize = 4096;
    /// `harmonics` odd sine partials at 1/n (1 = a pure sine), as a band-limited square.
    explicit WaveTable(int harmonics) : values_(kSize + 1) {
        // The extra last entry closes the cycle, so that `At` can read index + 1 for a phase just
        // below 1.
        for (int i = 0; i <= kSize; ++i) {
            const double x = kTwoPi * i / kSize;
            double sum = 0.0;
            for (int h = 0; h < harmonics; ++h) sum += std::sin((2 * h + 1) * x) / (2 * h + 1);
            values_[static_cast<size_t>(i)] = static_cast<float>(sum);
        }
    }

    /// `phase` in cycles, [0, 1).
    double At(double phase) const {
        // Phase 0.3 gives position 1228.8, so the result lies 0.8 of the way from entry 1228 to
        // entry 1229.
        const double position = phase * kSize;
        const int index = static_cast<int>(position);
        const double fraction = position - index;
        const float a = values_[static_cast<size_t>(index)];
        const float b = values_[static_cast<size_t>(index + 1)];
        return a + (b - a) * fraction;
    }

private:
    std::vector<float> values_;
};

constexpr int kMaxSquareHarmonics = 8;

const WaveTable& SquareTable(int harmonics) {
    static const std::vector<WaveTable> tables = [] {
        std::vector<WaveTable> made;
        for (int h = 1; h <= kMaxSquareHarmonics; ++h) made.emplace_back(h);
        return made;
    }();
    // A count of 0, from a very high note, becomes 1 and yields a pure sine.
    return tables[static_cast<size_t>(std::clamp(harmonics, 1, kMaxSquareHarmonics) - 1)];
}

/// Band-pass state-variable filter in the trapezoidal form, stable at any centre frequency.
class BandPass {
public:
    void Tune(double centre, double resonance, double rate) {
        // The tangent grows without bound towards half the sample rate, so the centre is held at
        // 0.49 of the rate.
        const double g = std::tan(kPi * std::min(centre, rate * 0.49) / rate);
        k_ = 1.0 / std::max(resonance, 0.1);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    double Process(double in) {
        const double v3 = in - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // These two states are the filter's memory; `Tune` leaves them alone, so a sweep carries
        // on without a restart.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        // The band output peaks at 1 / `k_`, so this factor keeps the gain at the centre at 1 for
        // any resonance.
        return k_ * v1;
    }

private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

/// The voice's envelope, stepped one frame at a time (a multiply per frame, not an exp).
class EnvelopeStepper {
public:
    // The decay falls to 1/e, about 0.37, after `decay` seconds; a decay of 0 holds the full
    // level.
    EnvelopeStepper(const SynthVoice& v, int rate, long long frames)
        : frames_(frames),
          attack_(std::llround(v.attack * rate)),
          release_(std::llround(v.release * rate)),
          decayStep_(v.decay > 0.0 ? std::exp(-1.0 / (v.decay * rate)) : 1.0) {}

    // Call once per frame in rising order, as each call past the attack advances the decay.
    double Next(long long frame) {
        double level = 1.0;
        if (frame < attack_) {
            level = static_cast<double>(frame) / static_cast<double>(attack_);
        } else {
            level = decay_;
            decay_ *= decayStep_;
        }
        // With 100 frames and a release of 20, frame 90 has 10 left and is halved. Multiplying
        // lets the release overlap an unfinished attack or decay.
        const long long untilEnd = frames_ - frame;
        if (untilEnd < release_) level *= static_cast<double>(untilEnd) / static_cast<double>(release_);
        return level;
    }

private:
    long long frames_;
    long long attack_;
    long long release_;
    double decayStep_;
    double decay_ = 1.0;
};
}  // namespace

// Twelve notes double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

SynthBuffer::SynthBuffer(int sampleRate, double seconds, bool loop, uint64_t seed)
    : SynthBuffer(sampleRate, static_cast<size_t>(std::llround(seconds * sampleRate)), loop, seed) {}

SynthBuffer::SynthBuffer(int sampleRate, size_t frames, bool loop, uint64_t seed)
    : rate_(sampleRate), loop_(loop), noise_(seed), mix_(frames, 0.0) {
    assert(sampleRate > 0);
}

double SynthBuffer::Seconds() const { return static_cast<double>(mix_.size()) / rate_; }

float SynthBuffer::Oscillate(SynthWave wave, double phase, double frequency) {
    switch (wave) {
        case SynthWave::Sine:
            return static_cast<float>(SquareTable(1).At(phase));
        case SynthWave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case SynthWave::Square: {
            // As many odd harmonics as fit below the limit, so high notes do not alias.
            const double limit = std::min(rate_ * 0.45, 12000.0);
            // At 44100 Hz the limit is 12000, so a 1000 Hz note gets (12 + 1) / 2 = 6 partials,
            // the highest at 11000 Hz.
            const int harmonics = static_cast<int>((limit / frequency + 1.0) / 2.0);
            // The series levels off near pi / 4, so 4 / pi brings the plateau to about 1 before
            // the 0.85 scaling.
            return static_cast<float>(SquareTable(harmonics).At(phase) * 4.0 / kPi * 0.85);
        }
        case SynthWave::Noise:
            return noise_.Range(-1.0f, 1.0f);
    }
    return 0.0f;
}

void SynthBuffer::Add(const SynthVoice& voice) {
    const long long first = std::llround(voice.start * rate_);
    const long long count = std::llround(voice.length * rate_);
    if (count <= 0) return;
    // A constant factor per frame makes the glide even in pitch: from 200 to 800 Hz it passes 400
    // Hz half way. An end of 0 keeps the pitch.
    const double glide =
        voice.frequencyEnd > 0.0 ? std::pow(voice.frequencyEnd / voice.frequency, 1.0 / static_cast<double>(count)) : 1.0;
    const long long size = static_cast<long long>(mix_.size());
    // Must come before the wrap below, which takes a remainder by `size`.
    if (size == 0) return;
    // A looping buffer wraps a voice that starts or runs past its end round to its start.
    long long frame = loop_ ? ((first % size) + size) % size : first;
    EnvelopeStepper envelope(voice, rate_, count);
    BandPass filter;
    double base = voice.frequency;
    double phase = 0.0;
    for (long long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        double f = base;
        if (voice.vibratoDepth > 0.0) {
            // The depth is in semitones: 0.5 swings the pitch by about 3 percent either way,
            // without disturbing the glide in `base`.
            f *= std::exp2(voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * t) / 12.0);
        }
        double value = Oscillate(voice.wave, phase, f);
        if (voice.wave == SynthWave::Noise) {
            // Retuning is the costly part; a sweep is smooth enough retuned every 32 frames.
            if (i % 32 == 0) filter.Tune(f, voice.resonance, rate_);
            value = filter.Process(value);
        }
        double level = envelope.Next(i);
        if (voice.tremoloDepth > 0.0) {
            // Swings between 1 and 1 - depth, starting at 1: a depth of 0.4 dips to 0.6.
            level *= 1.0 - voice.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * voice.tremoloRate * t));
        }
        if (frame >= size) {
            if (!loop_) break;
            frame = 0;
        }
        // A one-shot voice may start before the buffer; its early frames are computed but not
        // stored, so phase, envelope and filter are right at frame 0.
        if (frame >= 0) mix_[static_cast<size_t>(frame)] += value * voice.amplitude * level;
        ++frame;
        // Adding up the phase, rather than deriving it from `t`, keeps the wave continuous while
        // the pitch moves.
        phase += f / rate_;
        if (phase >= 1.0) phase -= std::floor(phase);
        base *= glide;
    }
}

AudioClip SynthBuffer::Finish(std::string name, float peak) const {
    double largest = 0.0;
    for (const double s : mix_) largest = std::max(largest, std::fabs(s));
    // A silent buffer has no peak to divide by and stays silent. Otherwise a largest value of 2.5
    // and a peak of 0.8 give a gain of 0.32.
    const double gain = largest > 0.0 ? peak / largest : 0.0;
    std::vector<float> samples(mix_.size());
    for (size_t i = 0; i < mix_.size(); ++i) samples[i] = static_cast<float>(mix_[i] * gain);
    return AudioClip(std::move(name), rate_, 1, std::move(samples));
}

}  // namespace engine

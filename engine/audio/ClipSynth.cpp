/*
 * Builds the sound effects and two music tunes from numbers instead of recordings. An effect adds
 * layered voices to a SynthBuffer of fixed length, while a tune places notes by bar and beat on a
 * SynthTune; both end in Finish, which yields the named clip. The table kMakers ties names to
 * maker methods: Names lists it, Make searches it and All runs through it. The makers are const
 * and the object holds no state they change. Times are in seconds within effects and in beats
 * within tunes.
 */
#include "engine/audio/ClipSynth.h"

#include <cassert>

#include "engine/audio/SynthBuffer.h"
#include "engine/audio/SynthTune.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {
// Eight numbers follow the wave, so their order matters: start, length, frequency, end frequency,
// amplitude, attack, decay, release. Vibrato, tremolo and resonance keep their defaults unless the
// caller sets them on the result.
SynthVoice Voice(SynthWave wave, double start, double length, double frequency, double frequencyEnd,
                 double amplitude, double attack, double decay, double release) {
    SynthVoice v;
    v.wave = wave;
    v.start = start;
    v.length = length;
    v.frequency = frequency;
    v.frequencyEnd = frequencyEnd;
    v.amplitude = amplitude;
    v.attack = attack;
    v.decay = decay;
    v.release = release;
    return v;
}

/// A struck bell: the fundamental plus two inharmonic partials that die away faster.
void AddBell(SynthBuffer& buffer, double start, double frequency, double amplitude, double decay, double length) {
    buffer.Add(Voice(SynthWave::Sine, start, length, frequency, 0, amplitude, 0.002, decay, 0.05));
    // The partials scale with the fundamental. For Ding, with amplitude 0.5, decay 0.3 and length
    // 0.8, this one gets 0.11, 0.09 and 0.48, and the next gets 0.04, 0.045 and 0.32.
    buffer.Add(Voice(SynthWave::Sine, start, length * 0.6, frequency * 2.76, 0, amplitude * 0.22, 0.001,
                     decay * 0.3, 0.03));
    buffer.Add(Voice(SynthWave::Sine, start, length * 0.4, frequency * 5.40, 0, amplitude * 0.08, 0.001,
                     decay * 0.15, 0.02));
}

// The centre and its end value travel in the frequency fields of the voice; resonance is the one
// field that Voice does not take.
SynthVoice Noise(double start, double length, double centre, double centreEnd, double amplitude, double attack,
                 double decay, double release, double resonance) {
    SynthVoice v = Voice(SynthWave::Noise, start, length, centre, centreEnd, amplitude, attack, decay, release);
    v.resonance = resonance;
    return v;
}

/// A chord as MIDI notes, for the arpeggios.
struct Chord {
    // The order counts: ArpeggiateBar plays the notes by index, so they are listed from low to
    // high.
    int notes[3];
};

void ArpeggiateBar(SynthTune& tune, int bar, const Chord& chord, double loudness) {
    // Up and down the chord twice a bar: {60, 64, 67} gives 60 64 67 64 60 64 67 64, one note each
    // half beat.
    static const int kOrder[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int step = 0; step < 8; ++step) {
        // Steps between the beats are softer: a loudness of 0.8 drops to 0.56 there.
        tune.Pluck({bar, step * 0.5, chord.notes[kOrder[step]], 0.5}, step % 2 == 0 ? loudness : loudness * 0.7);
    }
}
}  // namespace

// The rate is handed to each buffer and tune made here, and must be at least 8000.
ClipSynth::ClipSynth(int sampleRate) : rate_(sampleRate) { assert(sampleRate >= 8000); }

AudioClip ClipSynth::Blip() const {
    SynthBuffer b(rate_, 0.09, false);
    // Both layers glide up by the same ratio, 1.5, so the sine stays an octave below the triangle
    // throughout. They end at 0.08, inside the 0.09 buffer.
    b.Add(Voice(SynthWave::Triangle, 0, 0.08, 880, 1320, 0.6, 0.003, 0.05, 0.015));
    b.Add(Voice(SynthWave::Sine, 0, 0.08, 440, 660, 0.3, 0.003, 0.04, 0.015));
    return b.Finish("blip", 0.5f);
}

AudioClip ClipSynth::Click() const {
    SynthBuffer b(rate_, 0.04, false, 11);
    b.Add(Noise(0, 0.012, 3000, 0, 1.0, 0.0005, 0.003, 0.004, 2.0));
    b.Add(Voice(SynthWave::Sine, 0, 0.035, 1800, 1500, 0.6, 0.001, 0.008, 0.01));
    return b.Finish("click", 0.55f);
}

AudioClip ClipSynth::CloseClick() const {
    SynthBuffer b(rate_, 0.09, false, 12);
    b.Add(Noise(0, 0.01, 2500, 0, 0.8, 0.0005, 0.003, 0.004, 2.0));
    b.Add(Voice(SynthWave::Sine, 0, 0.05, 1400, 700, 0.6, 0.001, 0.015, 0.01));
    // A second, lower tone enters at 0.035 while the first still runs to 0.05, and ends at 0.085,
    // just within the buffer.
    b.Add(Voice(SynthWave::Sine, 0.035, 0.05, 900, 600, 0.4, 0.001, 0.012, 0.01));
    return b.Finish("close", 0.5f);
}

AudioClip ClipSynth::Pop() const {
    SynthBuffer b(rate_, 0.1, false);
    b.Add(Voice(SynthWave::Sine, 0, 0.08, 350, 1100, 0.7, 0.002, 0.03, 0.015));
    // Same glide as the sine, but 0.02 shorter and quieter, so the sine alone is left at the end.
    b.Add(Voice(SynthWave::Triangle, 0, 0.06, 350, 1100, 0.2, 0.002, 0.02, 0.015));
    return b.Finish("pop", 0.6f);
}

AudioClip ClipSynth::Coin() const {
    SynthBuffer b(rate_, 0.55, false);
    const double first = NoteFrequency(83);   // B5
    const double second = NoteFrequency(88);  // E6
    b.Add(Voice(SynthWave::Sine, 0, 0.08, first, 0, 0.5, 0.002, 0, 0.01));
    b.Add(Voice(SynthWave::Square, 0, 0.08, first, 0, 0.1, 0.002, 0, 0.01));
    // The second note starts 0.005 before the first one ends at 0.08, which leaves no gap between
    // them. It lasts until 0.525 of the 0.55 buffer.
    b.Add(Voice(SynthWave::Sine, 0.075, 0.45, second, 0, 0.5, 0.002, 0.15, 0.05));
    b.Add(Voice(SynthWave::Square, 0.075, 0.3, second, 0, 0.08, 0.002, 0.08, 0.05));
    return b.Finish("coin", 0.6f);
}

AudioClip ClipSynth::Chime() const {
    SynthBuffer b(rate_, 0.85, false);
    const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    // Each bell starts 0.06 later and is shortened by as much, so the fundamentals all end at
    // 0.85, the buffer length: the last starts at 0.18 and runs 0.67.
    for (int i = 0; i < 4; ++i) AddBell(b, i * 0.06, NoteFrequency(notes[i]), 0.4, 0.22, 0.85 - i * 0.06);
    return b.Finish("chime", 0.6f);
}

AudioClip ClipSynth::Reward() const {
    SynthBuffer b(rate_, 1.3, false);
    const int notes[] = {79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7
    // The run starts its last bell at 4 x 0.075 = 0.3, so the chord at 0.4 follows as the next
    // event while the run still rings.
    for (int i = 0; i < 5; ++i) AddBell(b, i * 0.075, NoteFrequency(notes[i]), 0.35, 0.18, 0.5);
    const int chord[] = {84, 88, 91};
    // Start 0.4 plus length 0.9 is exactly the 1.3 of the buffer; a longer chord needs a longer
    // buffer.
    for (const int note : chord) AddBell(b, 0.4, NoteFrequency(note), 0.3, 0.45, 0.9);
    return b.Finish("reward", 0.65f);
}

AudioClip ClipSynth::Ding() const {
    SynthBuffer b(rate_, 0.8, false);
    AddBell(b, 0, NoteFrequency(88), 0.5, 0.3, 0.8);  // E6
    // Note 76 is an octave below the bell's 88 and lasts the whole clip, giving the bell some
    // body.
    b.Add(Voice(SynthWave::Sine, 0, 0.8, NoteFrequency(76), 0, 0.15, 0.002, 0.25, 0.05));
    return b.Finish("ding", 0.55f);
}

AudioClip ClipSynth::Whoosh() const {
    SynthBuffer b(rate_, 0.42, false, 21);
    // The attack takes 0.18 of the 0.4 length, so the sound swells instead of striking, while the
    // band sweeps upward.
    SynthVoice high = Noise(0, 0.4, 500, 3500, 1.0, 0.18, 0.12, 0.08, 2.5);
    b.Add(high);
    b.Add(Noise(0, 0.4, 300, 1500, 0.5, 0.15, 0.15, 0.08, 1.0));
    return b.Finish("whoosh", 0.5f);
}

AudioClip ClipSynth::Footstep() const {
    SynthBuffer b(rate_, 0.07, false, 31);
    b.Add(Noise(0, 0.05, 900, 600, 1.0, 0.002, 0.012, 0.01, 1.0));
    // A low falling tone under the noise gives the step its weight; it outlasts the noise by 0.01.
    b.Add(Voice(SynthWave::Sine, 0, 0.06, 140, 90, 0.7, 0.002, 0.02, 0.015));
    return b.Finish("footstep", 0.4f);
}

AudioClip ClipSynth::Boing() const {
    SynthBuffer b(rate_, 0.3, false);
    SynthVoice spring = Voice(SynthWave::Sine, 0, 0.28, 160, 520, 0.7, 0.004, 0.15, 0.05);
    spring.vibratoRate = 18;
    spring.vibratoDepth = 1.0;
    b.Add(spring);
    // Copied after the vibrato is set, so both layers wobble alike. Doubling both ends of the
    // glide gives 320 to 1040, an octave above the spring all the way.
    SynthVoice body = spring;
    body.wave = SynthWave::Triangle;
    body.frequency *= 2;
    body.frequencyEnd *= 2;
    body.amplitude = 0.2;
    b.Add(body);
    return b.Finish("boing", 0.55f);
}

AudioClip ClipSynth::Squeak() const {
    SynthBuffer b(rate_, 0.18, false);
    SynthVoice up = Voice(SynthWave::Triangle, 0, 0.09, 950, 1500, 0.6, 0.006, 0, 0.02);
    up.vibratoRate = 30;
    up.vibratoDepth = 0.6;
    b.Add(up);
    // The copy keeps the wave, length, amplitude and vibrato of the first half. It starts at 1500,
    // the pitch where the first half ends, and overlaps it from 0.075 to 0.09.
    SynthVoice down = up;
    down.start = 0.075;
    down.frequency = 1500;
    down.frequencyEnd = 1100;
    down.attack = 0.015;
    down.decay = 0.05;
    down.release = 0.03;
    b.Add(down);
    return b.Finish("squeak", 0.45f);
}

AudioClip ClipSynth::TreeCrack() const {
    SynthBuffer b(rate_, 0.5, false, 41);
    // Each pair is a start time and a noise centre. The uneven gaps and centres keep the crackles
    // from sounding like a regular rattle.
    const double crackles[][2] = {{0.0, 2400}, {0.03, 3200}, {0.07, 1800}, {0.12, 2800}, {0.16, 1500}};
    for (const auto& c : crackles) b.Add(Noise(c[0], 0.04, c[1], 0, 0.8, 0.0008, 0.01, 0.01, 3.0));
    // The low thud enters at 0.18, while the last crackle still runs until 0.2, and ends at 0.48
    // of 0.5.
    b.Add(Voice(SynthWave::Sine, 0.18, 0.3, 110, 50, 0.9, 0.003, 0.1, 0.05));
    b.Add(Noise(0.18, 0.25, 400, 200, 0.6, 0.003, 0.08, 0.05, 1.0));
    return b.Finish("crack", 0.65f);
}

AudioClip ClipSynth::MachineHum() const {
    // Whole-number frequencies and wobble rates over exactly one second: every partial ends on
    // the phase it started with, so the loop point is seamless.
    SynthBuffer b(rate_, 1.0, true, 51);
    // Attack and release are zero because a fade at either end would be heard as a dip on each
    // pass of the loop.
    auto steady = [](SynthWave wave, double frequency, double amplitude) {
        return Voice(wave, 0, 1.0, frequency, 0, amplitude, 0, 0, 0);
    };
    b.Add(steady(SynthWave::Sine, 60, 0.5));
    SynthVoice second = steady(SynthWave::Sine, 120, 0.35);
    second.tremoloRate = 4;
    second.tremoloDepth = 0.3;
    b.Add(second);
    b.Add(steady(SynthWave::Triangle, 180, 0.12));
    // 361 is whole, as the loop requires; 361.5 would end half a cycle off and click. Tremolo
    // rates are bound by the same rule.
    SynthVoice whine = steady(SynthWave::Sine, 361, 0.06);
    whine.tremoloRate = 2;
    whine.tremoloDepth = 0.5;
    b.Add(whine);
    return b.Finish("hum", 0.5f);
}

AudioClip ClipSynth::MenuTune() const {
    // C major, I-vi-IV-V twice, relaxed: melody, walking bass and a soft arpeggio.
    SynthTune tune(rate_, 105, 8);
    // Each entry is bar, beat, MIDI note and length in beats, with bars and beats counted from 0.
    // {0, 3.5, 83, 0.5} fills the last half beat of the first bar.
    static const TuneNote kMelody[] = {
        {0, 0, 76, 1},   {0, 1, 79, 1},   {0, 2, 84, 1.5}, {0, 3.5, 83, 0.5}, {1, 0, 81, 1}, {1, 1, 76, 1},
        {1, 2, 72, 2},   {2, 0, 77, 1},   {2, 1, 81, 1},   {2, 2, 84, 1},     {2, 3, 81, 1}, {3, 0, 79, 1.5},
        {3, 1.5, 77, 0.5}, {3, 2, 76, 1}, {3, 3, 74, 1},   {4, 0, 76, 1},     {4, 1, 79, 1}, {4, 2, 84, 1},
        {4, 3, 88, 1},   {5, 0, 86, 1},   {5, 1, 84, 1},   {5, 2, 81, 2},     {6, 0, 77, 1}, {6, 1, 81, 1},
        {6, 2, 79, 1},   {6, 3, 83, 1},   {7, 0, 84, 3},
    };
    static const Chord kChords[8] = {{{60, 64, 67}}, {{57, 60, 64}}, {{53, 57, 60}}, {{55, 59, 62}},
                                     {{60, 64, 67}}, {{57, 60, 64}}, {{53, 57, 60}}, {{55, 59, 62}}};
    // One bass root per bar, an octave below the first note of that bar's chord: 60 gives 48, 57
    // gives 45. Change the two tables together.
    static const int kRoots[8] = {48, 45, 41, 43, 48, 45, 41, 43};
    for (const TuneNote& n : kMelody) tune.Lead(n);
    for (int bar = 0; bar < 8; ++bar) {
        const int root = kRoots[bar];
        // In the first bar, with root 48, the bass plays 48, 60, 55 and 60 at beats 0, 1.5, 2 and
        // 3.5, the two octave notes softer.
        tune.Bass({bar, 0, root, 1});
        tune.Bass({bar, 1.5, root + 12, 0.5}, 0.6);
        tune.Bass({bar, 2, root + 7, 1});
        tune.Bass({bar, 3.5, root + 12, 0.5}, 0.6);
        ArpeggiateBar(tune, bar, kChords[bar], 0.8);
    }
    return tune.Finish("music_menu", 0.8f);
}

AudioClip ClipSynth::GameTune() const {
    // G major, I-V-vi-IV twice, with drums and a pumping bass; ends on D to lead back to the top.
    SynthTune tune(rate_, 126, 8);
    static const TuneNote kMelody[] = {
        {0, 0, 71, 0.5}, {0, 0.5, 74, 0.5}, {0, 1, 79, 1},   {0, 2, 78, 0.5}, {0, 2.5, 79, 0.5}, {0, 3, 81, 1},
        {1, 0, 78, 1},   {1, 1, 74, 1},     {1, 2, 69, 0.5}, {1, 2.5, 74, 0.5}, {1, 3, 78, 1},   {2, 0, 79, 0.5},
        {2, 0.5, 78, 0.5}, {2, 1, 76, 1},   {2, 2, 71, 1},   {2, 3, 76, 1},   {3, 0, 72, 0.5},   {3, 0.5, 76, 0.5},
        {3, 1, 79, 1},   {3, 2, 81, 1},     {3, 3, 74, 1},   {4, 0, 79, 0.5}, {4, 0.5, 81, 0.5}, {4, 1, 83, 1},
        {4, 2, 81, 0.5}, {4, 2.5, 79, 0.5}, {4, 3, 74, 1},   {5, 0, 78, 0.5}, {5, 0.5, 79, 0.5}, {5, 1, 81, 1},
        {5, 2, 78, 1},   {5, 3, 74, 1},     {6, 0, 76, 0.5}, {6, 0.5, 78, 0.5}, {6, 1, 79, 1},   {6, 2, 83, 1},
        {6, 3, 79, 1},   {7, 0, 76, 1},     {7, 1, 72, 1},   {7, 2, 74, 2},
    };
    static const Chord kChords[8] = {{{67, 71, 74}}, {{66, 69, 74}}, {{64, 67, 71}}, {{64, 67, 72}},
                                     {{67, 71, 74}}, {{66, 69, 74}}, {{64, 67, 71}}, {{64, 67, 72}}};
    // The roots cannot be read off the chords here, since some are inverted: the second bar's
    // chord starts on 66 (F sharp) while its root is 50 (D).
    static const int kRoots[8] = {43, 50, 52, 48, 43, 50, 52, 48};
    for (const TuneNote& n : kMelody) tune.Lead(n);
    for (int bar = 0; bar < 8; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const double beat = step * 0.5;
            const bool onBeat = step % 2 == 0;
            // The bass jumps an octave between beats: the first bar alternates 43 at full loudness
            // with 55 at 0.55. The hat is accented the other way round, louder off the beat.
            tune.Bass({bar, beat, kRoots[bar] + (onBeat ? 0 : 12), 0.5}, onBeat ? 1.0 : 0.55);
            tune.Hat(bar, beat, onBeat ? 0.6 : 1.0);
        }
        // Kick on beats 0 and 2 and clap on 1 and 3, so one drum marks each beat of the bar.
        tune.Kick(bar, 0);
        tune.Kick(bar, 2);
        tune.Clap(bar, 1);
        tune.Clap(bar, 3);
        ArpeggiateBar(tune, bar, kChords[bar], 0.6);
    }
    return tune.Finish("music_game", 0.8f);
}

AudioClip ClipSynth::SwordIdle() const {
    SynthBuffer b(rate_, 0.6, false, 61);
    // A slow rise of 0.22 and fall of 0.25 fill most of the 0.55 length, so there is no strike.
    // The second, higher band starts later and ends sooner, inside this one.
    b.Add(Noise(0.02, 0.55, 350, 1400, 0.8, 0.22, 0, 0.25, 1.5));
    b.Add(Noise(0.05, 0.45, 900, 2200, 0.3, 0.18, 0, 0.2, 3.0));
    return b.Finish("sword_idle", 0.35f);
}

AudioClip ClipSynth::SwordLight() const {
    SynthBuffer b(rate_, 0.3, false, 62);
    b.Add(Noise(0, 0.05, 2600, 1800, 1.0, 0.002, 0.012, 0.01, 3.0));
    b.Add(Voice(SynthWave::Sine, 0, 0.08, 900, 520, 0.6, 0.002, 0.025, 0.02));
    // The swish starts at 0.04, under the tail of the hit, and rises in pitch while the hit falls.
    b.Add(Noise(0.04, 0.24, 700, 2800, 0.5, 0.08, 0, 0.12, 2.0));
    return b.Finish("sword_light", 0.55f);
}

AudioClip ClipSynth::SwordHeavy() const {
    SynthBuffer b(rate_, 0.4, false, 63);
    // The deep falling tone is the longest layer of the hit; the two short noises on top give its
    // edge.
    b.Add(Voice(SynthWave::Sine, 0, 0.2, 170, 65, 0.9, 0.003, 0.07, 0.04));
    b.Add(Noise(0, 0.12, 650, 250, 0.8, 0.002, 0.04, 0.03, 1.2));
    b.Add(Noise(0.005, 0.04, 1900, 0, 0.5, 0.001, 0.01, 0.01, 3.0));
    // The swing follows at 0.08, later than in SwordLight, and ends at 0.38 of the 0.4 buffer.
    b.Add(Noise(0.08, 0.3, 450, 1800, 0.4, 0.1, 0, 0.14, 1.5));
    return b.Finish("sword_heavy", 0.6f);
}

namespace {
using Maker = AudioClip (ClipSynth::*)() const;
struct NamedMaker {
    const char* name;
    Maker make;
};
// One row makes a clip known to Names, Make and All, and through Names to the library of
// AudioSystem. Each name matches the one its maker passes to Finish; keep the two equal, since the
// library files added clips under the clip's own name and synthesized ones under this one.
const NamedMaker kMakers[] = {
    {"blip", &ClipSynth::Blip},           {"click", &ClipSynth::Click},      {"close", &ClipSynth::CloseClick},
    {"pop", &ClipSynth::Pop},             {"coin", &ClipSynth::Coin},        {"chime", &ClipSynth::Chime},
    {"reward", &ClipSynth::Reward},       {"ding", &ClipSynth::Ding},        {"whoosh", &ClipSynth::Whoosh},
    {"footstep", &ClipSynth::Footstep},   {"boing", &ClipSynth::Boing},      {"squeak", &ClipSynth::Squeak},
    {"crack", &ClipSynth::TreeCrack},     {"hum", &ClipSynth::MachineHum},   {"music_menu", &ClipSynth::MenuTune},
    {"music_game", &ClipSynth::GameTune}, {"sword_idle", &ClipSynth::SwordIdle},
    {"sword_light", &ClipSynth::SwordLight}, {"sword_heavy", &ClipSynth::SwordHeavy},
};
}  // namespace

const std::vector<std::string>& ClipSynth::Names() {
    // Built on the first call and then shared. The language makes this initialization thread-safe,
    // which matters because the worker of SynthesizeAll and the main thread may both ask for the
    // names.
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const NamedMaker& m : kMakers) names.emplace_back(m.name);
        return names;
    }();
    return kNames;
}

AudioClip ClipSynth::Make(std::string_view name) const {
    for (const NamedMaker& m : kMakers) {
        // The string_view comparison is by content, so the name must match exactly, including
        // case.
        if (name == m.name) return (this->*m.make)();
    }
    Log::Error(Format("Audio: no synthesized clip named '{0}'", name));
    // An unknown name still gives a clip, with that name but no samples. AudioSystem checks Names
    // first and so does not come here for a missing clip.
    return AudioClip(std::string(name), rate_, 1, {});
}

std::vector<AudioClip> ClipSynth::All() const {
    std::vector<AudioClip> clips;
    // Each call synthesizes everything anew, tunes included, in the order of the table.
    for (const std::string& name : Names()) clips.push_back(Make(name));
    return clips;
}

}  // namespace engine

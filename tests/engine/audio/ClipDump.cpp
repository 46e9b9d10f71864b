// Writes every synthesized clip to a WAV file, for listening to them and for measuring them with
// sound tools. Usage: audio_clip_dump FOLDER [SAMPLE_RATE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/ClipSynth.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SAMPLE_RATE]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int rate = argc > 2 ? std::atoi(argv[2]) : engine::AudioClip::kDefaultSampleRate;
    const engine::ClipSynth synth(rate);
    int failures = 0;
    for (const std::string& name : engine::ClipSynth::Names()) {
        const auto begin = std::chrono::steady_clock::now();
        const engine::AudioClip clip = synth.Make(name);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        if (!clip.SaveWav(folder + "/" + name + ".wav")) ++failures;
        std::printf("%-12s %7.3f s  peak %.3f  rms %.3f  made in %6.1f ms\n", name.c_str(), clip.Duration(),
                    clip.Peak(), clip.Rms(), ms);
    }
    return failures == 0 ? 0 : 1;
}

/*
 * Loads, measures and writes sound samples held as floats behind a shared pointer. LoadWav has SDL
 * decode the file, converts the bytes to floats and hands them to the constructor; SaveWav goes
 * the other way, to 16-bit integers. A clip without samples holds no data block and the accessors
 * answer for it with defaults, so Duration, Peak and Rms go through them and need no null check.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace engine {

namespace {
const std::vector<float> kNoSamples;

std::string StemOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string stem = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = stem.find_last_of('.');
    // A dot in first place is kept, so `.wav` stays whole, while `sfx/hit.low.wav` gives
    // `hit.low`.
    if (dot != std::string::npos && dot > 0) stem.resize(dot);
    return stem;
}

/// Converts SDL's decoded buffer to interleaved floats of at most two channels, same rate.
bool ConvertToFloat(const SDL_AudioSpec& wav, const Uint8* bytes, Uint32 length, int outChannels,
                    std::vector<float>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(outChannels), wav.freq) < 0) {
        return false;
    }
    // SDL converts in place, so the buffer needs room for len_mult times the input. 1000 bytes of
    // 16-bit mono, for example, become 500 floats, or 2000 bytes.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), bytes, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    // Without a conversion the bytes are already floats in the wanted layout, and the input length
    // holds.
    const int outBytes = cvt.needed ? cvt.len_cvt : cvt.len;
    out.resize(static_cast<size_t>(outBytes) / sizeof(float));
    std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
    return true;
}

// Writes the low byte first whatever the host's byte order, as WAV requires: 0x1234 goes out as 34
// 12.
void PutU16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void PutU32(std::ofstream& out, uint32_t v) {
    PutU16(out, static_cast<uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)) {
    assert(sampleRate > 0);
    assert(channels == 1 || channels == 2);
    assert(samples.size() % static_cast<size_t>(channels) == 0);
    // Returns before a data block is made, so the given rate and channels are dropped: an empty
    // clip made as 22050 Hz stereo reports 44100 Hz and 1 channel.
    if (samples.empty()) return;
    auto data = std::make_shared<Data>();
    data->sampleRate = sampleRate;
    data->channels = channels;
    data->samples = std::move(samples);
    data_ = std::move(data);
}

AudioClip AudioClip::LoadWav(const std::string& path, std::string name) {
    if (name.empty()) name = StemOf(path);
    SDL_AudioSpec wav;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &bytes, &length)) {
        Log::Error(Format("Audio: cannot load WAV file '{0}': {1}", path, SDL_GetError()));
        return AudioClip(std::move(name), kDefaultSampleRate, 1, {});
    }
    const int channels = wav.channels == 1 ? 1 : 2;
    std::vector<float> samples;
    const bool converted = ConvertToFloat(wav, bytes, length, channels, samples);
    SDL_FreeWAV(bytes);
    if (!converted) {
        Log::Error(Format("Audio: cannot convert WAV file '{0}': {1}", path, SDL_GetError()));
        return AudioClip(std::move(name), kDefaultSampleRate, 1, {});
    }
    // Drops a trailing partial frame, as the constructor asserts whole ones: 7 stereo samples
    // become 6.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return AudioClip(std::move(name), wav.freq, channels, std::move(samples));
}

bool AudioClip::SaveWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error(Format("Audio: cannot write WAV file '{0}'", path));
        return false;
    }
    const uint16_t channels = static_cast<uint16_t>(Channels());
    const uint32_t rate = static_cast<uint32_t>(SampleRate());
    const uint32_t dataBytes = static_cast<uint32_t>(Samples().size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to its own end: 4 for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);  // integer PCM
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (const float s : Samples()) {
        // Without the clamp a sample of 1.2 would scale to 39320, beyond 16 bits, and wrap to a
        // negative value.
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    if (!out) {
        Log::Error(Format("Audio: writing WAV file '{0}' failed", path));
        return false;
    }
    return true;
}

AudioClip AudioClip::Renamed(std::string name) const {
    AudioClip copy = *this;
    copy.name_ = std::move(name);
    return copy;
}

int AudioClip::SampleRate() const { return data_ ? data_->sampleRate : kDefaultSampleRate; }
int AudioClip::Channels() const { return data_ ? data_->channels : 1; }

size_t AudioClip::FrameCount() const {
    return data_ ? data_->samples.size() / static_cast<size_t>(data_->channels) : 0;
}

double AudioClip::Duration() const {
    return static_cast<double>(FrameCount()) / static_cast<double>(SampleRate());
}

const std::vector<float>& AudioClip::Samples() const { return data_ ? data_->samples : kNoSamples; }

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (const float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

float AudioClip::Rms() const {
    const std::vector<float>& samples = Samples();
    if (samples.empty()) return 0.0f;
    // Summed in double, since a long clip's float total would swallow small squares. Samples 0.6
    // and -0.8 sum to 1.0, their mean is 0.5 and the result about 0.707.
    double sum = 0.0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace engine

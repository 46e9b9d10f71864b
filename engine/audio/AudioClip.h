#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A named piece of sound: interleaved float samples in [-1, 1], mono or stereo, at its own
/// sample rate (devices convert on first play). The samples are shared and immutable, so a clip
/// copies cheaply and a component may hold one by value. An empty clip is valid and plays nothing.
class AudioClip {
public:
    /// The rate the synthesizer uses and devices ask for, in frames per second.
    static constexpr int kDefaultSampleRate = 44100;

    AudioClip() = default;
    /// `samples` are interleaved frames of `channels` (1 or 2) values at `sampleRate` Hz.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    /// Reads a WAV file (any format SDL reads; more than two channels are mixed to stereo).
    /// A missing or broken file is a logged error naming the file and an empty clip, never a crash.
    /// `name` defaults to the file name without folder and extension.
    static AudioClip LoadWav(const std::string& path, std::string name = {});
    /// Writes 16-bit PCM WAV; false (and a logged error naming the file) when it cannot.
    bool SaveWav(const std::string& path) const;

    const std::string& Name() const { return name_; }
    /// The same sound under another name (the samples stay shared).
    AudioClip Renamed(std::string name) const;
    bool IsEmpty() const { return FrameCount() == 0; }
    int SampleRate() const;
    int Channels() const;
    size_t FrameCount() const;
    /// Length in seconds.
    double Duration() const;
    /// Interleaved samples; empty for an empty clip.
    const std::vector<float>& Samples() const;
    /// Largest absolute sample value.
    float Peak() const;
    /// Root mean square over all samples: a rough loudness.
    float Rms() const;

    /// Identity of the shared samples, so a device can cache its converted copy and notice when
    /// the last clip holding them is gone. Empty for an empty clip.
    std::weak_ptr<const void> DataHandle() const { return data_; }

private:
    struct Data {
        int sampleRate = kDefaultSampleRate;
        int channels = 1;
        std::vector<float> samples;
    };

    std::string name_;
    std::shared_ptr<const Data> data_;
};

}  // namespace engine

/*
 * Exercises loading, saving and sharing of sound clips through real WAV files. Each file test
 * works in a scratch folder that the fixture makes before it and deletes after it, and builds its
 * paths with PathOf. Files come either from WriteWav, which lays out the bytes by hand, or from a
 * clip's own SaveWav, and are read back with LoadWav. Failing loads and saves are judged by the
 * returned value together with the captured log. The last test needs no disk and checks clips as
 * plain values.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// A scratch folder removed with the fixture.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quill-audio-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and dir_ may
        // copy the pattern only after the call. A fatal failure here keeps the test body from
        // running without a folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string PathOf(const std::string& file) const { return (dir_ / file).string(); }

    std::filesystem::path dir_;
};

// Writes the low bytes of value, lowest first, the order WAV files use. For 22050 (0x5622) and 4
// bytes it puts out 22 56 00 00 in hex.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

/// A minimal PCM WAV writer of its own, so the loader is not checked against our saver alone.
void WriteWav(const std::string& path, int rate, int channels, int bits, const std::vector<int>& samples) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t bytesPerSample = static_cast<uint32_t>(bits / 8);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * bytesPerSample;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36, plus the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
    Put(out, static_cast<uint32_t>(rate * channels) * bytesPerSample, 4);
    Put(out, static_cast<uint32_t>(channels) * bytesPerSample, 2);
    Put(out, static_cast<uint32_t>(bits), 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    // The cast wraps negative samples modulo 2^32, so their low bytes are the two's complement
    // form: -16384 becomes 0xFFFFC000 and is written as 00 C0.
    for (const int s : samples) Put(out, static_cast<uint32_t>(s), static_cast<int>(bytesPerSample));
}

TEST_F(AudioClipTest, LoadsPcmWavFiles) {
    struct Case {
        const char* file;
        int rate;
        int channels;
        int bits;
        std::vector<int> raw;
        std::vector<float> expected;
    };
    // 16-bit samples are signed, while 8-bit WAV samples are unsigned around 128, so 192 stands
    // for (192 - 128) / 128 = 0.5. Stereo values alternate left and right, which makes the six
    // numbers three frames.
    const Case cases[] = {
        {"stereo16.wav", 22050, 2, 16, {0, 16384, -16384, 32767, -32768, 0}, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.0f}},
        {"mono8.wav", 8000, 1, 8, {128, 192, 64, 255}, {0.0f, 0.5f, -0.5f, 0.99f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteWav(PathOf(c.file), c.rate, c.channels, c.bits, c.raw);
        const AudioClip clip = AudioClip::LoadWav(PathOf(c.file));
        // Without a name argument the clip is called after its file, with the folder and the four
        // characters of ".wav" removed.
        EXPECT_EQ(clip.Name(), std::string(c.file).substr(0, std::string(c.file).size() - 4));
        EXPECT_EQ(clip.SampleRate(), c.rate);
        EXPECT_EQ(clip.Channels(), c.channels);
        ASSERT_EQ(clip.Samples().size(), c.expected.size());
        // The tolerance covers full scale on the positive side, where 32767 / 32768 falls just
        // short of 1.
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(clip.Samples()[i], c.expected[i], 0.01f) << i;
    }
}

TEST_F(AudioClipTest, SaveAndLoadRoundTrip) {
    const AudioClip coin = ClipSynth().Coin();
    ASSERT_TRUE(coin.SaveWav(PathOf("coin.wav")));
    const AudioClip loaded = AudioClip::LoadWav(PathOf("coin.wav"), "coin again");
    EXPECT_EQ(loaded.Name(), "coin again");
    EXPECT_EQ(loaded.SampleRate(), coin.SampleRate());
    ASSERT_EQ(loaded.FrameCount(), coin.FrameCount());
    float worst = 0.0f;
    for (size_t i = 0; i < coin.Samples().size(); ++i) {
        worst = std::max(worst, std::fabs(loaded.Samples()[i] - coin.Samples()[i]));
    }
    // A 16-bit step is 1/32768, so the bound allows about two steps of rounding error.
    EXPECT_LT(worst, 1.0f / 16000.0f);
}

TEST_F(AudioClipTest, BadFilesAreLoggedAndGiveEmptyClips) {
    std::ofstream(PathOf("broken.wav"), std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunkjunk";
    std::ofstream(PathOf("text.wav")) << "not a sound at all";
    for (const char* file : {"broken.wav", "text.wav", "missing.wav"}) {
        SCOPED_TRACE(file);
        // A new sink for each file, so the count below belongs to that file alone.
        CapturingLogSink log;
        const AudioClip clip = AudioClip::LoadWav(PathOf(file));
        EXPECT_TRUE(clip.IsEmpty());
        EXPECT_EQ(clip.Duration(), 0.0);
        EXPECT_EQ(log.Count(LogLevel::Error, PathOf(file)), 1);
    }
}

TEST_F(AudioClipTest, UnwritablePathIsLogged) {
    CapturingLogSink log;
    EXPECT_FALSE(ClipSynth().Click().SaveWav(PathOf("no/such/folder/click.wav")));
    EXPECT_EQ(log.Count(LogLevel::Error, "click.wav"), 1);
}

TEST(AudioClipValueTest, CopiesShareSamplesAndRenameKeepsThem) {
    const AudioClip clip("tone", 1000, 2, {0.1f, -0.2f, 0.3f, -0.4f});
    EXPECT_EQ(clip.FrameCount(), 2u);
    // Four samples in two channels are two frames, and at 1000 frames per second they last 0.002
    // s. The peak ignores the sign, so -0.4 supplies it.
    EXPECT_DOUBLE_EQ(clip.Duration(), 0.002);
    EXPECT_FLOAT_EQ(clip.Peak(), 0.4f);
    const AudioClip renamed = clip.Renamed("other");
    EXPECT_EQ(renamed.Name(), "other");
    EXPECT_EQ(&renamed.Samples(), &clip.Samples());
    // Neither handle ordering before the other means that both share one owner, so renaming made
    // no second sample buffer.
    EXPECT_FALSE(renamed.DataHandle().owner_before(clip.DataHandle()) ||
                 clip.DataHandle().owner_before(renamed.DataHandle()));
    EXPECT_TRUE(AudioClip().IsEmpty());
}

}  // namespace
}  // namespace engine

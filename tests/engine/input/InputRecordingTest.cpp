/*
 * Checks that recorded input replays exactly and that incomplete or damaged recordings are refused
 * with a reason. SomeHeader and SomeFrames supply sample data. The round trip goes through
 * InputRecorder, a real file and InputReplay, while the damage tests build bytes in memory with
 * Encode or the format functions. Frames are stored as changes from the one before, so writing
 * them needs the previous frame at hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecordingFormat.h"
#include "engine/input/InputReplay.h"
#include "tests/support/TempPath.h"

using namespace engine;

namespace {

InputRecordingHeader SomeHeader() {
    InputRecordingHeader header;
    header.seed = 0xFEEDFACECAFEull;
    header.width = 540;
    header.height = 960;
    header.contentId = 0x0123456789ABCDEFull;
    // One string, one integer and one float, so that three kinds of preference value make the
    // round trip.
    header.preferences = {
        {"PlayerData", std::string("{\"_Money\":400}")}, {"SoundOneShotMute", -7}, {"Volume", 0.25f}};
    return header;
}

/// Frames that use every part of the format: a changing frame time (a window's), pointer events
/// of every phase, a key pressed and let go within one frame, the stick, focus and a resize.
std::vector<InputFrame> SomeFrames() {
    std::vector<InputFrame> frames;
    // Carried from frame to frame: what is not reassigned between two push_back calls stays the
    // same, as it would for a real window.
    InputFrame f;
    f.dt = 1.0f / 70;
    f.screen = {540, 960};
    frames.push_back(f);
    frames.push_back(f);  // nothing changed
    f.pointers = {{0, PointerEvent::Phase::Down, {270, 800}}, {-3, PointerEvent::Phase::Drag, {1.5f, -2}}};
    f.dt = 0.0213f;
    frames.push_back(f);
    f.pointers = {{0, PointerEvent::Phase::Up, {271.25f, 799}}};
    f.held = 1u << static_cast<int>(Key::W);
    // W is both held and pressed. F12 is pressed but not held, which is how a key that went down
    // and up within one frame looks.
    f.pressed = f.held | 1u << static_cast<int>(Key::F12);
    frames.push_back(f);
    f.pointers.clear();
    f.pressed = 0;
    f.stick = {0.5f, -1};
    f.focused = false;
    // A frame time of zero is valid and must survive as well.
    f.dt = 0;
    frames.push_back(f);
    f.screen = {1280, 720};
    f.focused = true;
    frames.push_back(f);
    return frames;
}

std::string Encode(const InputRecordingHeader& header, const std::vector<InputFrame>& frames,
                   uint64_t digest) {
    std::string bytes;
    InputRecordingFormat::AppendHeader(bytes, header);
    InputFrame previous;
    // The first frame has no predecessor, so it is compared with a default frame of the header's
    // size. With a 540 by 960 header, a first frame of that size is no resize.
    previous.screen = Vec2(static_cast<float>(header.width), static_cast<float>(header.height));
    for (const InputFrame& frame : frames) {
        InputRecordingFormat::AppendFrame(bytes, previous, frame);
        // Without this step the changes would be taken against the starting frame, and the reader
        // would rebuild other frames.
        previous = frame;
    }
    // The end carries the frame count, which lets a reader notice a recording that disagrees with
    // it.
    InputRecordingFormat::AppendEnd(bytes, frames.size(), digest);
    return bytes;
}

}  // namespace

TEST(InputRecording, RoundTripsThroughAFile) {
    const std::filesystem::path file = quill::test::UniqueTempPath("input", ".qrec");
    const InputRecordingHeader header = SomeHeader();
    const std::vector<InputFrame> frames = SomeFrames();
    {
        // The scope destroys the recorder before the file is read back.
        InputRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.Open(file, header, error)) << error;
        Input input;
        for (const InputFrame& frame : frames) {
            // Goes through a real Input, as in a running game, so Record sees the state and not
            // the frame itself.
            frame.ApplyTo(input);
            recorder.Record(input, frame.dt, frame.screen);
        }
        ASSERT_TRUE(recorder.Finish(0xD16E57ull, error)) << error;
    }
    InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.Load(file, error)) << error;
    // Removed before the checks, so a failing ASSERT below leaves no file behind.
    std::filesystem::remove(file);
    EXPECT_EQ(replay.Header(), header);
    EXPECT_EQ(replay.RecordedDigest(), 0xD16E57ull);
    ASSERT_EQ(replay.FrameCount(), frames.size());
    Input input;
    for (size_t i = 0; i < frames.size(); ++i) {
        InputFrame frame;
        ASSERT_TRUE(replay.Next(frame));
        EXPECT_TRUE(frame == frames[i]) << "frame " << i;
        // What the world reads back is what was recorded, the press within one frame included.
        frame.ApplyTo(input);
        // Reads the frame back out of Input, which would show an ApplyTo that loses something even
        // though the decoded frame was right.
        EXPECT_TRUE(InputFrame::Capture(input, frame.dt, frame.screen) == frames[i]) << "frame " << i;
    }
    InputFrame past;
    // Reading past the end fails without an error text, and Done tells that the recording is
    // finished.
    EXPECT_FALSE(replay.Next(past));
    EXPECT_TRUE(replay.Done());
}

TEST(InputRecording, AnUnchangedFrameIsOneByte) {
    InputFrame frame;
    frame.dt = 1.0f / 70;
    std::string bytes;
    // Passing the same frame as its own predecessor means there is no change to write.
    InputRecordingFormat::AppendFrame(bytes, frame, frame);
    EXPECT_EQ(bytes.size(), 1u);
}

TEST(InputRecording, EveryCutOffRecordingIsRefused) {
    const std::string bytes = Encode(SomeHeader(), SomeFrames(), 42);
    // Tries each shorter length from 0 up, so a cut inside the header, a frame or the end must be
    // noticed.
    for (size_t size = 0; size < bytes.size(); ++size) {
        InputReplay replay;
        std::string error;
        EXPECT_FALSE(replay.LoadBytes(bytes.substr(0, size), "cut.qrec", error)) << size;
        // Position 0 means that the message starts with the name given to LoadBytes.
        EXPECT_EQ(error.rfind("cut.qrec: ", 0), 0u) << error;
    }
}

TEST(InputRecording, DamagedRecordingsAreRefusedWithTheReason) {
    const InputRecordingHeader header = SomeHeader();
    const std::string good = Encode(header, SomeFrames(), 42);
    std::string header_only;
    InputRecordingFormat::AppendHeader(header_only, header);

    // Adds a proper end for one frame, so the frame itself is the sole reason to refuse the bytes.
    auto withFrame = [&](const std::string& frame) {
        std::string bytes = header_only + frame;
        InputRecordingFormat::AppendEnd(bytes, 1, 0);
        return bytes;
    };
    InputFrame nan;
    nan.dt = std::numeric_limits<float>::quiet_NaN();
    std::string nanFrame;
    InputRecordingFormat::AppendFrame(nanFrame, InputFrame(), nan);

    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    std::string wrongVersion = good;
    // Byte 8 holds the format version, as the expected message shows.
    wrongVersion[8] = 9;
    // An unknown tag is reported in decimal, 0x40 as 64. In the count case an end that claims 5
    // frames follows the header directly, with no frame written. Both strings there are built with
    // explicit lengths, since a zero byte would end a plain literal.
    const Case cases[] = {
        {"empty", "", "not an input recording"},
        {"another file", "PNG\r\n\x1a\n and more", "not an input recording"},
        {"a later version", wrongVersion, "format version 9 is not read"},
        {"an unknown tag", header_only + "\x40", "an unknown frame tag 64"},
        {"a frame time that is not a number", withFrame(nanFrame), "a frame time is not a finite number"},
        {"a frame count that disagrees", header_only + std::string("\xFF\x05", 2) + std::string(8, '\0'),
         "the end says 5 frames"},
        {"bytes after the end", good + "x", "bytes after the end"},
    };
    for (const Case& c : cases) {
        InputReplay replay;
        std::string error;
        EXPECT_FALSE(replay.LoadBytes(c.bytes, "bad.qrec", error)) << c.name;
        // Searches for the reason inside the message, which may hold more, such as the file name.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

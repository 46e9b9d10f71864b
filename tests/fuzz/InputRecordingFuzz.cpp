// An input recording given to `quill --replay`: a file from anywhere. The input is the file's
// bytes. It must be refused with an error or read whole; a recording that is read must play every
// frame it counted onto the input state, and write out again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputRecordingFormat.h"
#include "engine/input/InputReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::InputReplay replay;
    std::string error;
    if (!replay.LoadBytes(bytes, "fuzz.qrec", error)) {
        if (error.empty()) std::abort();  // a refusal says why
        return 0;
    }
    std::string again;
    engine::InputRecordingFormat::AppendHeader(again, replay.Header());
    engine::InputFrame previous;
    previous.screen =
        engine::Vec2(static_cast<float>(replay.Header().width), static_cast<float>(replay.Header().height));
    engine::Input input;
    uint64_t frames = 0;
    for (engine::InputFrame frame; replay.Next(frame); previous = frame, ++frames) {
        frame.ApplyTo(input);
        engine::InputRecordingFormat::AppendFrame(again, previous, frame);
    }
    if (frames != replay.FrameCount()) std::abort();
    engine::InputRecordingFormat::AppendEnd(again, frames, replay.RecordedDigest());
    // Varints can be written longer than needed, so only a file written by the format itself must
    // come back byte for byte: reading what was written again must give the same bytes.
    engine::InputReplay reread;
    if (!reread.LoadBytes(again, "again.qrec", error)) std::abort();
    std::string third;
    engine::InputRecordingFormat::AppendHeader(third, reread.Header());
    previous = {};
    previous.screen =
        engine::Vec2(static_cast<float>(reread.Header().width), static_cast<float>(reread.Header().height));
    for (engine::InputFrame frame; reread.Next(frame); previous = frame) {
        engine::InputRecordingFormat::AppendFrame(third, previous, frame);
    }
    engine::InputRecordingFormat::AppendEnd(third, reread.FrameCount(), reread.RecordedDigest());
    if (third != again) std::abort();
    return 0;
}

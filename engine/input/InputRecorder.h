#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/InputFrame.h"
#include "engine/input/InputRecordingFormat.h"

namespace engine {

/// Writes the input of a session to a file as it is played (`InputRecordingFormat`), cheaply
/// enough to leave on: a frame is encoded into a memory buffer (one byte when nothing changed),
/// and the buffer goes to the file in blocks of `kFlushBytes`. A recording that was never
/// finished (the program stopped) has no end record and reads as cut off.
class InputRecorder {
  public:
    /// Bytes gathered before they are written out.
    static constexpr size_t kFlushBytes = 64 * 1024;

    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// Creates `file` (replacing it) and writes the header; false with `error` set when the file
    /// cannot be made.
    bool Open(const std::filesystem::path& file, const InputRecordingHeader& header, std::string& error);
    bool IsOpen() const { return file_ != nullptr; }

    /// Records what `input` holds now as the next frame, lasting `dt` real seconds, on a screen of
    /// `screen` pixels. Call it just before the frame's tick.
    void Record(const Input& input, float dt, Vec2 screen);
    /// Writes the end record with the session's final state digest and closes the file; false
    /// with `error` set when some of it could not be written.
    bool Finish(uint64_t digest, std::string& error);

    uint64_t Frames() const { return frames_; }
    /// Bytes of recording so far, header included.
    uint64_t Bytes() const { return written_ + buffer_.size(); }

  private:
    void Flush();

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::string buffer_;
    InputFrame previous_;
    InputFrame current_;
    uint64_t frames_ = 0;
    uint64_t written_ = 0;
    bool failed_ = false;
};

}  // namespace engine

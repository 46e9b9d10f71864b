#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/InputFrame.h"
#include "engine/input/InputRecordingFormat.h"
#include "engine/input/InputRecordingReader.h"

namespace engine {

/// Plays back an input recording: the whole file is read and checked when it is loaded (so a bad
/// or cut-off file is refused before the first frame, never met half-way), then the frames are
/// decoded one at a time as they are played. The file's bytes are held; frames are not.
class InputReplay {
  public:
    /// Reads and checks `file`; false with `error` naming the file and what is wrong.
    bool Load(const std::filesystem::path& file, std::string& error);
    /// As `Load`, from bytes in memory; `name` stands for the file in the error.
    bool LoadBytes(std::string bytes, const std::string& name, std::string& error);

    const InputRecordingHeader& Header() const { return header_; }
    uint64_t FrameCount() const { return frameCount_; }
    /// The state digest the recorder wrote at the end of the session.
    uint64_t RecordedDigest() const { return digest_; }

    /// The next frame into `frame`; false once every frame has been played.
    bool Next(InputFrame& frame);
    uint64_t Played() const { return played_; }
    bool Done() const { return played_ >= frameCount_; }

  private:
    std::string bytes_;
    InputRecordingHeader header_;
    std::unique_ptr<InputRecordingReader> reader_;
    InputFrame frame_;
    uint64_t frameCount_ = 0;
    uint64_t digest_ = 0;
    uint64_t played_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputRecordingFormat.h"

namespace engine {

/// Reads the bytes of an input recording (`InputRecordingFormat`) front to back, checking every
/// count, tag and value against the format's limits, so that a damaged or cut-off file ends in an
/// error naming the byte and the frame, never in a read past the end. The bytes must outlive it.
class InputRecordingReader {
  public:
    enum class Step { Frame, End, Error };

    explicit InputRecordingReader(std::string_view bytes) : bytes_(bytes) {}

    /// The header; false with `Error()` set when the bytes are not a recording this build reads.
    bool ReadHeader(InputRecordingHeader& header);
    /// The next frame record, laid over `frame` (which holds the frame before, or a default frame
    /// before the first): `Frame`, or `End` at the end record, or `Error`.
    Step ReadFrame(InputFrame& frame);

    /// After `End`: the frames the recorder counted and the state digest it wrote.
    uint64_t EndFrames() const { return endFrames_; }
    uint64_t EndDigest() const { return endDigest_; }
    /// Frames read so far.
    uint64_t Frames() const { return frames_; }
    const std::string& Error() const { return error_; }

  private:
    bool Fail(const std::string& what);
    bool Byte(uint8_t& out);
    bool Varint(uint64_t& out);
    bool Fixed64(uint64_t& out);
    bool Float(float& out);
    bool FiniteFloat(float& out, const char* what);
    bool Text(std::string& out);
    bool Preference(InputRecordingHeader& header);
    bool Pointers(InputFrame& frame);

    std::string_view bytes_;
    size_t at_ = 0;
    uint64_t frames_ = 0;
    uint64_t endFrames_ = 0;
    uint64_t endDigest_ = 0;
    uint32_t keyCount_ = 0;
    std::string error_;
};

}  // namespace engine

/*
 * Loading decodes the whole recording with a throwaway reader, keeping the frame count and end
 * digest but no frames, then sets a second reader just past the header. Playback moves that second
 * reader on by one frame a call. Both readers view `bytes_`, so the string has to stay unchanged
 * while frames are being played.
 */
#include "engine/input/InputReplay.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
InputFrame FirstPrevious(const InputRecordingHeader& header) {
    InputFrame frame;
    frame.screen = Vec2(static_cast<float>(header.width), static_cast<float>(header.height));
    return frame;
}
}  // namespace

bool InputReplay::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.string();
        return false;
    }
    return LoadBytes(std::move(bytes).str(), file.string(), error);
}

bool InputReplay::LoadBytes(std::string bytes, const std::string& name, std::string& error) {
    bytes_ = std::move(bytes);
    played_ = 0;
    // One pass over every frame checks the whole file and counts its frames.
    InputRecordingReader check(bytes_);
    if (!check.ReadHeader(header_)) {
        error = name + ": " + check.Error();
        return false;
    }
    InputFrame frame = FirstPrevious(header_);
    for (;;) {
        const InputRecordingReader::Step step = check.ReadFrame(frame);
        if (step == InputRecordingReader::Step::End) break;
        if (step == InputRecordingReader::Step::Error) {
            error = name + ": " + check.Error();
            return false;
        }
    }
    frameCount_ = check.Frames();
    digest_ = check.EndDigest();
    reader_ = std::make_unique<InputRecordingReader>(bytes_);
    // Read again only to move the new reader past the header; `header_` was filled by the checking
    // pass.
    InputRecordingHeader again;
    reader_->ReadHeader(again);
    // Each record is laid over the frame before it, so playback has to start from the same base
    // frame as the check.
    frame_ = FirstPrevious(header_);
    return true;
}

bool InputReplay::Next(InputFrame& frame) {
    if (!reader_ || Done()) return false;
    // Checked at load: every frame before the end reads.
    if (reader_->ReadFrame(frame_) != InputRecordingReader::Step::Frame) return false;
    ++played_;
    frame = frame_;
    return true;
}

}  // namespace engine

/*
 * Encodes each frame against the one before into a memory buffer, which goes to the file in
 * blocks. Record does nothing until Open has succeeded, and Finish adds the end record and closes
 * the file. A failed block write is only remembered, and Finish reports it.
 */
#include "engine/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

namespace engine {

InputRecorder::~InputRecorder() {
    if (!file_) return;
    Flush();
    std::fclose(file_);
}

bool InputRecorder::Open(const std::filesystem::path& file, const InputRecordingHeader& header,
                         std::string& error) {
    if (file_) std::fclose(file_);
    path_ = file;
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    buffer_.clear();
    // The slack usually lets the frame that crosses the limit fit without the buffer growing.
    buffer_.reserve(kFlushBytes + 1024);
    InputRecordingFormat::AppendHeader(buffer_, header);
    previous_ = {};
    // A first frame of the header's size stores no screen part, so a replay has to start from that
    // size.
    previous_.screen = Vec2(static_cast<float>(header.width), static_cast<float>(header.height));
    frames_ = 0;
    written_ = 0;
    failed_ = false;
    return true;
}

void InputRecorder::Record(const Input& input, float dt, Vec2 screen) {
    if (!file_) return;
    current_.dt = dt;
    current_.pointers.assign(input.PointerEvents().begin(), input.PointerEvents().end());
    current_.held = input.HeldMask();
    current_.pressed = input.PressedMask();
    current_.stick = input.Stick();
    current_.focused = input.IsFocused();
    current_.screen = screen;
    InputRecordingFormat::AppendFrame(buffer_, previous_, current_);
    // The frame just written becomes the next baseline, and swapping keeps the memory of both
    // pointer lists for reuse.
    std::swap(previous_, current_);
    ++frames_;
    if (buffer_.size() >= kFlushBytes) Flush();
}

void InputRecorder::Flush() {
    if (buffer_.empty()) return;
    // After one failure no later block is written, so the file never has a gap in its middle.
    if (!failed_ && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) failed_ = true;
    written_ += buffer_.size();
    buffer_.clear();
}

bool InputRecorder::Finish(uint64_t digest, std::string& error) {
    if (!file_) {
        error = "no recording is open";
        return false;
    }
    InputRecordingFormat::AppendEnd(buffer_, frames_, digest);
    Flush();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !closed) {
        error = "cannot write " + path_.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// The progress of one background write started by `FileWriter::WriteAsync`. Cheap to copy; every
/// copy sees the same write. Poll `IsDone` from the main loop, then log `Error` if it failed: the
/// worker never logs.
class FileWriteHandle {
public:
    /// A handle for no write: not done, never succeeds.
    FileWriteHandle() = default;

    bool IsValid() const { return state_ != nullptr; }
    /// True once the write has finished, well or not.
    bool IsDone() const;
    /// True once the write has finished and the file holds the new bytes.
    bool Succeeded() const;
    /// Why the write failed (naming the file); empty while running or after success.
    std::string Error() const;
    /// Blocks until the write is done. For tests and for shutdown, not for a frame.
    void Wait() const;
    /// The file being written.
    const std::filesystem::path& Path() const;

private:
    friend class FileWriter;
    struct State;

    static FileWriteHandle Start(std::filesystem::path path);
    void Finish(std::string error) const;

    std::shared_ptr<State> state_;
};

}  // namespace engine

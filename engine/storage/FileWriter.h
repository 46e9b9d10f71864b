#pragma once

#include "engine/storage/FileWriteHandle.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// Writes files on a worker thread so that a save never stalls a frame.
///
/// Each write goes to "<file>.tmp", is synced, then renamed over the file: a reader (or the next
/// run after a crash) sees the old bytes or the new ones, never a mix. Writes run one at a time in
/// the order they were asked for, so the last write to a file wins. One writer per file: two
/// writers on the same file would share its temporary name. The folder must exist.
class FileWriter {
public:
    FileWriter();
    /// Finishes every write already asked for, then stops the worker.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Queues `bytes` to replace the contents of `path`; returns at once.
    FileWriteHandle WriteAsync(std::filesystem::path path, std::string bytes);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine

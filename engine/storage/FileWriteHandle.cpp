/*
 * Shares one write's outcome between all copies of a handle: Finish stores the result under the
 * mutex and wakes Wait, and the query methods read it under that same mutex.
 */
#include "engine/storage/FileWriteHandle.h"

#include <cassert>
#include <condition_variable>
#include <mutex>

#include "engine/core/Lockstep.h"

namespace engine {

struct FileWriteHandle::State {
    explicit State(std::filesystem::path file) : path(std::move(file)) {}

    // Never changes after construction, so Path() hands out a reference without locking.
    const std::filesystem::path path;
    mutable std::mutex mutex;
    std::condition_variable done;
    bool finished = false;  // guarded by mutex, like error
    std::string error;
};

FileWriteHandle FileWriteHandle::Start(std::filesystem::path path) {
    FileWriteHandle handle;
    handle.state_ = std::make_shared<State>(std::move(path));
    return handle;
}

void FileWriteHandle::Finish(std::string error) const {
    assert(state_);
    {
        std::lock_guard lock(state_->mutex);
        state_->finished = true;
        state_->error = std::move(error);
    }
    state_->done.notify_all();
}

bool FileWriteHandle::IsDone() const {
    if (!state_) return false;
    // In lockstep a poll blocks until the write ends, so the answer does not depend on worker
    // timing. This must precede the lock below, since Wait takes the same non-recursive mutex.
    if (Lockstep::On()) Wait();
    std::lock_guard lock(state_->mutex);
    return state_->finished;
}

bool FileWriteHandle::Succeeded() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    // The error is also empty while the write runs, so both conditions are needed.
    return state_->finished && state_->error.empty();
}

std::string FileWriteHandle::Error() const {
    if (!state_) return {};
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

void FileWriteHandle::Wait() const {
    assert(state_ && "waiting on a handle for no write");
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    // The predicate returns at once when Finish came first, and ignores spurious wakeups.
    state_->done.wait(lock, [this] { return state_->finished; });
}

const std::filesystem::path& FileWriteHandle::Path() const {
    static const std::filesystem::path none;
    return state_ ? state_->path : none;
}

}  // namespace engine

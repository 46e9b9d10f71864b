#include "engine/storage/FileWriter.h"

#include "engine/core/StringFormat.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define QUILL_POSIX_FILES 1
#else
#include <fstream>
#endif

namespace engine {

namespace {

std::string Describe(const std::filesystem::path& path) { return path.string(); }

std::string ErrnoText(int code) { return std::generic_category().message(code); }

#if defined(QUILL_POSIX_FILES)
// Writes and syncs the whole file; returns the error text, empty on success.
std::string WriteSynced(const std::filesystem::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Format("cannot create {0}: {1}", Describe(file), ErrnoText(errno));
    std::string error;
    size_t written = 0;
    while (written < bytes.size() && error.empty()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = Format("cannot write {0}: {1}", Describe(file), ErrnoText(errno));
        else written += static_cast<size_t>(n);
    }
    // Without the sync the rename could reach the disk before the data does.
    if (error.empty() && ::fsync(fd) != 0) error = Format("cannot sync {0}: {1}", Describe(file), ErrnoText(errno));
    if (::close(fd) != 0 && error.empty()) error = Format("cannot close {0}: {1}", Describe(file), ErrnoText(errno));
    return error;
}

// Makes the rename itself durable; a failure here leaves a correct file, so it is not reported.
void SyncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#else
std::string WriteSynced(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return Format("cannot create {0}", Describe(file));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) return Format("cannot write {0}", Describe(file));
    return {};
}

void SyncFolder(const std::filesystem::path&) {}
#endif

std::string ReplaceFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::string error = WriteSynced(temporary, bytes);
    std::error_code ec;
    if (error.empty()) {
        std::filesystem::rename(temporary, file, ec);
        if (!ec) {
            SyncFolder(file);
            return {};
        }
        error = Format("cannot replace {0}: {1}", Describe(file), ec.message());
    }
    std::filesystem::remove(temporary, ec);
    return error;
}

}  // namespace

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A browser page without threads writes at once, in the order asked, which is the order the worker
// keeps: the handle is done when WriteAsync returns, with the same result and the same files.
struct FileWriter::Worker {
    struct Job {
        FileWriteHandle handle;
        std::string bytes;
    };
    void Push(Job job) { job.handle.Finish(ReplaceFile(job.handle.Path(), job.bytes)); }
};
#else
struct FileWriter::Worker {
    struct Job {
        FileWriteHandle handle;
        std::string bytes;
    };

    Worker() : thread([this] { Run(); }) {}

    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    void Push(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (jobs.empty()) return;  // stopping, and nothing left to write
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job.handle.Finish(ReplaceFile(job.handle.Path(), job.bytes));
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;  // guarded by mutex, like stopping
    bool stopping = false;
    std::thread thread;  // last: it starts running in the constructor
};
#endif

FileWriter::FileWriter() : worker_(std::make_unique<Worker>()) {}

FileWriter::~FileWriter() = default;

FileWriteHandle FileWriter::WriteAsync(std::filesystem::path path, std::string bytes) {
    FileWriteHandle handle = FileWriteHandle::Start(std::move(path));
    worker_->Push({handle, std::move(bytes)});
    return handle;
}

}  // namespace engine

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A small fixed pool of threads for RasterRenderDevice: Run hands out tasks 0..count-1 to the
/// workers and the calling thread, and returns once all are done. Thread k first takes tasks
/// k, k + threads, ..., so that the same rows of the frame stay in the same core's cache from
/// one frame to the next, then helps with the tasks of threads still busy. With one thread
/// nothing is started and tasks run in order on the caller. Between runs a worker spins for a short while
/// before it sleeps: waking a sleeping thread costs tens of microseconds, a good part of a frame.
class RasterWorkers {
  public:
    /// `threads` counts the calling thread; at least 1.
    explicit RasterWorkers(int threads);
    ~RasterWorkers();
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    int Threads() const { return static_cast<int>(workers_.size()) + 1; }
    /// Calls `task(i)` once for every i in [0, count), on any of the threads.
    void Run(int count, const std::function<void(int)>& task);

  private:
    void Work(int self);
    void TakeTasks(int self);
    /// Waits for a run newer than `seen`; false when the pool is stopping.
    bool AwaitRun(uint64_t seen);

    /// Tasks of thread k are k + j * threads for j = 0, 1, ...; its cursor counts those taken.
    struct alignas(64) Cursor {
        std::atomic<int> next{0};
    };

    std::vector<std::thread> workers_;
    std::vector<Cursor> cursors_;
    const std::function<void(int)>* task_ = nullptr;
    int count_ = 0;
    std::atomic<int> busy_{0};
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    int sleeping_ = 0;
};

}  // namespace engine

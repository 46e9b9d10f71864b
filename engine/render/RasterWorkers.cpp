#include "engine/render/RasterWorkers.h"

#include <cassert>
#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
/// How long an idle worker spins before it sleeps: longer than the gap between two paints of
/// back-to-back frames (recording a thousand draws), short against a 60 Hz frame.
constexpr std::chrono::microseconds kSpinTime{500};

void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}
}  // namespace

RasterWorkers::RasterWorkers(int threads) : cursors_(static_cast<size_t>(threads)) {
    assert(threads >= 1);
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this, i] { Work(i); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_.store(true);
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void RasterWorkers::Run(int count, const std::function<void(int)>& task) {
    if (workers_.empty() || count <= 1) {
        for (int i = 0; i < count; ++i) task(i);
        return;
    }
    // Workers read these only after seeing the new generation, and the previous run has ended.
    task_ = &task;
    count_ = count;
    for (int k = 0; k < Threads(); ++k)
        cursors_[static_cast<size_t>(k)].next.store(0, std::memory_order_relaxed);
    busy_.store(static_cast<int>(workers_.size()), std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation_.fetch_add(1, std::memory_order_release);
        if (sleeping_ > 0) wake_.notify_all();
    }
    TakeTasks(0);
    while (busy_.load(std::memory_order_acquire) != 0) Pause();
}

void RasterWorkers::TakeTasks(int self) {
    // Own tasks first, then whatever the others have not started yet.
    const int threads = Threads();
    for (int k = 0; k < threads; ++k) {
        const int owner = (self + k) % threads;
        std::atomic<int>& next = cursors_[static_cast<size_t>(owner)].next;
        for (int task = owner + next.fetch_add(1, std::memory_order_relaxed) * threads; task < count_;
             task = owner + next.fetch_add(1, std::memory_order_relaxed) * threads) {
            (*task_)(task);
        }
    }
}

bool RasterWorkers::AwaitRun(uint64_t seen) {
    const auto start = std::chrono::steady_clock::now();
    for (int spins = 1; generation_.load(std::memory_order_acquire) == seen; ++spins) {
        if (stopping_.load(std::memory_order_relaxed)) return false;
        Pause();
        if (spins % 256 == 0 && std::chrono::steady_clock::now() - start > kSpinTime) {
            std::unique_lock<std::mutex> lock(mutex_);
            ++sleeping_;
            wake_.wait(lock, [&] { return stopping_.load() || generation_.load() != seen; });
            --sleeping_;
        }
    }
    return !stopping_.load();
}

void RasterWorkers::Work(int self) {
    uint64_t seen = 0;
    while (AwaitRun(seen)) {
        seen = generation_.load(std::memory_order_acquire);
        TakeTasks(self);
        busy_.fetch_sub(1, std::memory_order_release);
    }
}

}  // namespace engine

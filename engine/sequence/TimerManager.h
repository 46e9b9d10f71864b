#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/sequence/Clock.h"
#include "engine/sequence/Timer.h"

namespace engine {

class World;

/// Cancellable timers bound to an owner's lifetime: `Timers(world).After(*this, 2, [this] {...})`.
/// A timer dies silently once its owner (any entity or component) is destroyed; it keeps going
/// while the owner is inactive or disabled. Calls happen in frame stage 4, at most once per timer
/// per frame, in order of due time (then of scheduling). Game time by default; `Clock::Real` for
/// unscaled time. An interval timer keeps its rhythm: each due time is the previous one plus the
/// period, so a late frame does not shift the ones after it.
class TimerManager final : public WorldSystem {
  public:
    using Callback = std::function<void()>;

    explicit TimerManager(World& world);
    ~TimerManager() override;
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    /// Calls `fn` once, `seconds` from now.
    Timer After(Object& owner, float seconds, Callback fn, Clock clock = Clock::Game);
    /// Calls `fn` every `period` seconds, the first time one period from now.
    Timer Every(Object& owner, float period, Callback fn, Clock clock = Clock::Game);
    /// Calls `fn` every `period` seconds, the first time `firstDelay` seconds from now.
    Timer Every(Object& owner, float firstDelay, float period, Callback fn, Clock clock = Clock::Game);

    void Cancel(uint32_t index, uint32_t generation);
    bool IsPending(uint32_t index, uint32_t generation) const;
    /// Timers that have not ended (owners already gone included until their due time).
    uint32_t PendingCount() const { return liveCount_; }

    void FrameUpdate() override;

  private:
    struct Slot {
        Callback fn;
        WeakRef<Object> owner;
        double period = 0;
        uint32_t generation = 1;
        bool live = false;
        bool repeating = false;
        Clock clock = Clock::Game;
    };
    struct Entry {
        double due;
        uint64_t order;  ///< Ties in due time go in scheduling order.
        uint32_t slot;
        uint32_t generation;
    };

    /// Heap order: std::push_heap keeps the largest on top, and "larger" here means later.
    static bool Later(const Entry& a, const Entry& b);
    Timer Schedule(Object& owner, double delay, double period, bool repeating, Callback fn, Clock clock);
    void Push(uint32_t slot, double due);
    void Fire(const Entry& entry);
    void Release(uint32_t slot);
    double Now(Clock clock) const;

    World& world_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Entry> queues_[2];  ///< Min-heaps by (due, order), one per clock.
    std::vector<Entry> firing_;
    uint64_t nextOrder_ = 0;
    uint32_t liveCount_ = 0;
};

/// The world's timer service.
TimerManager& Timers(World& world);

}  // namespace engine

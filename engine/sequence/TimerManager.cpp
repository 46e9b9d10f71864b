/*
 * Schedules callbacks on two heaps, one per clock, ordered by due time. Scheduling fills a
 * reusable slot and pushes an entry that names it by index and generation. Each frame update first
 * collects the due entries and then fires them, requeuing repeating timers and releasing the rest.
 * Cancelling only releases the slot; its heap entry stays until due and is then discarded because
 * the generation no longer matches.
 */
#include "engine/sequence/TimerManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TimerManager::TimerManager(World& world) : world_(world) {}

TimerManager::~TimerManager() = default;

TimerManager& Timers(World& world) {
    return world.Service<TimerManager>();
}

Timer TimerManager::After(Object& owner, float seconds, Callback fn, Clock clock) {
    return Schedule(owner, seconds, 0, false, std::move(fn), clock);
}

Timer TimerManager::Every(Object& owner, float period, Callback fn, Clock clock) {
    return Schedule(owner, period, period, true, std::move(fn), clock);
}

Timer TimerManager::Every(Object& owner, float firstDelay, float period, Callback fn, Clock clock) {
    return Schedule(owner, firstDelay, period, true, std::move(fn), clock);
}

Timer TimerManager::Schedule(Object& owner, double delay, double period, bool repeating, Callback fn,
                             Clock clock) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.fn = std::move(fn);
    slot.owner = WeakRef<Object>(&owner);
    // A period of 0 repeats once per frame update, since requeued entries are not looked at again
    // in the same update.
    slot.period = period < 0 ? 0 : period;
    slot.live = true;
    slot.repeating = repeating;
    slot.clock = clock;
    ++liveCount_;
    Push(index, Now(clock) + delay);
    return Timer(this, index, slot.generation);
}

void TimerManager::Push(uint32_t slot, double due) {
    std::vector<Entry>& queue = queues_[static_cast<int>(slots_[slot].clock)];
    queue.push_back({due, nextOrder_++, slot, slots_[slot].generation});
    std::push_heap(queue.begin(), queue.end(), Later);
}

bool TimerManager::Later(const Entry& a, const Entry& b) {
    // The standard heap keeps its largest element in front, so the comparison is reversed to put
    // the earliest there. Equal due times fire in the order they were pushed.
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void TimerManager::Cancel(uint32_t index, uint32_t generation) {
    if (index < slots_.size() && slots_[index].live && slots_[index].generation == generation) Release(index);
}

bool TimerManager::IsPending(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return false;
    const Slot& slot = slots_[index];
    // A timer whose owner is gone reads as not pending even before its slot is released.
    return slot.live && slot.generation == generation && slot.owner;
}

void TimerManager::Release(uint32_t index) {
    Slot& slot = slots_[index];
    const uint32_t generation = slot.generation + 1;
    Callback fn = std::move(slot.fn);  // its captures go last, after the slot is consistent
    slot = Slot{};
    slot.generation = generation == 0 ? 1 : generation;
    free_.push_back(index);
    --liveCount_;
}

double TimerManager::Now(Clock clock) const {
    const Time& time = world_.GetTime();
    return clock == Clock::Real ? time.UnscaledTime() : time.GameTime();
}

void TimerManager::FrameUpdate() {
    // Everything due now is taken out first, so timers scheduled by these calls wait a frame.
    firing_.clear();
    for (int clock = 0; clock < 2; ++clock) {
        std::vector<Entry>& queue = queues_[clock];
        // The slack lets a timer fire when rounding leaves the clock just short of its due time.
        const double now = Now(static_cast<Clock>(clock)) + detail::kClockSlack;
        while (!queue.empty() && queue.front().due <= now) {
            std::pop_heap(queue.begin(), queue.end(), Later);
            firing_.push_back(queue.back());
            queue.pop_back();
        }
    }
    for (size_t i = 0; i < firing_.size(); ++i) Fire(firing_[i]);
}

void TimerManager::Fire(const Entry& entry) {
    if (slots_[entry.slot].generation != entry.generation || !slots_[entry.slot].live) return;  // cancelled
    if (!slots_[entry.slot].owner) {
        Release(entry.slot);
        return;
    }
    // Called from a local: the callback may cancel its own timer or schedule new ones.
    Callback fn = std::move(slots_[entry.slot].fn);
    fn();
    Slot& slot = slots_[entry.slot];
    // The callback may have cancelled this timer, and its slot may already hold a new one, which
    // must be left alone.
    if (!slot.live || slot.generation != entry.generation) return;
    if (slot.repeating && slot.owner) {
        slot.fn = std::move(fn);
        // Counts from the due time, not from now, so late frames cause no drift. With period 0.1
        // and due 1.0, a frame at 1.25 fires once and requeues for 1.1, which fires in the next
        // update.
        Push(entry.slot, entry.due + slot.period);
    } else {
        Release(entry.slot);
    }
}

}  // namespace engine

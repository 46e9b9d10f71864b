/*
 * Runs callbacks from a snapshot stacked on snapshots_, so they may change entries_ freely. Each
 * object is checked just before its call, so one destroyed by an earlier callback is skipped in
 * the same run.
 */
#include "engine/sequence/CallbackList.h"

#include <algorithm>

namespace engine {

void CallbackList::Run() {
    const size_t begin = snapshots_.size();
    snapshots_.insert(snapshots_.end(), entries_.begin(), entries_.end());
    const size_t end = snapshots_.size();
    // Pops this run's snapshot even if a callback throws.
    struct PopSnapshot {
        std::vector<Entry>& snapshots;
        size_t size;
        ~PopSnapshot() { snapshots.resize(size); }
    } pop{snapshots_, begin};

    // Stays false if an object dies after its own call; that entry remains until a later Run,
    // which is why Count tests for live objects itself.
    bool destroyedSeen = false;
    for (size_t i = begin; i < end; ++i) {
        // A copy: a nested run may grow the snapshot buffer under us.
        const Entry entry = snapshots_[i];
        if (!Object::IsLive(entry.id)) {
            destroyedSeen = true;
            continue;
        }
        entry.call(entry.target, entry.operation);
    }
    if (destroyedSeen) DropDestroyed();
}

int CallbackList::Count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return Object::IsLive(e.id); }));
}

void CallbackList::DropDestroyed() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return !Object::IsLive(e.id); }),
                   entries_.end());
}

}  // namespace engine

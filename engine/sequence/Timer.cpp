/*
 * Passes calls to the manager; a default-constructed timer is never pending.
 */
#include "engine/sequence/Timer.h"

namespace engine {

void Timer::Cancel() {
    if (manager_) manager_->Cancel(index_, generation_);
}

bool Timer::IsPending() const {
    return manager_ && manager_->IsPending(index_, generation_);
}

}  // namespace engine

/*
 * Forwards to the runner with index and generation, so a handle without a runner does nothing.
 */
#include "engine/sequence/SequenceHandle.h"

#include "engine/sequence/SequenceRunner.h"

namespace engine {

void SequenceHandle::Stop() {
    if (runner_) runner_->Stop(index_, generation_);
}

bool SequenceHandle::IsRunning() const {
    return runner_ && runner_->IsRunning(index_, generation_);
}

}  // namespace engine

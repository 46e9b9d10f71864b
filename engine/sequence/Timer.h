#pragma once

#include <cstdint>

namespace engine {

class TimerManager;

/// A pending one-shot or interval call from `TimerManager` (see TimerManager.h). Safe to keep
/// after the timer ended: it then reads as not pending and Cancel does nothing. Must not be used
/// after its world is gone.
class Timer {
  public:
    Timer() = default;

    /// The call will not happen (again). Nothing if it already ended.
    void Cancel();
    /// True until a one-shot timer has fired, or until the timer is cancelled or its owner is gone.
    bool IsPending() const;

  private:
    friend class TimerManager;
    Timer(TimerManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TimerManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine

#include "engine/sequence/TimerManager.h"

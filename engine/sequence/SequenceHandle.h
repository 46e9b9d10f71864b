#pragma once

#include <cstdint>

namespace engine {

class SequenceRunner;

/// Refers to a started sequence; safe to keep and use after the sequence ended (it then reads as
/// not running and Stop does nothing). Must not be used after its world is gone.
class SequenceHandle {
  public:
    SequenceHandle() = default;

    /// Stops the sequence: its frame is destroyed and its locals' destructors run now (or, if the
    /// sequence is stopping itself, at its next suspension). Nothing once it has ended.
    void Stop();
    /// True from the start until it ends or is stopped.
    bool IsRunning() const;

  private:
    friend class SequenceRunner;
    SequenceHandle(SequenceRunner* runner, uint32_t index, uint32_t generation)
        : runner_(runner), index_(index), generation_(generation) {}

    SequenceRunner* runner_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine

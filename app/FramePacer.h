#pragma once

#include <chrono>

namespace quill::app {

/// Holds a window's frames to a steady rate. Frame k is due one period after frame k - 1 was
/// due, not after it ended, so the time spent outside the world's frame (events, showing the
/// picture) and the late wake-ups of the system's sleep never add up to a lower rate. The wait
/// sleeps until shortly before the due time and yields for the rest, because a sleep may end
/// a good fraction of a millisecond late. A frame that ends more than a period late starts the
/// schedule afresh: after a stall the game goes on at its rate instead of rushing to catch up.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    /// How long before the due time sleeping stops and yielding begins.
    static constexpr std::chrono::microseconds kSpinMargin{1000};

    /// Waits until the next frame is due at `fps` frames per second; returns at once when
    /// `fps` is 0 or less (as fast as the display allows).
    void Wait(int fps);
    /// When the frame the last Wait waited for was due.
    Clock::time_point Due() const { return due_; }

  private:
    Clock::time_point due_{};
    int fps_ = 0;
};

}  // namespace quill::app

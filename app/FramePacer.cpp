/*
 * Paces a loop from one due time kept between calls, so it expects one call per frame.
 */
#include "app/FramePacer.h"

#include <thread>

namespace quill::app {

void FramePacer::Wait(int fps) {
    const Clock::time_point now = Clock::now();
    if (fps <= 0) {
        fps_ = 0;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    if (fps != fps_) {
        // A new rate counts from the frame that just ended.
        fps_ = fps;
        due_ = now + period;
    } else {
        due_ += period;
        // At 50 fps the period is 20 ms: a call 15 ms past the new due time keeps the schedule,
        // while one 25 ms past it restarts from now and returns without waiting.
        if (now > due_ + period) due_ = now;
    }
    for (Clock::time_point t = now; t < due_; t = Clock::now()) {
        if (due_ - t > kSpinMargin) {
            std::this_thread::sleep_for(due_ - t - kSpinMargin);
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace quill::app

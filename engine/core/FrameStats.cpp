/*
 * Collects the stage times of the running frame and hands the frame on once its interval is known.
 * EndFrame can only park the frame as pending, since the interval runs until the next BeginFrame,
 * which completes it.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>

namespace engine {

void FrameStats::BeginFrame(Clock::time_point now) {
    if (hasPending_) {
        pending_.interval = Seconds(now - pendingStart_);
        Complete(pending_);
        // Keeps a second BeginFrame with no EndFrame between from completing the same frame twice.
        hasPending_ = false;
    }
    current_ = FrameTimes{};
    currentStart_ = now;
}

void FrameStats::AddPhysics(Clock::duration d, int steps) {
    current_.physics += Seconds(d);
    current_.fixedSteps += steps;
}

void FrameStats::EndFrame(double gameTime, double gameStep) {
    current_.gameTime = gameTime;
    current_.gameStep = gameStep;
    pending_ = current_;
    pendingStart_ = currentStart_;
    hasPending_ = true;
}

void FrameStats::Complete(const FrameTimes& frame) {
    last_ = frame;
    if (recording_) recorded_.push_back(frame);
    Accumulate(frame);
}

void FrameStats::Accumulate(const FrameTimes& frame) {
    ++periodFrames_;
    periodTime_ += frame.interval;
    sum_.logic += frame.logic;
    sum_.physics += frame.physics;
    sum_.render += frame.render;
    sum_.worst = std::max(sum_.worst, frame.interval);
    // Periods end on a frame boundary, so they can run over: three intervals of 0.2 s close one at
    // 0.6 s and read 5 fps.
    if (periodTime_ < kReadoutPeriod) return;
    const double n = periodFrames_;
    readout_.fps = n / periodTime_;
    readout_.frame = periodTime_ / n;
    readout_.logic = sum_.logic / n;
    readout_.physics = sum_.physics / n;
    readout_.render = sum_.render / n;
    readout_.worst = sum_.worst;
    ++readoutSerial_;
    sum_ = FrameReadout{};
    periodFrames_ = 0;
    periodTime_ = 0;
}

}  // namespace engine

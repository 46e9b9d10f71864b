#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace engine {

/// What one frame cost on the wall clock, in seconds of real time.
struct FrameTimes {
    /// From the start of this frame to the start of the next: the frame's stages and whatever the
    /// loop did after them (input, pacing sleeps).
    double interval = 0;
    /// Input intake, Update, sequences and tweens, LateUpdate, deferred destruction and scene
    /// builds.
    double logic = 0;
    /// Fixed steps: FixedUpdate, the physics step and its events.
    double physics = 0;
    /// The render stage: drawing, painting and showing the frame.
    double render = 0;
    /// Fixed steps run this frame.
    int fixedSteps = 0;
    /// Game seconds at the end of the frame, and how many the frame advanced.
    double gameTime = 0;
    double gameStep = 0;
};

/// Averages over the last readout period, for an on-screen display.
struct FrameReadout {
    double fps = 0;      ///< frames per wall second
    double frame = 0;    ///< mean interval, seconds
    double logic = 0;    ///< mean per frame, seconds
    double physics = 0;  ///< mean per frame, seconds
    double render = 0;   ///< mean per frame, seconds
    double worst = 0;    ///< longest interval of the period, seconds
};

/// The wall-clock cost of each stage of `World::Tick`, filled by the world as it runs (one clock
/// read at each stage boundary, so it is always on). A frame is complete when the next one
/// begins, which ends its interval. Keeps the last complete frame, a readout that is renewed
/// twice a second, and, when recording, every complete frame since recording began, for reports.
class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;
    /// Real seconds a readout averages over.
    static constexpr double kReadoutPeriod = 0.5;

    /// The last complete frame (the one before the frame under way, or the last one run).
    const FrameTimes& Last() const { return last_; }
    /// The averages of the last whole period; zeros until one has passed.
    const FrameReadout& Readout() const { return readout_; }
    /// Renewed each time the readout is: lets a display redraw its text only then.
    uint64_t ReadoutSerial() const { return readoutSerial_; }

    /// Keeps every frame from now on (or stops, keeping what was recorded).
    void SetRecording(bool recording) { recording_ = recording; }
    bool Recording() const { return recording_; }
    /// Complete frames recorded, oldest first.
    const std::vector<FrameTimes>& Recorded() const { return recorded_; }

    // Filled by World::Tick, in this order, once per frame.
    void BeginFrame(Clock::time_point now);
    void AddLogic(Clock::duration d) { current_.logic += Seconds(d); }
    void AddPhysics(Clock::duration d, int steps);
    void AddRender(Clock::duration d) { current_.render += Seconds(d); }
    void EndFrame(double gameTime, double gameStep);

  private:
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
    void Complete(const FrameTimes& frame);
    void Accumulate(const FrameTimes& frame);

    FrameTimes current_;
    /// The frame run last, waiting for the next one to end its interval.
    FrameTimes pending_;
    bool hasPending_ = false;
    Clock::time_point pendingStart_{};
    Clock::time_point currentStart_{};
    FrameTimes last_;
    FrameReadout readout_;
    uint64_t readoutSerial_ = 0;
    /// Sums over the period under way.
    FrameReadout sum_;
    int periodFrames_ = 0;
    double periodTime_ = 0;
    bool recording_ = false;
    std::vector<FrameTimes> recorded_;
};

}  // namespace engine

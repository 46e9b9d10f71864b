#pragma once

#include <cstdint>

namespace engine {

/// The world's clocks and the frame settings the app honours. Game time runs at the time scale;
/// unscaled (real) time does not. Owned by `World`, which is the only writer of the clocks.
class Time {
public:
    /// Physics step in seconds of game time.
    static constexpr float kFixedDeltaTime = 0.02f;
    /// Longest stretch of game time one frame may simulate, so a stall does not snowball.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    /// `SleepTimeout` value: the screen never dims.
    static constexpr int kNeverSleep = -1;
    /// `SleepTimeout` value: the platform's own setting.
    static constexpr int kSystemSetting = -2;

    /// Seconds of game time this frame; the physics step while fixed steps run.
    float DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    /// Real seconds this frame.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    /// Game seconds since the world began (at the start of this frame, or of this fixed step).
    double GameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    /// Game time of the last fixed step.
    double FixedTime() const { return fixedTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Frames begun since the world began; 1 during the first frame.
    uint64_t FrameCount() const { return frameCount_; }
    uint64_t FixedStepCount() const { return fixedStepCount_; }
    bool InFixedStep() const { return inFixedStep_; }

    /// Frames per second the app aims for in a window; -1 = as fast as the display allows.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// Seconds of no input before the screen may dim, or `kNeverSleep` / `kSystemSetting`.
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int value) { sleepTimeout_ = value; }

private:
    friend class World;

    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double gameTime_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    float timeScale_ = 1;
    uint64_t frameCount_ = 0;
    uint64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/FrameStats.h"

namespace engine {

/// Sums up recorded frames (FrameStats::Recorded) for the end of a run: mean, median, 99th
/// percentile and longest of the frame interval and of each stage, game seconds per wall second,
/// the frames of each whole wall second and the slowest frames.
class FrameReport {
  public:
    /// Mean, p50, p99 and largest of one figure, in seconds.
    struct Spread {
        double mean = 0;
        double p50 = 0;
        double p99 = 0;
        double max = 0;
    };

    explicit FrameReport(const std::vector<FrameTimes>& frames);

    int Frames() const { return static_cast<int>(frames_.size()); }
    const Spread& Interval() const { return interval_; }
    const Spread& Logic() const { return logic_; }
    const Spread& Physics() const { return physics_; }
    const Spread& Render() const { return render_; }
    /// Wall seconds from the first frame's start to the last one's.
    double WallSeconds() const { return wall_; }
    /// Game seconds over the same frames.
    double GameSeconds() const { return game_; }
    /// Frames begun in each whole wall second since the first frame (a part second at the end
    /// is left out).
    const std::vector<int>& FramesBySecond() const { return bySecond_; }
    /// Indices of the slowest frames by interval, slowest first (at most `count`).
    std::vector<int> Slowest(int count) const;

    /// The report as lines of text, times in milliseconds.
    std::string Text() const;

    /// The value below which `fraction` of `values` lie (nearest rank); 0 for none.
    static double Percentile(std::vector<double> values, double fraction);

  private:
    static Spread SpreadOf(const std::vector<double>& values);

    std::vector<FrameTimes> frames_;
    Spread interval_;
    Spread logic_;
    Spread physics_;
    Spread render_;
    double wall_ = 0;
    double game_ = 0;
    std::vector<int> bySecond_;
};

}  // namespace engine

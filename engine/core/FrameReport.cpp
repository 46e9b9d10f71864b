/*
 * Turns recorded frame times into end-of-run figures and a printable report. The constructor
 * copies the frames, splits them into one column per stage, reduces each column to a Spread and
 * counts the frames begun in each whole wall second. Text formats those results and calls Slowest,
 * which goes back to the copied frames. Times stay in seconds until they are printed as
 * milliseconds.
 */
#include "engine/core/FrameReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine {

namespace {
/// Whole seconds listed one by one in the text; a longer run lists the lowest of the rest.
constexpr size_t kSecondsListed = 60;
constexpr int kSlowestListed = 5;

std::string Row(const char* name, const FrameReport::Spread& s) {
    char line[96];
    std::snprintf(line, sizeof line, "  %-8s%9.3f%9.3f%9.3f%9.3f\n", name, s.mean * 1000, s.p50 * 1000,
                  s.p99 * 1000, s.max * 1000);
    return line;
}
}  // namespace

FrameReport::FrameReport(const std::vector<FrameTimes>& frames) : frames_(frames) {
    std::vector<double> interval, logic, physics, render;
    for (size_t i = 0; i < frames_.size(); ++i) {
        const FrameTimes& f = frames_[i];
        interval.push_back(f.interval);
        logic.push_back(f.logic);
        physics.push_back(f.physics);
        render.push_back(f.render);
    }
    interval_ = SpreadOf(interval);
    logic_ = SpreadOf(logic);
    physics_ = SpreadOf(physics);
    render_ = SpreadOf(render);
    wall_ = std::accumulate(interval.begin(), interval.end(), 0.0);
    for (const FrameTimes& f : frames_) game_ += f.gameStep;

    // Each frame is counted in the second its start falls in, and counting stops at the first
    // second the run did not fill. Four frames of 0.4 s make a wall time of 1.6 s: starts 0, 0.4
    // and 0.8 go to second 0, while 1.2 falls in second 1, which would end at 2, so the result is
    // {3}.
    double start = 0;
    for (const FrameTimes& f : frames_) {
        const size_t second = static_cast<size_t>(start);
        start += f.interval;
        if (static_cast<double>(second + 1) > wall_) break;
        // Growing by more than one entry leaves zeros for seconds in which no frame began:
        // intervals 2.5, 0.5 and 0.5 give {1, 0, 1}.
        if (bySecond_.size() <= second) bySecond_.resize(second + 1, 0);
        ++bySecond_[second];
    }
}

// Takes the values by copy because nth_element reorders them. With 10 values, 0.5 gives rank 5,
// index 4, and 0.99 gives rank 9.9 rounded up to 10, the largest; p99 equals the maximum for any
// list under 100 values. The clamp keeps a fraction of 0 on the first element.
double FrameReport::Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

FrameReport::Spread FrameReport::SpreadOf(const std::vector<double>& values) {
    Spread s;
    // Leaves the zeros in place; going on would divide by zero and dereference the end iterator.
    if (values.empty()) return s;
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    s.p50 = Percentile(values, 0.5);
    s.p99 = Percentile(values, 0.99);
    s.max = *std::max_element(values.begin(), values.end());
    return s;
}

std::vector<int> FrameReport::Slowest(int count) const {
    std::vector<int> order(frames_.size());
    std::iota(order.begin(), order.end(), 0);
    // A negative count becomes 0 before the cast, which would otherwise make it huge, and a count
    // above the number of frames is cut to it, so partial_sort stays inside the list.
    const size_t n = std::min(order.size(), static_cast<size_t>(std::max(count, 0)));
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](int a, int b) {
                          // Ties go to the earlier frame, so the list is the same on every run of the same
                          // frames.
                          const double ia = frames_[static_cast<size_t>(a)].interval,
                                       ib = frames_[static_cast<size_t>(b)].interval;
                          return ia > ib || (ia == ib && a < b);
                      });
    order.resize(n);
    return order;
}

std::string FrameReport::Text() const {
    char line[160];
    std::string out;
    std::snprintf(line, sizeof line,
                  "frames: %d in %.2f game s and %.2f wall s: %.1f fps, %.2f game s per wall s\n", Frames(),
                  game_, wall_, wall_ > 0 ? Frames() / wall_ : 0.0, wall_ > 0 ? game_ / wall_ : 0.0);
    out += line;
    out += "  ms            mean      p50      p99      max\n";
    out += Row("frame", interval_);
    out += Row("logic", logic_);
    out += Row("physics", physics_);
    out += Row("render", render_);
    if (!bySecond_.empty()) {
        out += "frames in each wall second:";
        for (size_t i = 0; i < bySecond_.size() && i < kSecondsListed; ++i) {
            out += ' ';
            out += std::to_string(bySecond_[i]);
        }
        // For a run of 75 whole seconds the first 60 are listed and this gives the minimum of the
        // other 15.
        if (bySecond_.size() > kSecondsListed) {
            const int lowest = *std::min_element(bySecond_.begin() + kSecondsListed, bySecond_.end());
            out += " ... (lowest after that " + std::to_string(lowest) + ")";
        }
        out += "\n";
    }
    for (const int i : Slowest(kSlowestListed)) {
        const FrameTimes& f = frames_[static_cast<size_t>(i)];
        std::snprintf(
            line, sizeof line,
            "slow frame %d at %.2f game s: %.2f ms (logic %.2f, physics %.2f in %d steps, render %.2f)\n", i,
            f.gameTime, f.interval * 1000, f.logic * 1000, f.physics * 1000, f.fixedSteps, f.render * 1000);
        out += line;
    }
    return out;
}

}  // namespace engine

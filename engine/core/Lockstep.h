#pragma once

namespace engine {

/// Whether work on other threads (a download, a background file write) is seen finished at the
/// first frame that asks, waiting for it there. Off, a result shows at whichever frame it happens
/// to be ready, which is right for a window but makes two runs of the same session part ways:
/// a headless run on the simulated clock, or a recorded session and its replay, turn it on so
/// that every result lands on the same frame every time. One switch for the program.
class Lockstep {
  public:
    static bool On() { return on_; }
    static void Set(bool on) { on_ = on; }

  private:
    static inline bool on_ = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace quill {

class LevelView;

/// What the bot has achieved, read from the level and the player's record once a frame: every new
/// unlock, upgrade, hire and star is logged with the game time ("autoplay: 612.4 s: jelly income
/// level 3"), and the longest stretch of game time without one is kept, so a long run shows where
/// the economy made the player wait.
class BotProgress {
  public:
    /// Reads the level and the record at game time `now` (seconds), logging what is new.
    void Watch(const LevelView& view, double now);

    /// Everything achieved so far, one line each ("jelly income level 3"), in order.
    const std::vector<std::string>& Events() const { return events_; }
    /// Stars claimed over every task.
    int Stars() const { return stars_; }
    /// Game seconds of the last new achievement, and the longest wait between two so far (from
    /// the first watch on).
    double LastAt() const { return lastAt_; }
    double LongestQuiet() const { return longestQuiet_; }

  private:
    struct Counts {
        std::vector<int> values;
        bool operator==(const Counts& o) const { return values == o.values; }
    };
    struct Counter {
        std::string name;
        /// Logged with its value ("jelly income level 3"), not just its name ("jelly farm").
        bool counted;
    };
    /// The counters in a fixed order, with their names for the log.
    static Counts Read(const LevelView& view);
    static const std::vector<Counter>& Counters();
    void Note(const std::string& what, double now);

    bool started_ = false;
    Counts last_;
    std::vector<std::string> events_;
    int stars_ = 0;
    double lastAt_ = 0;
    double longestQuiet_ = 0;
};

}  // namespace quill

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/PlayerData.h"

namespace engine {
class World;
}

namespace quill {

/// The economy of one run as a timeline, gathered by watching the game without touching it: once
/// every game second the player's record is compared with the one of the second before, and each
/// difference becomes an event (an unlock, an upgrade, a hire, a star claimed, a star level
/// reached); every game minute the money, the diamonds and the guests served so far are sampled.
/// Written as JSON for `scripts/report`, with a short summary for the end of the run.
class RunReport {
  public:
    struct Event {
        double time = 0;  ///< Game seconds.
        /// "unlock", "upgrade", "hire", "star" or "starLevel".
        std::string kind;
        /// What changed: "machine 2", "farm 3", "machine 1 income", "desk serving time",
        /// "desk cashiers", "waiter 2", "automatic chef", "desk task", "machine 3 task", "star level".
        std::string what;
        /// The level reached (upgrades, star levels, a task's stars); 0 for unlocks and hires.
        int level = 0;

        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("kind", kind);
            v("what", what);
            v("level", level);
        }
    };
    struct Sample {
        double time = 0;  ///< Game seconds, a whole minute (and the run's end).
        double money = 0;
        double diamonds = 0;
        uint64_t guests = 0;  ///< Guests served since the run began.

        template <class V>
        void Fields(V& v) {
            v("time", time);
            v("money", money);
            v("diamonds", diamonds);
            v("guests", guests);
        }
    };

    /// Seconds of game time between looks at the record, and between samples.
    static constexpr double kCheckSeconds = 1;
    static constexpr double kSampleSeconds = 60;

    /// Call after every frame: it looks when a game second has passed since the last look.
    void Observe(const engine::World& world);
    /// A last look and sample at the run's end.
    void Finish(const engine::World& world);

    const std::vector<Event>& Events() const { return events_; }
    const std::vector<Sample>& Samples() const { return samples_; }
    /// Game seconds of the first event of `kind` about `what` at `level` or more; nothing if none.
    std::optional<double> TimeOf(const std::string& kind, const std::string& what, int level = 0) const;
    /// The longest stretch of game time without an event (from the start, between events, to the
    /// end), and where it began.
    double LongestStall(double* from = nullptr) const;
    /// The same up to the last star claimed (0 when none was): once every star is in, nothing is
    /// left to buy, so the wait after it says nothing about the economy.
    double LongestStallBeforeLastStar(double* from = nullptr) const;

    /// The whole report as JSON text.
    std::string ToJson() const;
    /// A few lines for the end of the run: the star levels' times, the last star, the stall.
    std::vector<std::string> Summary() const;

    /// The events that lead from `before` to `after` at `time` (both records of the same level).
    static void Compare(const PlayerData& before, const PlayerData& after, double time,
                        std::vector<Event>& out);

  private:
    double LongestStallUntil(double until, double* from) const;
    void Look(double time);
    void TakeSample(double time);

    std::optional<PlayerData> last_;
    std::vector<Event> events_;
    std::vector<Sample> samples_;
    double nextLook_ = 0;
    double nextSample_ = 0;
    double end_ = 0;
};

}  // namespace quill

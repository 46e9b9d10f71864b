#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/autoplay/BotMoves.h"
#include "game/autoplay/BotProgress.h"
#include "game/autoplay/BotTask.h"
#include "game/autoplay/FloorErrands.h"
#include "game/autoplay/LevelView.h"
#include "game/autoplay/ShopErrands.h"
#include "game/autoplay/TutorialErrands.h"

namespace engine {
class World;
}

namespace quill {

/// A player-like bot: it plays the level from whatever record the game has, only through the
/// world's `engine::Input` (a thumb on the on-screen joystick, taps on the interface), the way a
/// person plays. It reads the game (where things are, prices, what is open) and never writes it.
///
/// Its choices are a priority list of rules, each a condition and an errand. Between errands the
/// first rule whose condition holds starts its errand; an urgent rule (the guide's text, the
/// bonus popup) interrupts whatever runs. An errand that fails or makes no progress within its
/// time gives up: the thumb comes off, one line is logged, and its rule rests a few seconds. The
/// bot's random draws (how long it reads, which of two equal lines it farms) come from a source
/// of its own, seeded from the run's seed, so the game's own random numbers are drawn exactly as
/// in a run that replays the bot's input without the bot.
///
/// Driving: `engine::Input` is plain state that the app clears after every frame, so the bot's
/// input goes in between frames: the app calls `BeforeFrame` once per frame, after
/// `Input::EndFrame` and before `World::Tick`. A call never blocks: it runs the current errand up
/// to its next wait for a frame.
class AutoplayBot {
  public:
    /// Game seconds an errand may take before the bot gives it up, unless its rule says otherwise.
    static constexpr double kErrandSeconds = 90;
    /// Game seconds a rule rests after its errand failed, at least and at most.
    static constexpr float kRestMin = 3;
    static constexpr float kRestMax = 8;
    /// Game seconds between two looks for the parts of the level that appear as lines open.
    static constexpr double kRefreshSeconds = 2;

    AutoplayBot(engine::World& world, uint64_t seed);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    /// One frame of the bot's play: input for the coming `World::Tick`.
    void BeforeFrame();

    /// What it has achieved (unlocks, upgrades, hires, stars) and when.
    const BotProgress& Progress() const { return progress_; }
    /// Errands given up so far.
    int Failures() const { return failures_; }
    /// The errand under way ("" between errands), for a person watching.
    const std::string& Doing() const { return doing_; }

  private:
    struct Rule {
        std::string name;
        /// Interrupts a running errand that is not urgent itself.
        bool urgent = false;
        std::function<bool()> when;
        std::function<BotTask()> errand;
        double seconds = kErrandSeconds;
        /// Game time before which the rule rests (after a failure).
        double restUntil = 0;
    };

    void AddTutorialRules();
    void AddShopRules();
    void AddFloorRules();
    /// The level is on screen and the guide does not hold the chef.
    bool Free() const;
    bool Ready(const Rule& rule) const;
    void StartNext(bool urgentOnly);
    void Start(Rule& rule);
    /// Drops the running errand; `why` (when not empty) is logged as a failure.
    void Stop(const std::string& why);
    void Finish();
    /// The open line whose machine holds the most products worth fetching, or null.
    const LevelView::Line* FetchLine() const;

    engine::World& world_;
    engine::Random random_;
    LevelView view_;
    bool inLevel_ = false;
    double refreshAt_ = 0;
    BotMoves moves_;
    FloorErrands floor_;
    ShopErrands shop_;
    TutorialErrands tutorial_;
    BotProgress progress_;
    std::vector<Rule> rules_;
    BotTask errand_;
    Rule* rule_ = nullptr;
    double deadline_ = 0;
    /// The errand was started this frame, which ran it up to its first wait already.
    bool justStarted_ = false;
    std::string doing_;
    int failures_ = 0;
};

}  // namespace quill

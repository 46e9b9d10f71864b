/*
 * Plays the game by itself, running one errand at a time chosen from a prioritized list of rules.
 * Each rule joins a condition, a task and a time limit. `BeforeFrame` drives it all: it finds or
 * lets go of the level, refreshes its view of it, and then either carries on the current errand or
 * starts the first rule that is ready. `Start`, `Finish` and `Stop` keep the errand, its rule and
 * its displayed name in step, and a rule that fails rests for a random time before it is tried
 * again.
 */
#include "game/autoplay/AutoplayBot.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/EnemyZone.h"
#include "game/core/DataManager.h"
#include "game/core/LevelConfig.h"
#include "game/core/PayOffConfig.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"
#include "game/factory/CollectMoneyController.h"
#include "game/factory/ProductZoneController.h"
#include "game/guests/PayOffController.h"

namespace quill {

namespace {
/// Mixed into the run's seed, so the bot's draws do not follow the game's from the same seed.
constexpr uint64_t kOwnStream = 0xB07B07B07ULL;
/// Products waiting at a machine before the chef fetches them, with and without a waiter there.
constexpr int kFetchAlone = 3;
constexpr int kFetchBesideWaiter = 10;
/// Game seconds the chef serves at the desk on one visit, at most.
constexpr double kServeSeconds = 30;
/// Game seconds in a farm on one visit, at most.
constexpr double kFarmSeconds = 60;
}  // namespace

AutoplayBot::AutoplayBot(engine::World& world, uint64_t seed)
    : world_(world),
      random_(seed ^ kOwnStream),
      moves_(world),
      floor_(moves_, view_, random_),
      shop_(moves_, view_),
      tutorial_(moves_, view_, floor_, random_) {
    // The order of these calls, and of the entries within each, is the priority: `StartNext` takes
    // the first ready rule. Moving an entry changes what the bot prefers to do.
    AddTutorialRules();
    AddShopRules();
    AddFloorRules();
}

// The world may be gone by now: the errand's frames go without a last input.
AutoplayBot::~AutoplayBot() {
    errand_.Reset();
}

// --- The rules, in priority order ------------------------------------------------------------

void AutoplayBot::AddTutorialRules() {
    // The flag after the name marks a rule as urgent: it may interrupt an errand that is not
    // urgent, and it runs even while the game holds the player. The trailing number is the time
    // limit in game seconds; entries without one use the rule's default.
    rules_.push_back({"read the guide", true, [this] { return tutorial_.TextShown(); },
                      [this] { return tutorial_.ReadTheGuide(); }, 20});
    rules_.push_back({"take the bonus", true, [this] { return shop_.BonusOpen(); },
                      [this] { return shop_.TakeBonus(); }, 10});
    // Makes the condition for one tutorial step. It also requires the tutorial to be running, so a
    // step number left over afterwards cannot trigger these rules.
    auto at = [this](int step) {
        return [this, step] { return TutorialErrands::Running() && tutorial_.Step() == step; };
    };
    rules_.push_back({"pay the first machine", false, at(2), [this] { return tutorial_.PayFirstMachine(); }});
    rules_.push_back({"pay the first farm", false, at(3), [this] { return tutorial_.PayFirstFarm(); }});
    rules_.push_back({"gather jelly", false, at(4), [this] { return tutorial_.GatherJelly(); }, 150});
}

void AutoplayBot::AddShopRules() {
    // Keeps shop rules out of the tutorial. The stocking and feeding rules below do not use it, so
    // goods in hand are delivered during the tutorial as well.
    const auto played = [] { return !TutorialErrands::Running(); };
    rules_.push_back({"claim stars", false, [played] { return played() && ShopErrands::StarToClaim(); },
                      [this] { return shop_.ClaimStars(); }, 30});
    // What the chef carries goes where it belongs before anything is bought.
    rules_.push_back({"stock a shelf", false,
                      [this] {
                          for (const LevelView::Line& line : view_.Lines)
                              if (FloorErrands::Open(line) && floor_.Products(line.Id) > 0) return true;
                          return false;
                      },
                      [this]() -> BotTask {
                          // The condition reports only that some line qualifies, so the errand
                          // searches again in the same order and takes the first match.
                          for (const LevelView::Line& line : view_.Lines)
                              if (FloorErrands::Open(line) && floor_.Products(line.Id) > 0)
                                  return floor_.Stock(&line);
                          return {};
                      }});
    rules_.push_back({"feed a machine", false,
                      [this] {
                          for (const LevelView::Line& line : view_.Lines)
                              if (FloorErrands::Open(line) && floor_.Ingredients(line.Id) > 0) return true;
                          return false;
                      },
                      [this]() -> BotTask {
                          for (const LevelView::Line& line : view_.Lines)
                              if (FloorErrands::Open(line) && floor_.Ingredients(line.Id) > 0)
                                  return floor_.Feed(&line);
                          return {};
                      }});
    // `Next` is asked twice, once to see whether there is something to buy and again when the
    // errand starts, so no choice is stored between the two.
    rules_.push_back({"buy", false, [this, played] { return played() && static_cast<bool>(shop_.Next()); },
                      [this] { return shop_.Buy(shop_.Next()); }, 60});
    rules_.push_back({"tap the bonus badge", false,
                      [this, played] { return played() && shop_.BonusOffered(); },
                      [this] { return shop_.TakeBonus(); }, 10});
}

void AutoplayBot::AddFloorRules() {
    const auto played = [] { return !TutorialErrands::Running(); };
    // The chef steps in only when the desk has no staff and a guest is queued or being served. The
    // time limit is the 30 seconds of serving plus 30 more, so that walking there does not use up
    // the serving time.
    rules_.push_back({"serve at the desk", false,
                      [this, played] {
                          const PayOffController* desk = view_.Desk;
                          return played() && desk->CurrentStaffAmount() == 0 &&
                                 (desk->QueueCount() > 0 || desk->CurrentGuest());
                      },
                      [this] { return floor_.Serve(kServeSeconds); }, kServeSeconds + 30});
    rules_.push_back({"collect the pile", false,
                      [this, played] { return played() && view_.Pile && view_.Pile->Amount() > 0; },
                      [this] { return floor_.CollectPile(); }, 40});
    // Needs both room in the chef's hands and a line worth visiting. `FetchLine` is evaluated
    // again for the errand, which therefore goes to the best line at that moment.
    rules_.push_back({"fetch products", false,
                      [this] { return floor_.Carried() < floor_.Capacity() && FetchLine() != nullptr; },
                      [this] { return floor_.Fetch(FetchLine()); }, 50});
    auto at = [this](int step) {
        return [this, step] { return TutorialErrands::Running() && tutorial_.Step() == step; };
    };
    rules_.push_back({"wait for the first guest", false,
                      // Once everything the jelly made is on the shelf: a guest takes what it
                      // asked for before it walks to the desk.
                      [this, at] {
                          const LevelView::Line& first = view_.Lines[0];
                          return at(5)() && floor_.Carried() == 0 && first.Machine &&
                                 FloorErrands::Drained(*first.Machine);
                      },
                      [this] { return tutorial_.WaitForFirstGuest(); }, 150});
    rules_.push_back(
        {"serve the first guest", false, at(6), [this] { return tutorial_.ServeFirstGuest(); }, 80});
    rules_.push_back(
        {"visit the desk's pad", false, at(7), [this] { return tutorial_.PileAndUpgradePad(); }, 60});
    rules_.push_back({"gather the gift", false, at(8), [this] { return tutorial_.GatherDiamonds(); }, 40});
    // Last in the list, so farming fills the time when no other rule is ready. The limit is 60
    // seconds of farming plus 60 for the rest of the trip.
    rules_.push_back({"farm", false, [this, played] { return played() && floor_.NeediestLine() != nullptr; },
                      [this]() -> BotTask {
                          const LevelView::Line* line = floor_.NeediestLine();
                          if (!line) return {};
                          return floor_.FarmFor(line->Farm, floor_.Capacity(), kFarmSeconds);
                      },
                      kFarmSeconds + 60});
}

// Returns the open line with the most products waiting, among those that reach their own
// threshold, or null if none does. After the tutorial, a line with 9 products and a waiter is
// passed over for one with 4 and no waiter, but with 12 products it would win. On a tie the
// earlier line stays, because the comparison is strict.
const LevelView::Line* AutoplayBot::FetchLine() const {
    const LevelView::Line* best = nullptr;
    int most = 0;
    for (const LevelView::Line& line : view_.Lines) {
        if (!FloorErrands::Open(line) || !line.ProductPad) continue;
        const int waiting = line.Machine->ProductionAmount();
        // In the tutorial every product counts; later a waiter carries a line's products by itself.
        int enough = kFetchAlone;
        if (TutorialErrands::Running()) {
            enough = 1;
        } else if (PlayerData::CurrentLevelUpdateData().WaiterHired(line.Id)) {
            enough = kFetchBesideWaiter;
        }
        if (waiting >= enough && waiting > most) {
            best = &line;
            most = waiting;
        }
    }
    return best;
}

// --- Running the errands ---------------------------------------------------------------------

bool AutoplayBot::Free() const {
    // False during the start phase or while the tutorial holds the player. Rules that are not
    // urgent wait for this to become true.
    return !ProductZoneController::OnStartPhase_ && !TutorialErrands::Holding();
}

bool AutoplayBot::Ready(const Rule& rule) const {
    // The cheap tests come first, so a resting or blocked rule does not run its condition, which
    // may scan all the lines.
    if (moves_.Now() < rule.restUntil) return false;
    if (!rule.urgent && !Free()) return false;
    return rule.when();
}

void AutoplayBot::BeforeFrame() {
    // This must come before anything that reads the view, since the errand and the rules hold on
    // to objects of the level. The empty reason ends the errand without counting it as a failure.
    if (inLevel_ && !view_.Live()) {
        // The level has gone (the main menu, a reload): nothing of it may be touched again.
        Stop("");
        inLevel_ = false;
        moves_.SetView(nullptr);
    }
    if (!inLevel_) {
        // Until a level is found nothing below runs, so the rules' conditions can count on a
        // filled view. After a reload the search can succeed in the same frame in which the old
        // level was dropped.
        if (!LevelView::Find(world_, view_)) return;
        inLevel_ = true;
        moves_.SetView(&view_);
        refreshAt_ = moves_.Now() + kRefreshSeconds;
    }
    if (moves_.Now() >= refreshAt_) {
        view_.Refresh();
        refreshAt_ = moves_.Now() + kRefreshSeconds;
    }
    progress_.Watch(view_, moves_.Now());
    if (errand_.Valid()) {
        // Lets an urgent rule take over, unless the current errand is urgent itself. The
        // replacement may complete at once and leave no errand, which is why `Valid` is asked
        // again before the deadline test and once more below.
        if (!rule_->urgent) StartNext(true);
        if (errand_.Valid() && moves_.Now() > deadline_) Stop("ran out of time");
    }
    if (errand_.Valid()) {
        if (!justStarted_) moves_.Resume();
        justStarted_ = false;
        Finish();
        return;
    }
    StartNext(false);
}

void AutoplayBot::StartNext(bool urgentOnly) {
    for (Rule& rule : rules_) {
        if (urgentOnly && !rule.urgent) continue;
        if (!Ready(rule)) continue;
        // Stopped only after a ready replacement is found. The interrupted rule gets no rest, so
        // it can be chosen again as soon as the urgent errand ends.
        if (errand_.Valid()) Stop("");
        Start(rule);
        return;
    }
}

void AutoplayBot::Start(Rule& rule) {
    // Points into the rule list, so the list must not be changed while an errand runs.
    rule_ = &rule;
    doing_ = rule.name;
    deadline_ = moves_.Now() + rule.seconds;
    // Cleared before the errand begins, so that a reason reported by `Finish` cannot come from an
    // earlier one.
    moves_.ClearFailure();
    errand_ = rule.errand();
    moves_.Start(errand_);
    justStarted_ = true;
    // An errand may end within its first stretch, without waiting for a frame, so it is checked
    // here as well.
    Finish();
}

// Does nothing while the errand is still going. A success clears the state without a rest, so the
// same rule may run again straight away; a failure goes through `Stop`, with a general reason if
// the moves recorded none.
void AutoplayBot::Finish() {
    if (!errand_.Done()) return;
    if (!errand_.Succeeded()) {
        const std::string& why = moves_.LastFailure();
        Stop(why.empty() ? "could not be done" : why);
        return;
    }
    errand_.Reset();
    rule_ = nullptr;
    doing_.clear();
    justStarted_ = false;
}

void AutoplayBot::Stop(const std::string& why) {
    moves_.Drop();
    errand_.Reset();
    // An empty `why` means the errand was dropped, not failed: no count, no rest and no log line.
    // Otherwise the rule rests until a random time between the two limits, which lets lower rules
    // have a turn instead of repeating the same failure each frame.
    if (rule_ && !why.empty()) {
        ++failures_;
        rule_->restUntil = moves_.Now() + random_.Range(kRestMin, kRestMax);
        char time[32];
        std::snprintf(time, sizeof time, "%.1f", moves_.Now());
        engine::Log::Info(std::string("autoplay: ") + time + " s: gave up \"" + rule_->name + "\": " + why);
    }
    // Cleared last, because the block above still needs the rule for its rest time and its name.
    rule_ = nullptr;
    doing_.clear();
    justStarted_ = false;
}

}  // namespace quill

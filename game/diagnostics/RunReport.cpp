/*
 * Turns the differences between successive copies of the player's record into timed events, and
 * takes samples of the balances and sales along the way. Observe calls Look when the next look is
 * due; Look compares the stored copy with the live record and then replaces the copy. Finish takes
 * the closing look and sample, which sets the end up to which stalls are measured. ToJson and
 * Summary derive their figures from the collected events without changing them.
 */
#include "game/diagnostics/RunReport.h"

#include <cmath>

#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "engine/storage/Json.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/guests/PayOffController.h"

namespace quill {

namespace {

// Points at the live record, which goes on changing, so Look has to keep a copy to have a state to
// compare with. Null without a hub or a record.
const PlayerData* LiveRecord() {
    if (!GM::Ins() || !GM::DataManager().HasRecord()) return nullptr;
    return &DataManager::Player();
}

/// One event per step from `from` to `to`, so a panel bought twice within a second shows both.
void Steps(std::vector<RunReport::Event>& out, double time, const char* kind, const std::string& what,
           int from, int to) {
    // A rise from 2 to 4 adds events for levels 3 and 4; a level that stays or falls adds none.
    for (int level = from + 1; level <= to; ++level) out.push_back({time, kind, what, level});
}

int At(const std::vector<int>& levels, size_t i) {
    // A list too short for the line reads as level 0, so one that grows between two looks still
    // yields its steps.
    return i < levels.size() ? levels[i] : 0;
}

void CompareLine(const LevelUpgradeData& b, const LevelUpgradeData& a, int line, double time,
                 std::vector<RunReport::Event>& out) {
    struct Line {
        double LevelUpgradeData::*machine;
        double LevelUpgradeData::*farm;
        int LevelUpgradeData::*stars;
        int LevelUpgradeData::*waiter;
    };
    // The record has separate numbered fields for each line; the member pointers let the same
    // comparisons serve all three.
    static constexpr Line kLines[] = {
        {&LevelUpgradeData::Blender1UnlockMoney_, &LevelUpgradeData::Area1UnlockMoney_,
         &LevelUpgradeData::Blender1TaskStar_, &LevelUpgradeData::Waiter1Hired_},
        {&LevelUpgradeData::Blender2UnlockMoney_, &LevelUpgradeData::Area2UnlockMoney_,
         &LevelUpgradeData::Blender2TaskStar_, &LevelUpgradeData::Waiter2Hired_},
        {&LevelUpgradeData::Blender3UnlockMoney_, &LevelUpgradeData::Area3UnlockMoney_,
         &LevelUpgradeData::Blender3TaskStar_, &LevelUpgradeData::Waiter3Hired_},
    };
    // Lines count from 1 and the table from 0, so `line` must be 1 to 3.
    const Line& l = kLines[line - 1];
    const std::string n = std::to_string(line);
    // A remaining price that reaches nothing is a pad paid off.
    if (b.*l.machine > 0 && a.*l.machine <= 0) out.push_back({time, "unlock", "machine " + n, 0});
    // Both sides are tested so that the event falls on the look where the price runs out, and not
    // on later ones.
    if (b.*l.farm > 0 && a.*l.farm <= 0) out.push_back({time, "unlock", "farm " + n, 0});
    const size_t i = static_cast<size_t>(line - 1);
    Steps(out, time, "upgrade", "machine " + n + " income", At(b.BlenderLevelIncome_, i),
          At(a.BlenderLevelIncome_, i));
    Steps(out, time, "upgrade", "machine " + n + " cycle time", At(b.BlenderLevelDuration_, i),
          At(a.BlenderLevelDuration_, i));
    if (b.*l.waiter == 0 && a.*l.waiter != 0) out.push_back({time, "hire", "waiter " + n, 0});
    Steps(out, time, "star", "machine " + n + " task", b.*l.stars, a.*l.stars);
}

std::string Clock(double seconds) {
    // Rounding comes before the split into minutes, so 119.6 becomes 120 and prints as "2m00s",
    // never as "1m60s".
    const long whole = std::lround(seconds);
    const long minutes = whole / 60;
    const long rest = whole % 60;
    return engine::Format("{0}m{1}{2}s", minutes, rest < 10 ? "0" : "", rest);
}

/// The JSON document: the run's length, the events, the samples and the summary's figures.
struct Document {
    double seconds = 0;
    std::vector<RunReport::Event> events;
    std::vector<RunReport::Sample> minutes;
    double starLevel2 = -1;  ///< Game seconds; -1 when never reached.
    double starLevel3 = -1;
    double lastStar = -1;
    int stars = 0;
    double longestStall = 0;
    double longestStallFrom = 0;
    double longestStallBeforeLastStar = 0;
    double longestStallBeforeLastStarFrom = 0;

    template <class V>
    void Fields(V& v) {
        // The quoted names are the keys of the JSON, so changing one changes the report for
        // whatever reads it.
        v("seconds", seconds);
        v("events", events);
        v("minutes", minutes);
        v("starLevel2", starLevel2);
        v("starLevel3", starLevel3);
        v("lastStar", lastStar);
        v("stars", stars);
        v("longestStall", longestStall);
        v("longestStallFrom", longestStallFrom);
        v("longestStallBeforeLastStar", longestStallBeforeLastStar);
        v("longestStallBeforeLastStarFrom", longestStallBeforeLastStarFrom);
    }
};

}  // namespace

void RunReport::Compare(const PlayerData& before, const PlayerData& after, double time,
                        std::vector<Event>& out) {
    // Upgrades of two different levels cannot be compared, so a look that spans a change of level
    // adds no events.
    if (before.Level_ != after.Level_) return;
    const size_t level = static_cast<size_t>(after.Level_);
    // Both copies need an entry for the level: with level 1, a list of one entry ends the
    // comparison here.
    if (level >= before.ListLevelUpdateData_.size() || level >= after.ListLevelUpdateData_.size()) return;
    const LevelUpgradeData& b = before.ListLevelUpdateData_[level];
    const LevelUpgradeData& a = after.ListLevelUpdateData_[level];
    for (int line = 1; line <= 3; ++line) CompareLine(b, a, line, time, out);
    Steps(out, time, "upgrade", "desk serving time", b.PayOffDurationLevel_, a.PayOffDurationLevel_);
    Steps(out, time, "upgrade", "desk cashiers", b.PayOffStaffLevel_, a.PayOffStaffLevel_);
    if (b.AutoChefHired_ == 0 && a.AutoChefHired_ != 0) out.push_back({time, "hire", "automatic chef", 0});
    Steps(out, time, "star", "desk task", b.PayOffTaskStar_, a.PayOffTaskStar_);
    Steps(out, time, "starLevel", "star level", before.LevelStar_, after.LevelStar_);
}

void RunReport::Observe(const engine::World& world) {
    const double time = world.GetTime().GameTime();
    // The small allowance absorbs rounding: when the next look is due at 5 s, a time a hair below
    // 5 still counts.
    if (time + 1e-9 < nextLook_) return;
    Look(time);
}

void RunReport::Finish(const engine::World& world) {
    const double time = world.GetTime().GameTime();
    Look(time);
    // Look may have just sampled this very time, in which case a second sample would repeat it.
    if (LiveRecord() && (samples_.empty() || samples_.back().time < time)) TakeSample(time);
}

void RunReport::Look(double time) {
    const PlayerData* record = LiveRecord();
    // Set before the record is tested, so the run's length is right even without a record.
    end_ = time;
    if (!record) return;
    // Rounds down to a multiple of the step and adds one step, so looks do not drift and a long
    // frame skips those it missed. With a step of 10, a look at 23 s sets the next to 30.
    nextLook_ = std::floor(time / kCheckSeconds + 1e-9) * kCheckSeconds + kCheckSeconds;
    // The first look has no copy to compare with, so what the record already held at that point
    // yields no events.
    if (last_) Compare(*last_, *record, time, events_);
    last_ = *record;
    if (time + 1e-9 >= nextSample_) {
        TakeSample(time);
        nextSample_ = std::floor(time / kSampleSeconds + 1e-9) * kSampleSeconds + kSampleSeconds;
    }
}

void RunReport::TakeSample(double time) {
    // Dereferences without a test: callers must have made sure that there is a record.
    const PlayerData& record = *LiveRecord();
    samples_.push_back({time, record.Money_, record.Diamond_, PayOffController::SalesCompleted()});
}

std::optional<double> RunReport::TimeOf(const std::string& kind, const std::string& what, int level) const {
    // Events are stored in time order, so the first match is the earliest.
    for (const Event& e : events_) {
        if (e.kind == kind && e.what == what && e.level >= level) return e.time;
    }
    return std::nullopt;
}

double RunReport::LongestStall(double* from) const { return LongestStallUntil(end_, from); }

double RunReport::LongestStallBeforeLastStar(double* from) const {
    // Without a star this stays 0, and the stall comes out as 0 from 0.
    double last = 0;
    for (const Event& e : events_) {
        if (e.kind == "star") last = e.time;
    }
    return LongestStallUntil(last, from);
}

// Measures the gaps between neighbouring events, with time 0 and `until` as the outer ends. Events
// at 10, 40 and 50 with `until` 100 give gaps of 10, 30, 10 and 50, so the result is 50, starting
// from 50.
double RunReport::LongestStallUntil(double until, double* from) const {
    double longest = 0;
    double start = 0;
    double previous = 0;
    auto gap = [&](double at) {
        // The strict comparison keeps the earliest of several equal gaps.
        if (at - previous > longest) {
            longest = at - previous;
            start = previous;
        }
        previous = at;
    };
    for (const Event& e : events_) {
        if (e.time > until) break;
        gap(e.time);
    }
    // The stretch after the last event counts too; with no events it is the whole span.
    gap(until);
    if (from) *from = start;
    return longest;
}

std::string RunReport::ToJson() const {
    Document doc;
    doc.seconds = end_;
    doc.events = events_;
    doc.minutes = samples_;
    doc.starLevel2 = TimeOf("starLevel", "star level", 2).value_or(-1);
    doc.starLevel3 = TimeOf("starLevel", "star level", 3).value_or(-1);
    for (const Event& e : events_) {
        if (e.kind != "star") continue;
        ++doc.stars;
        // Overwritten by each star in turn, so the latest remains; without one it keeps its -1.
        doc.lastStar = e.time;
    }
    doc.longestStall = LongestStall(&doc.longestStallFrom);
    doc.longestStallBeforeLastStar = LongestStallBeforeLastStar(&doc.longestStallBeforeLastStarFrom);
    return engine::Json::Write(doc, 2) + "\n";
}

std::vector<std::string> RunReport::Summary() const {
    auto when = [](std::optional<double> t) { return t ? Clock(*t) : std::string("not reached"); };
    std::vector<std::string> lines;
    lines.push_back("report: star level 2 " + when(TimeOf("starLevel", "star level", 2)) + ", star level 3 " +
                    when(TimeOf("starLevel", "star level", 3)));
    int stars = 0;
    double last = 0;
    for (const Event& e : events_) {
        if (e.kind != "star") continue;
        ++stars;
        last = e.time;
    }
    lines.push_back(stars == 0
                        ? std::string("report: no star claimed")
                        : engine::Format("report: {0} stars claimed, the last at {1}", stars, Clock(last)));
    double from = 0;
    const double stall = LongestStall(&from);
    double beforeFrom = 0;
    const double before = LongestStallBeforeLastStar(&beforeFrom);
    // Before any star, the bracket reads "0m00s from 0m00s".
    lines.push_back(engine::Format(
        "report: {0} events; the longest stretch without progress {1} from {2} ({3} from {4} before the last star)",
        events_.size(), Clock(stall), Clock(from), Clock(before), Clock(beforeFrom)));
    return lines;
}

}  // namespace quill

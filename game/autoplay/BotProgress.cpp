/*
 * Finds the player's gains by comparing two snapshots of the level and the record. `Read` lays the
 * state out as a flat list of numbers, `Counters` names them by position, and `Watch` compares the
 * list with the previous one and passes each rise to `Note`. The two lists must stay in the same
 * order, with the star total last.
 */
#include "game/autoplay/BotProgress.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/autoplay/LevelView.h"
#include "game/combat/EnemyZone.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/factory/BlenderController.h"

namespace quill {

namespace {
// A list too short for the index reads as level 0.
int At(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}
}  // namespace

const std::vector<BotProgress::Counter>& BotProgress::Counters() {
    // In the order `Read` fills them; a counter that is a level or a number is logged with it.
    static const std::vector<Counter> counters = {
        {"tutorial done", false},
        {"jelly machine", false},
        {"caramel machine", false},
        {"ice cream machine", false},
        {"jelly farm", false},
        {"caramel farm", false},
        {"ice cream farm", false},
        {"jelly income level", true},
        {"caramel income level", true},
        {"ice cream income level", true},
        {"jelly cycle time level", true},
        {"caramel cycle time level", true},
        {"ice cream cycle time level", true},
        {"desk serving time level", true},
        {"cashiers", true},
        {"jelly waiter", false},
        {"caramel waiter", false},
        {"ice cream waiter", false},
        {"automatic chef", false},
        {"stars", true},
    };
    return counters;
}

BotProgress::Counts BotProgress::Read(const LevelView& view) {
    const LevelUpgradeData& r = PlayerData::CurrentLevelUpdateData();
    Counts c;
    auto& v = c.values;
    v.push_back(PlayerData::OnTutorial() != 0 ? 1 : 0);
    // One value per line of the view, here and for the farms below: the names in `Counters` fit
    // only while the view has three lines, in that order.
    for (const LevelView::Line& line : view.Lines)
        v.push_back(line.Machine && line.Machine->OnActive() ? 1 : 0);
    for (const LevelView::Line& line : view.Lines) v.push_back(line.Farm && line.Farm->OnActive() ? 1 : 0);
    for (size_t i = 0; i < 3; ++i) v.push_back(At(r.BlenderLevelIncome_, i));
    for (size_t i = 0; i < 3; ++i) v.push_back(At(r.BlenderLevelDuration_, i));
    v.push_back(r.PayOffDurationLevel_);
    v.push_back(r.PayOffStaffLevel_);
    for (int line = 1; line <= 3; ++line) v.push_back(r.WaiterHired(line) ? 1 : 0);
    v.push_back(r.AutoChefHired() ? 1 : 0);
    v.push_back(r.PayOffTaskStar_ + r.Blender1TaskStar_ + r.Blender2TaskStar_ + r.Blender3TaskStar_);
    return c;
}

void BotProgress::Watch(const LevelView& view, double now) {
    const Counts counts = Read(view);
    // The first look is only a baseline: what the record already holds is not reported, and the
    // quiet time counts from here.
    if (!started_) {
        started_ = true;
        last_ = counts;
        lastAt_ = now;
        stars_ = counts.values.back();
        return;
    }
    // Taken every frame, before `Note` can move `lastAt_`, so a stretch that is still running
    // counts too.
    if (now - lastAt_ > longestQuiet_) longestQuiet_ = now - lastAt_;
    if (counts == last_) return;
    const std::vector<Counter>& counters = Counters();
    for (size_t i = 0; i < counts.values.size() && i < counters.size(); ++i) {
        // Only gains are progress (a level's record read afresh after a restart is not).
        if (counts.values[i] <= last_.values[i]) continue;
        const Counter& counter = counters[i];
        // A jump from level 2 to 4 between two looks gives one entry, with the 4.
        Note(counter.counted ? counter.name + " " + std::to_string(counts.values[i]) : counter.name, now);
    }
    // Replaced after a drop as well, so a level won again later is reported again.
    last_ = counts;
    stars_ = counts.values.back();
}

void BotProgress::Note(const std::string& what, double now) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", now);
    engine::Log::Info(std::string("autoplay: ") + time + " s: " + what);
    events_.push_back(what);
    lastAt_ = now;
}

}  // namespace quill

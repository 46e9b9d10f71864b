/*
 * Brings a player record within what the configured levels allow and describes each correction in
 * a line of text. Unplayable comes first, because Repair uses the record's level as an index into
 * both the configurations and the record's own list. Repair makes all numbers finite, limits the
 * resources, and then fits the current level's upgrade levels and task stars to its configuration;
 * records of other levels get only the finite pass. The helpers report through one Changes object
 * that appends to the list being returned, so an empty list means no value was corrected.
 */
#include "game/core/PlayerDataCheck.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/core/StringFormat.h"
#include "game/core/LevelConfig.h"
#include "game/core/PlayerData.h"

namespace quill {

namespace {

/// Collects the changes of one check, each as "<field> was <value>, <why>; set to <value>".
class Changes {
  public:
    // Keeps a reference, so the list must outlive this object. Lines already in it stay, which
    // lets Repair add to those from ClampNonFinite.
    explicit Changes(std::vector<std::string>& lines) : lines_(lines) {}

    /// Moves `value` into low..high; `why` says what the range is.
    template <class T>
    void Clamp(const std::string& field, T& value, T low, T high, std::string_view why) {
        // The value must not be NaN: it would fail both comparisons and then be set to `high`,
        // turning a broken balance into the largest one. That is why the finite pass runs before
        // any clamping. All three numbers share one type, hence the 0.0 and 0.0f at the calls.
        if (value >= low && value <= high) return;
        const T set = value < low ? low : high;
        // Noted before the assignment, while `value` still holds what was found.
        Note(field, value, why, set);
        value = set;
    }

    void Finite(const std::string& field, double& value) {
        if (std::isfinite(value)) return;
        // NaN becomes 0, and an infinity becomes the largest finite value of its sign.
        const double set = PlayerDataCheck::Finite(value, 0);
        Note(field, value, "not a finite number", set);
        value = set;
    }
    void Finite(const std::string& field, float& value) {
        if (std::isfinite(value)) return;
        const float set = PlayerDataCheck::FiniteFloat(value, 0);
        Note(field, value, "not a finite number", set);
        value = set;
    }

  private:
    template <class T>
    void Note(const std::string& field, T found, std::string_view why, T set) {
        lines_.push_back(engine::Format("{0} was {1}, {2}; set to {3}", field, found, why, set));
    }

    std::vector<std::string>& lines_;
};

// Uses the record's JSON keys, so a line can be matched to the saved text: level 2 and
// "_PayOffStaffLevel" give "_ListLevelUpdateData[2]._PayOffStaffLevel".
std::string LevelField(int level, std::string_view field) {
    return engine::Format("_ListLevelUpdateData[{0}].{1}", level, field);
}

// For example "_ListLevelUpdateData[0]._BlenderLevelIncome[1]", where the last index is the list
// position and not the line id.
std::string EntryField(int level, std::string_view list, int entry) {
    return engine::Format("{0}[{1}]", LevelField(level, list), entry);
}

std::string PastTrack(std::string_view track, int lastRow) {
    return engine::Format("outside the {0} track (rows 0 to {1})", track, lastRow);
}

template <class Row>
int LastRow(const std::vector<Row>& rows) {
    // Relies on tracks never being empty. No rows would give -1, a high bound below the low bound
    // of 0.
    return static_cast<int>(rows.size()) - 1;
}

// The fields are listed by hand. A new floating-point field of the level record needs its own line
// here, or a non-finite value in it would be written as null.
void ClampNumbers(LevelUpgradeData& r, int level, Changes& changes) {
    const auto field = [level](std::string_view name) { return LevelField(level, name); };
    changes.Finite(field("_Area1UnlockMoney"), r.Area1UnlockMoney_);
    changes.Finite(field("_Blender1UnlockMoney"), r.Blender1UnlockMoney_);
    changes.Finite(field("_Area2UnlockMoney"), r.Area2UnlockMoney_);
    changes.Finite(field("_Blender2UnlockMoney"), r.Blender2UnlockMoney_);
    changes.Finite(field("_Area3UnlockMoney"), r.Area3UnlockMoney_);
    changes.Finite(field("_Blender3UnlockMoney"), r.Blender3UnlockMoney_);
    changes.Finite(field("_MaxMoneyEarn"), r.MaxMoneyEarn_);
}

/// One list of per-machine upgrade levels into the machines' tracks (`rowsOf(line)` is the
/// track of line id `line`). Entries that belong to no machine are never read; they are only kept
/// from being negative.
template <class RowsOf>
void RepairMachineTracks(std::vector<int>& levels, int level, std::string_view list, std::string_view track,
                         const LevelConfig& config, RowsOf rowsOf, Changes& changes) {
    const int machines = static_cast<int>(config.ListFunctionalAreaConfig_.size());
    for (int entry = 0; entry < static_cast<int>(levels.size()); ++entry) {
        const int line = entry + 1;
        const std::string field = EntryField(level, list, entry);
        if (line >= machines || line > 3) {
            changes.Clamp(field, levels[entry], 0, std::numeric_limits<int>::max(), "below 0");
            continue;
        }
        const int last = LastRow(rowsOf(config.Machine(line)));
        changes.Clamp(field, levels[entry], 0, last,
                      PastTrack(engine::Format("line {0} {1}", line, track), last));
    }
}

void RepairTracks(LevelUpgradeData& r, int level, const LevelConfig& config, Changes& changes) {
    // The lambdas return `const auto&` so that a machine's row list is looked at in place; plain
    // `auto` would copy the list on each call.
    RepairMachineTracks(
        r.BlenderLevelIncome_, level, "_BlenderLevelIncome", "income", config,
        [](const FunctionalAreaConfig& m) -> const auto& { return m.ListIncomeUpgrade_; }, changes);
    RepairMachineTracks(
        r.BlenderLevelDuration_, level, "_BlenderLevelDuration", "cycle-time", config,
        [](const FunctionalAreaConfig& m) -> const auto& { return m.ListProductUpgrade_; }, changes);
    // If a track has shrunk from 6 rows to 4, a saved level of 5 becomes 3, the last row left.
    const int lastProcess = LastRow(config.PayOffConfig_.ListProcessUpgrade_);
    changes.Clamp(LevelField(level, "_PayOffDurationLevel"), r.PayOffDurationLevel_, 0, lastProcess,
                  PastTrack("cash desk's process-time", lastProcess));
    const int lastStaff = LastRow(config.PayOffConfig_.ListStaffUpgrade_);
    changes.Clamp(LevelField(level, "_PayOffStaffLevel"), r.PayOffStaffLevel_, 0, lastStaff,
                  PastTrack("cash desk's staff", lastStaff));
}

void RepairTaskStars(LevelUpgradeData& r, int level, Changes& changes) {
    // MaxLevelStar counts with the same constant, so the limit on task stars and the limit on star
    // levels move together.
    constexpr int kMax = LevelUpgradeData::kMaxTaskStars;
    const std::string why = engine::Format("outside 0 to {0}", kMax);
    changes.Clamp(LevelField(level, "_PayOffTaskStar"), r.PayOffTaskStar_, 0, kMax, why);
    changes.Clamp(LevelField(level, "_Blender1TaskStar"), r.Blender1TaskStar_, 0, kMax, why);
    changes.Clamp(LevelField(level, "_Blender2TaskStar"), r.Blender2TaskStar_, 0, kMax, why);
    changes.Clamp(LevelField(level, "_Blender3TaskStar"), r.Blender3TaskStar_, 0, kMax, why);
}

void RepairResources(PlayerData& p, std::size_t levelCount, Changes& changes) {
    constexpr double kMaxMoney = std::numeric_limits<double>::max();
    constexpr float kMaxFloat = std::numeric_limits<float>::max();
    // The upper bounds are the largest finite values, so after the finite pass only a negative
    // balance is changed, as the text "below 0" says. Money at minus infinity yields two lines:
    // first to the lowest finite value, then to 0.
    changes.Clamp("_Money", p.Money_, 0.0, kMaxMoney, "below 0");
    changes.Clamp("_Diamond", p.Diamond_, 0.0f, kMaxFloat, "below 0");
    changes.Clamp("_Gold", p.Gold_, 0.0f, kMaxFloat, "below 0");
    // The fourth star turns into a star level at once, so a resting count is at most 3.
    const int lastStar = PlayerData::kStarsPerLevelStar - 1;
    changes.Clamp("_Star", p.Star_, 0, lastStar, engine::Format("outside 0 to {0}", lastStar));
    const int maxLevelStar = PlayerDataCheck::MaxLevelStar(levelCount);
    changes.Clamp("_LevelStar", p.LevelStar_, PlayerData::kNewPlayerLevelStar, maxLevelStar,
                  engine::Format("outside the star levels the levels offer ({0} to {1})",
                                 PlayerData::kNewPlayerLevelStar, maxLevelStar));
}

}  // namespace

std::string PlayerDataCheck::Unplayable(const PlayerData& record, const std::vector<LevelConfig>& levels) {
    const int count = static_cast<int>(levels.size());
    // With no levels configured every record is refused here.
    if (record.Level_ < 0 || record.Level_ >= count) {
        return engine::Format("_Level {0} is not a configured level (0 to {1})", record.Level_, count - 1);
    }
    // A negative level has been turned away above, so the cast to an unsigned type keeps its
    // value.
    if (static_cast<std::size_t>(record.Level_) >= record.ListLevelUpdateData_.size()) {
        return engine::Format("_ListLevelUpdateData has no record for level {0}", record.Level_);
    }
    return {};
}

std::vector<std::string> PlayerDataCheck::Repair(PlayerData& record, const std::vector<LevelConfig>& levels) {
    // Callers must have had an empty answer from Unplayable; with asserts compiled out, nothing
    // else here guards the two lookups by level below.
    assert(Unplayable(record, levels).empty());
    std::vector<std::string> lines = ClampNonFinite(record);
    Changes changes(lines);
    RepairResources(record, levels.size(), changes);

    const int level = record.Level_;
    const LevelConfig& config = levels[level];
    LevelUpgradeData& current = record.ListLevelUpdateData_[level];
    // A level that has gained machines since the record was written starts them at level 0.
    const std::size_t machines = config.ListFunctionalAreaConfig_.size();
    // Lists only grow, so entries beyond the configured areas survive. Padding goes before
    // RepairTracks so that the added zeros are checked with the rest. It adds no line to the
    // result.
    if (current.BlenderLevelIncome_.size() < machines) current.BlenderLevelIncome_.resize(machines, 0);
    if (current.BlenderLevelDuration_.size() < machines) current.BlenderLevelDuration_.resize(machines, 0);
    RepairTracks(current, level, config, changes);
    RepairTaskStars(current, level, changes);
    return lines;
}

std::vector<std::string> PlayerDataCheck::ClampNonFinite(PlayerData& record) {
    std::vector<std::string> lines;
    Changes changes(lines);
    changes.Finite("_Money", record.Money_);
    changes.Finite("_Diamond", record.Diamond_);
    changes.Finite("_Gold", record.Gold_);
    changes.Finite("_Exp", record.Exp_);
    // Goes through every level record, not just the current one, because the whole list is written
    // out.
    for (std::size_t i = 0; i < record.ListLevelUpdateData_.size(); ++i) {
        ClampNumbers(record.ListLevelUpdateData_[i], static_cast<int>(i), changes);
    }
    return lines;
}

int PlayerDataCheck::MaxLevelStar(std::size_t levelCount) {
    // Counted in long long so that a large level count does not overflow before the result is
    // capped to int. Division drops the remainder: 60 task stars in all give 1 + 15 = 16, and so
    // do 63.
    const long long stars = static_cast<long long>(levelCount) * LevelUpgradeData::kTasksPerLevel *
                            LevelUpgradeData::kMaxTaskStars;
    const long long most = PlayerData::kNewPlayerLevelStar + stars / PlayerData::kStarsPerLevelStar;
    return most > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(most);
}

double PlayerDataCheck::Finite(double value, double ifNaN) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // NaN is tested first because it compares false with both limits and would pass through the
    // next line unchanged.
    if (std::isnan(value)) return ifNaN;
    return value > kMax ? kMax : (value < -kMax ? -kMax : value);
}

float PlayerDataCheck::FiniteFloat(double value, float ifNaN) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) return ifNaN;
    // Limited while still a double, since casting a double beyond float's range is undefined
    // behavior: 1e39 is cut to the largest float first.
    return static_cast<float>(value > kMax ? kMax : (value < -kMax ? -kMax : value));
}

}  // namespace quill

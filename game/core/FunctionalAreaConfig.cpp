/*
 * Turns a machine's id and a level record into that machine's current and next income, cycle time
 * and prices. The id gives an index into the record's level lists, and the level found there picks
 * a row of the matching track. The forms without a record fetch the live one and delegate to those
 * that take it, so a raised level shows on the next read.
 */
#include "game/core/FunctionalAreaConfig.h"

#include <cassert>
#include <limits>

#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/core/UpgradeTrack.h"

namespace quill {

namespace {

int EntryOf(const std::vector<int>& levels, int index) {
    assert(index >= 0 && "machine ids are checked at load");
    // A list too short for this machine reads as level 0, so a record with fewer entries than the
    // configuration has machines still gives a usable row.
    return static_cast<size_t>(index) < levels.size() ? levels[index] : 0;
}

}  // namespace

int FunctionalAreaConfig::MachineIndex() const {
    // An id too large for an int (or not digits) is no line's: it reads as the largest index,
    // which the load's check of the line id then names, instead of overflowing.
    constexpr int kLargest = std::numeric_limits<int>::max();
    int id = 0;
    for (char c : ID_) {
        const int digit = c - '0';
        // Tests for overflow before multiplying. With a 32-bit int, id 214748364 followed by digit
        // 7 just fits, while digit 8 gives the limit (2147483647 - 8) / 10 = 214748363 and is
        // turned away.
        if (digit < 0 || digit > 9 || id > (kLargest - digit) / 10) return kLargest - 1;
        id = id * 10 + digit;
    }
    // Id "3" gives entry 2. An empty id or "0" gives -1, which `EntryOf` asserts against.
    return id - 1;
}

int FunctionalAreaConfig::IncomeLevel(const LevelUpgradeData& r) const {
    return EntryOf(r.BlenderLevelIncome_, MachineIndex());
}

int FunctionalAreaConfig::DurationLevel(const LevelUpgradeData& r) const {
    return EntryOf(r.BlenderLevelDuration_, MachineIndex());
}

int FunctionalAreaConfig::CurrentLevel(const LevelUpgradeData& r) const {
    return IncomeLevel(r);
}

double FunctionalAreaConfig::UnlockPrice() const {
    return track::At(ListIncomeUpgrade_, 0).Price_;
}

double FunctionalAreaConfig::CurrentIncome(const LevelUpgradeData& r) const {
    return track::At(ListIncomeUpgrade_, IncomeLevel(r)).Income_;
}

double FunctionalAreaConfig::NextIncome(const LevelUpgradeData& r) const {
    return track::NextRow(ListIncomeUpgrade_, IncomeLevel(r)).Income_;
}

double FunctionalAreaConfig::CurrentIncomePrice(const LevelUpgradeData& r) const {
    return track::NextPrice(ListIncomeUpgrade_, IncomeLevel(r));
}

bool FunctionalAreaConfig::IsMaxIncome(const LevelUpgradeData& r) const {
    return track::IsMax(ListIncomeUpgrade_, IncomeLevel(r));
}

float FunctionalAreaConfig::CurrentDuration(const LevelUpgradeData& r) const {
    return track::At(ListProductUpgrade_, DurationLevel(r)).Duration_;
}

float FunctionalAreaConfig::NextDuration(const LevelUpgradeData& r) const {
    return track::NextRow(ListProductUpgrade_, DurationLevel(r)).Duration_;
}

double FunctionalAreaConfig::CurrentDurationPrice(const LevelUpgradeData& r) const {
    return track::NextPrice(ListProductUpgrade_, DurationLevel(r));
}

bool FunctionalAreaConfig::IsMaxDuration(const LevelUpgradeData& r) const {
    return track::IsMax(ListProductUpgrade_, DurationLevel(r));
}

int FunctionalAreaConfig::CurrentLevel() const {
    return CurrentLevel(PlayerData::CurrentLevelUpdateData());
}
double FunctionalAreaConfig::CurrentIncome() const {
    return CurrentIncome(PlayerData::CurrentLevelUpdateData());
}
double FunctionalAreaConfig::NextIncome() const {
    return NextIncome(PlayerData::CurrentLevelUpdateData());
}
double FunctionalAreaConfig::CurrentIncomePrice() const {
    return CurrentIncomePrice(PlayerData::CurrentLevelUpdateData());
}
bool FunctionalAreaConfig::IsMaxIncome() const {
    return IsMaxIncome(PlayerData::CurrentLevelUpdateData());
}
float FunctionalAreaConfig::CurrentDuration() const {
    return CurrentDuration(PlayerData::CurrentLevelUpdateData());
}
float FunctionalAreaConfig::NextDuration() const {
    return NextDuration(PlayerData::CurrentLevelUpdateData());
}
double FunctionalAreaConfig::CurrentDurationPrice() const {
    return CurrentDurationPrice(PlayerData::CurrentLevelUpdateData());
}
bool FunctionalAreaConfig::IsMaxDuration() const {
    return IsMaxDuration(PlayerData::CurrentLevelUpdateData());
}

void FunctionalAreaConfig::AddIncomeLevel(int level, int price, int income, std::string_view bonus) {
    // Appends at the end. Lookups go by a row's position and not by its `level`, so rows must be
    // added in level order, starting with the unlock row.
    ListIncomeUpgrade_.emplace_back(level, price, income, bonus);
}

void FunctionalAreaConfig::Clear() {
    // Leaves both tracks empty, so no price, income or duration may be read until rows are added
    // again.
    ListIncomeUpgrade_.clear();
    ListProductUpgrade_.clear();
}

}  // namespace quill

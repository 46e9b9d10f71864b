/*
 * Looks up the cash desk's values by handing one of its two row lists, and the player's level on
 * that track, to the shared track helpers. Process time goes by PayOffDurationLevel_ and staff by
 * PayOffStaffLevel_, two separate positions. The forms without arguments pass the live record of
 * the current level to the forms that take one, so both give answers by the same path. Lookups
 * change neither the tracks nor the record.
 */
#include "game/core/PayOffConfig.h"

#include "game/core/LevelUpgradeData.h"
#include "game/core/PlayerData.h"
#include "game/core/UpgradeTrack.h"

namespace quill {

int PayOffConfig::CurrentLevel(const LevelUpgradeData& r) const {
    return r.PayOffDurationLevel_;
}

float PayOffConfig::CurrentProcessDuration(const LevelUpgradeData& r) const {
    return track::At(ListProcessUpgrade_, r.PayOffDurationLevel_).Duration_;
}

// With durations 5, 4, 3 at level 2 this gives 3 again, the same as the current value;
// IsMaxUpgradeDuration tells the two cases apart.
float PayOffConfig::NextProcessDuration(const LevelUpgradeData& r) const {
    return track::NextRow(ListProcessUpgrade_, r.PayOffDurationLevel_).Duration_;
}

// Test for -1 before comparing with a balance, since any balance from 0 up would seem to cover it.
double PayOffConfig::UpProcessDurationPrice(const LevelUpgradeData& r) const {
    return track::NextPrice(ListProcessUpgrade_, r.PayOffDurationLevel_);
}

bool PayOffConfig::IsMaxUpgradeDuration(const LevelUpgradeData& r) const {
    return track::IsMax(ListProcessUpgrade_, r.PayOffDurationLevel_);
}

int PayOffConfig::CurrentStaffCount(const LevelUpgradeData& r) const {
    return track::At(ListStaffUpgrade_, r.PayOffStaffLevel_).StaffCount_;
}

int PayOffConfig::NextStaffCount(const LevelUpgradeData& r) const {
    return track::NextRow(ListStaffUpgrade_, r.PayOffStaffLevel_).StaffCount_;
}

int PayOffConfig::UpStaffCountPrice(const LevelUpgradeData& r) const {
    // The cast cuts toward zero and leaves the -1 mark intact.
    return static_cast<int>(track::NextPrice(ListStaffUpgrade_, r.PayOffStaffLevel_));
}

bool PayOffConfig::IsMaxUpgradeStaff(const LevelUpgradeData& r) const {
    return track::IsMax(ListStaffUpgrade_, r.PayOffStaffLevel_);
}

// Nothing is cached: each call reads the live record anew, so an upgrade shows at the next call.
int PayOffConfig::CurrentLevel() const {
    return CurrentLevel(PlayerData::CurrentLevelUpdateData());
}
float PayOffConfig::CurrentProcessDuration() const {
    return CurrentProcessDuration(PlayerData::CurrentLevelUpdateData());
}
float PayOffConfig::NextProcessDuration() const {
    return NextProcessDuration(PlayerData::CurrentLevelUpdateData());
}
double PayOffConfig::UpProcessDurationPrice() const {
    return UpProcessDurationPrice(PlayerData::CurrentLevelUpdateData());
}
bool PayOffConfig::IsMaxUpgradeDuration() const {
    return IsMaxUpgradeDuration(PlayerData::CurrentLevelUpdateData());
}
int PayOffConfig::CurrentStaffCount() const {
    return CurrentStaffCount(PlayerData::CurrentLevelUpdateData());
}
int PayOffConfig::NextStaffCount() const {
    return NextStaffCount(PlayerData::CurrentLevelUpdateData());
}
int PayOffConfig::UpStaffCountPrice() const {
    return UpStaffCountPrice(PlayerData::CurrentLevelUpdateData());
}
bool PayOffConfig::IsMaxUpgradeStaff() const {
    return IsMaxUpgradeStaff(PlayerData::CurrentLevelUpdateData());
}

// `level` does not place the row. Lookups go by position, so rows must be added in level order,
// starting with level 0.
void PayOffConfig::AddProcessingLevel(int level, int price, float duration, std::string_view bonus) {
    ListProcessUpgrade_.emplace_back(level, price, duration, bonus);
}

// Leaves both tracks empty, while the lookups count on at least one row, so refill them before
// reading.
void PayOffConfig::Clear() {
    ListProcessUpgrade_.clear();
    ListStaffUpgrade_.clear();
}

}  // namespace quill

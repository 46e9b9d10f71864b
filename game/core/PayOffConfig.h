#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/PayOffProcessTime.h"
#include "game/core/PayOffStaff.h"

namespace quill {

struct LevelUpgradeData;

/// The cash desk's configuration: a process-time track and a staff track. Like
/// `FunctionalAreaConfig`, each property reads the player's position from a level record (given,
/// or the live one), tracks are never empty, and at the last row a next price reads -1 and a next
/// value repeats the last row's.
class PayOffConfig {
  public:
    std::string ID_;
    std::string Name_;
    std::vector<PayOffProcessTime> ListProcessUpgrade_;
    std::vector<PayOffStaff> ListStaffUpgrade_;

    const std::string& ID() const { return ID_; }
    const std::string& Name() const { return Name_; }

    /// The process-time level, shown as the desk's level.
    int CurrentLevel(const LevelUpgradeData& record) const;
    int CurrentLevel() const;
    /// Seconds of game time per guest.
    float CurrentProcessDuration(const LevelUpgradeData& record) const;
    float CurrentProcessDuration() const;
    float NextProcessDuration(const LevelUpgradeData& record) const;
    float NextProcessDuration() const;
    /// Money for the next process-time upgrade; -1 when it cannot be bought.
    double UpProcessDurationPrice(const LevelUpgradeData& record) const;
    double UpProcessDurationPrice() const;
    bool IsMaxUpgradeDuration(const LevelUpgradeData& record) const;
    bool IsMaxUpgradeDuration() const;
    int CurrentStaffCount(const LevelUpgradeData& record) const;
    int CurrentStaffCount() const;
    int NextStaffCount(const LevelUpgradeData& record) const;
    int NextStaffCount() const;
    /// Diamonds for the next staff upgrade, truncated to an integer (2.9 gives 2); -1 when it
    /// cannot be bought.
    int UpStaffCountPrice(const LevelUpgradeData& record) const;
    int UpStaffCountPrice() const;
    bool IsMaxUpgradeStaff(const LevelUpgradeData& record) const;
    bool IsMaxUpgradeStaff() const;

    /// Table editing, for tools that fill the tracks; the running game does not call these.
    void AddProcessingLevel(int level, int price, float duration, std::string_view bonus);
    void Clear();

    template <class V>
    void Fields(V& v) {
        v("_ID", ID_);
        v("_Name", Name_);
        v("_ListProcessUpgrade", ListProcessUpgrade_);
        v("_ListStaffUpgrade", ListStaffUpgrade_);
    }
};

}  // namespace quill

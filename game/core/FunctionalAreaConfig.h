#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/ContentRange.h"
#include "game/core/FunctionalAreaDuration.h"
#include "game/core/FunctionalAreaIncome.h"

namespace quill {

struct LevelUpgradeData;

/// One machine's configuration: its id, recipe size and two upgrade tracks (income per product
/// and cycle time). The player's position on each track is kept in the level record; every
/// property is computed from that record on each read, never cached.
///
/// Each property has a form that takes the level record and one that reads the live record
/// (`PlayerData::CurrentLevelUpdateData()`, which needs a running hub). Tracks are never empty
/// (checked at load). "Next" properties read the row after the current one: callers ask
/// `IsMax...` first. At the last row there is no next row; the next price then reads -1 (cannot be
/// bought) and the next value repeats the last row's, rather than reading past the track.
class FunctionalAreaConfig {
  public:
    std::string ID_;  ///< Decimal digits: the line id, "1", "2" or "3".
    std::string Name_;
    int IngredientsPerProduct_ = 0;
    std::vector<FunctionalAreaIncome> ListIncomeUpgrade_;
    std::vector<FunctionalAreaDuration> ListProductUpgrade_;
    std::string MachineName_;     ///< First header line of the machine's upgrade panel.
    std::string ProductName_;     ///< Second header line of the panel.
    std::string ImgMachineIcon_;  ///< Sprite id of the panel's machine icon.

    const std::string& ID() const { return ID_; }
    int IngredientsPerProduct() const { return IngredientsPerProduct_; }
    const std::string& MachineName() const { return MachineName_; }
    const std::string& ProductName() const { return ProductName_; }
    const std::string& ImgMachineIcon() const { return ImgMachineIcon_; }
    /// The id as a number minus 1: this machine's entry in the level record's lists.
    int MachineIndex() const;

    /// The income level, shown as the machine's level.
    int CurrentLevel(const LevelUpgradeData& record) const;
    int CurrentLevel() const;
    /// Row 0's price, whatever the current income level.
    double UnlockPrice() const;
    double CurrentIncome(const LevelUpgradeData& record) const;
    double CurrentIncome() const;
    double NextIncome(const LevelUpgradeData& record) const;
    double NextIncome() const;
    /// Money for the next income upgrade; -1 when it cannot be bought.
    double CurrentIncomePrice(const LevelUpgradeData& record) const;
    double CurrentIncomePrice() const;
    bool IsMaxIncome(const LevelUpgradeData& record) const;
    bool IsMaxIncome() const;
    /// Seconds of game time per product cycle.
    float CurrentDuration(const LevelUpgradeData& record) const;
    float CurrentDuration() const;
    float NextDuration(const LevelUpgradeData& record) const;
    float NextDuration() const;
    /// Diamonds for the next cycle-time upgrade; -1 when it cannot be bought.
    double CurrentDurationPrice(const LevelUpgradeData& record) const;
    double CurrentDurationPrice() const;
    bool IsMaxDuration(const LevelUpgradeData& record) const;
    bool IsMaxDuration() const;

    /// Table editing, for tools that fill the tracks; the running game does not call these.
    void AddIncomeLevel(int level, int price, int income, std::string_view bonus);
    void Clear();

    template <class V>
    void Fields(V& v) {
        v("_ID", ID_);
        v("_Name", Name_);
        v("_IngredientsPerProduct", IngredientsPerProduct_, ContentRange::kItems);
        v("_ListIncomeUpgrade", ListIncomeUpgrade_);
        v("_ListProductUpgrade", ListProductUpgrade_);
        v("_MachineName", MachineName_);
        v("_ProductName", ProductName_);
        v("_ImgMachineIcon", ImgMachineIcon_);
    }

  private:
    int IncomeLevel(const LevelUpgradeData& record) const;
    int DurationLevel(const LevelUpgradeData& record) const;
};

}  // namespace quill

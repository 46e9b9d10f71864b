#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/DateTime.h"
#include "game/core/LevelUpgradeData.h"
#include "game/core/MoneyLedger.h"

namespace quill {

/// The player's saved record: resources, progress and one `LevelUpgradeData` per level reached.
/// Written by the JSON mapper with these keys in this order. The live record belongs to the data
/// manager; the class-wide properties below read and change it (they need a running hub).
struct PlayerData {
    std::string ID_;     ///< Creation time "yyyyMMddHHmmss".
    std::string Name_;   ///< Display name; a new player's is its id.
    int Level_ = 0;      ///< Index into the level configurations and into ListLevelUpdateData_.
    int LevelStar_ = 0;  ///< Star level; lines 2 and 3 open at 2 and 3.
    double Money_ = 0;
    float Diamond_ = 0;
    float Gold_ = 0;
    int Card_ = 0;
    int Star_ = 0;  ///< Stars toward the next star level, 0..3.
    int SkillPoint_ = 0;
    float Exp_ = 0;
    int OnTutorial_ = 0;  ///< 0 until the tutorial has been finished, then 1.
    std::vector<LevelUpgradeData> ListLevelUpdateData_;

    static constexpr double kNewPlayerMoney = 400;
    static constexpr int kNewPlayerLevelStar = 1;
    /// Stars that make one star level.
    static constexpr int kStarsPerLevelStar = 4;
    /// Each money milestone is this many times the one before.
    static constexpr double kMilestoneFactor = 5;

    /// A new player's record, created `now`, with no level records yet.
    static PlayerData CreateNew(const DateTime& now);

    // --- Class-wide, on the live record ----------------------------------------------------
    static const std::string& ID();
    static const std::string& Name();
    static int Level();
    static int LevelStar();
    static double Money();
    /// Puts the money at `value` without a credit or debit (a record being set up): the money
    /// ledger starts again from it. Kept finite (past the largest finite value it stops there; NaN
    /// leaves the money as it was). Like every change of the money, when it reaches the current
    /// level's milestone, sends "MONEY_EARN_MILESTONE" ("level", "money" = the milestone) and
    /// multiplies the milestone by 5 — at most one milestone per change. A milestone that would
    /// pass the largest finite value stays at it and is never sent: there is no money beyond.
    /// Does not save.
    static void SetMoney(double value);
    /// Credits `amount` (>= 0) to the money for `reason`, stopping at the largest finite value;
    /// the ledger books what the record took.
    static void AddMoney(double amount, LedgerReason reason);
    /// Debits `amount` (>= 0) from the money for `reason`. The caller has checked the price.
    static void SpendMoney(double amount, LedgerReason reason);
    static float Diamond();
    /// Puts the diamonds at `value` without a credit or debit, kept finite as the money is; the
    /// ledger starts again from it.
    static void SetDiamond(float value);
    /// Credits `amount` (>= 0) to the diamonds for `reason`, stopping at the largest finite float.
    static void AddDiamond(double amount, LedgerReason reason);
    /// Debits `amount` (>= 0) from the diamonds for `reason`.
    static void SpendDiamond(double amount, LedgerReason reason);
    /// The book every change of the money and diamonds goes through (the data manager's).
    static const MoneyLedger& Ledger();
    static float Gold();
    static void SetGold(float value);
    static int Card();
    static void SetCard(int value);
    static int Star();
    static void SetStar(int value);
    static int SkillPoint();
    static void SetSkillPoint(int value);
    static float Exp();
    static void SetExp(float value);
    static int OnTutorial();
    static void SetOnTutorial(int value);
    /// The record of the current level, `ListLevelUpdateData_[Level_]`.
    static LevelUpgradeData& CurrentLevelUpdateData();

    /// Sets the name when `name` is not empty and differs from the current one.
    static void ChangeName(std::string_view name);
    /// One more star; the fourth makes one more star level and starts the count again.
    static void CollectStar();
    /// Stores the live record under "PlayerData", once the tutorial has ended (OnTutorial != 0);
    /// before that it stores nothing (nor while the data manager holds saves back, see
    /// `DataManager::StoreRecord`).
    static void SavePlayerData();
    /// The live record as JSON. A number of the record that is not finite would be written as
    /// null, which does not read back: it is first set to the nearest finite value, with an error.
    static std::string SerializePlayerData();

    template <class V>
    void Fields(V& v) {
        v("_ID", ID_);
        v("_Name", Name_);
        v("_Level", Level_);
        v("_LevelStar", LevelStar_);
        v("_Money", Money_);
        v("_Diamond", Diamond_);
        v("_Gold", Gold_);
        v("_Card", Card_);
        v("_Star", Star_);
        v("_SkillPoint", SkillPoint_);
        v("_Exp", Exp_);
        v("_OnTutorial", OnTutorial_);
        v("_ListLevelUpdateData", ListLevelUpdateData_);
    }
};

}  // namespace quill

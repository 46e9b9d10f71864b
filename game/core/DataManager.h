#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sequence/CallbackList.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/core/CoreContent.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelConfig.h"
#include "game/core/MoneyLedger.h"
#include "game/core/PlayerData.h"
#include "game/core/SpriteConfig.h"

namespace quill {

/// One of the hub's services: owns the configuration for the run and the player's live record,
/// which it loads from (and `PlayerData::SavePlayerData` writes to) the world's preference store.
/// The class-wide accessors go through the live hub (`GM::DataManager()`).
class DataManager : public engine::Component {
  public:
    /// Hands over the configuration; the hub's builder calls this before the hub starts.
    void SetContent(CoreContent content);

    static const quill::GameConfig& GameConfig();
    static const quill::SpriteConfig& SpriteConfig();
    /// The live record, made by LoadLocalData.
    static PlayerData& Player();
    /// The book of the live record's money and diamonds, started from the record LoadLocalData
    /// made. Written only through `PlayerData`.
    static MoneyLedger& Ledger();
    /// Version of the remote asset bundles last stored; -1 until a stored record is loaded.
    static int CurrentAssetVersion();
    /// Stores `version` under "AssetBundleVersion" as the bundles now on the device.
    static void SetCurrentAssetVersion(int version);
    static std::string& CampainLevelStar();
    /// The configuration of the player's level.
    static const LevelConfig& CurrentLeveConfig();

    const std::vector<LevelConfig>& ListLevelConfigData() const { return ListLevelConfigData_; }
    /// The preference store the record is kept in (the world's).
    engine::Preferences& Prefs();
    /// True once LoadLocalData has made the live record.
    bool HasRecord() const { return hasRecord_; }

    /// Loads the record stored under "PlayerData", or makes a new player's record (money 400,
    /// star level 1, one level record) when there is none. Called once by the hub's start-up.
    ///
    /// A stored text is never lost. One that cannot be read, or whose level the configuration
    /// does not have, is logged as an error, kept aside (`KeepAside`) and replaced by a new
    /// record. One that holds values the game cannot produce (negative money, a star level past
    /// what the levels offer, an upgrade level past a track that has since been shortened, ...)
    /// is repaired to the nearest sound values (`PlayerDataCheck::Repair`): every change is
    /// logged as an error, the original text is kept aside, and the repaired record is stored
    /// and played.
    void LoadLocalData();
    /// Stores `text` as the player's record under "PlayerData"; true once it is kept. Holds back
    /// (false) for the rest of the run when a damaged record could not be kept aside: the damaged
    /// text then stays under "PlayerData" rather than be overwritten.
    bool StoreRecord(const std::string& text);
    /// The first key of the form "PlayerData.corrupt.<yyyyMMddHHmmss>" (then ".2", ".3", ... for
    /// records kept in the same second) that `prefs` does not hold, for a record kept at `now`.
    static std::string FreeAsideKey(const engine::Preferences& prefs, const DateTime& now);
    /// The same for any damaged text kept aside: "<base>.<yyyyMMddHHmmss>", then ".2", ".3", ...
    static std::string FreeAsideKey(const engine::Preferences& prefs, std::string_view base,
                                    const DateTime& now);
    /// Appends the level record of the player's level to a record whose list is empty: zero
    /// upgrade levels for every machine entry, unlock prices from the level's machines.
    void NextLevelData();
    /// JSON text to a record; on error `record` is left as it was.
    static engine::JsonResult DeserializePlayerData(std::string_view jsonData, PlayerData& record);

    /// The base of the bonus-money offer on the current level: the mean of one price per line
    /// (the unlock price while its cycle-time level is 0, else its next income price; a negative
    /// price replaced by a fixed value per line) and the cash desk's next process-time price.
    static double GetAverageMoneyUpgrade();
    static double GetAverageMoneyUpgrade(const LevelConfig& level, const LevelUpgradeData& record);

    /// Each raises one upgrade level of the current level record by one.
    static void LevelUpCurrentBlenderIncome(int index);
    static void LevelUpCurrentBlenderDuration(int index);
    static void LevelUpCurrentPayOffDuration(int index);
    static void LevelUpCurrentPayOffStaff(int index);

    /// Run every frame while it holds any callback: held buttons join while pressed and leave
    /// on release. Class-wide; outlives the manager.
    static inline engine::CallbackList HoldingAction_;

    void Update() override;

    static void ResetClassState();

  private:
    /// The record LoadLocalData starts the run with: the stored one, or a new player's.
    void MakeRecord();
    /// Makes the stored `text` the live record, repaired where needed; false when it cannot be
    /// played (it is then kept aside and removed from "PlayerData").
    bool UseStoredRecord(const std::string& text);
    /// Keeps `text` under a key of its own (`FreeAsideKey`), never over an earlier one; returns the
    /// key, or "" when the store did not keep it (saves are then held back for the run).
    std::string KeepAside(const std::string& text);

    quill::GameConfig GameConfig_;
    quill::SpriteConfig SpriteConfig_;
    std::vector<LevelConfig> ListLevelConfigData_;
    PlayerData PlayerData_;
    MoneyLedger Ledger_;
    int CurrentAssetVersion_ = -1;
    std::string CampainLevelStar_;
    bool hasRecord_ = false;
    bool savesHeld_ = false;
};

}  // namespace quill

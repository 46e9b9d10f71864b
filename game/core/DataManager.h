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
    /// Version of the remote asset bundles last stored; -1 until a stored record is loaded.
    static int CurrentAssetVersion();
    static std::string& CampainLevelStar();
    /// The configuration of the player's level.
    static const LevelConfig& CurrentLeveConfig();

    const std::vector<LevelConfig>& ListLevelConfigData() const { return ListLevelConfigData_; }
    /// The preference store the record is kept in (the world's).
    engine::Preferences& Prefs();
    /// True once LoadLocalData has made the live record.
    bool HasRecord() const { return hasRecord_; }

    /// Loads the record stored under "PlayerData", or makes a new player's record (money 400,
    /// star level 1, one level record) when there is none. A stored text that cannot be read, or
    /// that does not fit the configuration, is logged as an error, kept under
    /// "PlayerData.corrupt" and replaced by a new record. Called once by the hub's start-up.
    void LoadLocalData();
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
    /// Why `record` cannot be played with the loaded configuration, or "" when it can. Pads the
    /// per-machine lists of the current level record when the level has gained machines.
    std::string CheckRecord(PlayerData& record) const;
    void KeepDamagedRecord(const std::string& text, const std::string& reason);

    quill::GameConfig GameConfig_;
    quill::SpriteConfig SpriteConfig_;
    std::vector<LevelConfig> ListLevelConfigData_;
    PlayerData PlayerData_;
    int CurrentAssetVersion_ = -1;
    std::string CampainLevelStar_;
    bool hasRecord_ = false;
};

}  // namespace quill

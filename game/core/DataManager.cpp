/*
 * Holds the loaded content, the player's record and the money ledger, and moves the record between
 * memory and the preferences. SetContent has to come first, then LoadLocalData, which takes over
 * the stored record or starts a new one and sets the ledger to its balances; Player() and Ledger()
 * assert that a record exists. A stored text is read, tested for playability and repaired. When it
 * fails or needs repair, a copy goes under a key of its own before the original is replaced or
 * deleted, and if that copy cannot be written, StoreRecord refuses to write for the rest of the
 * run.
 */
#include "game/core/DataManager.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/World.h"
#include "game/core/Constant.h"
#include "game/core/GM.h"
#include "game/core/PlayerDataCheck.h"
#include "game/core/PreferenceService.h"
#include "game/core/StaticFunction.h"

namespace quill {

namespace {

DataManager& Live() {
    return GM::DataManager();
}

/// Stand-ins for a line's term of the bonus base when its price reads negative (its track is
/// finished), by line id.
constexpr double kFinishedLineTerm[] = {0, 34041, 391888, 71850000};

}  // namespace

// Keeps the game, sprite and level parts. The tracking and bundle parts are not taken over and end
// with the parameter, so a caller that needs them must take them beforehand.
void DataManager::SetContent(CoreContent content) {
    GameConfig_ = std::move(content.gameConfig);
    SpriteConfig_ = std::move(content.spriteConfig);
    ListLevelConfigData_ = std::move(content.levels);
}

const quill::GameConfig& DataManager::GameConfig() {
    return Live().GameConfig_;
}
const quill::SpriteConfig& DataManager::SpriteConfig() {
    return Live().SpriteConfig_;
}

PlayerData& DataManager::Player() {
    DataManager& self = Live();
    assert(self.hasRecord_ && "the record is made by LoadLocalData at start-up");
    return self.PlayerData_;
}

int DataManager::CurrentAssetVersion() {
    return Live().CurrentAssetVersion_;
}

// Memory and preferences change together. The version has its own key and does not pass through
// StoreRecord, so a hold on saving the record does not stop it.
void DataManager::SetCurrentAssetVersion(int version) {
    DataManager& live = Live();
    live.CurrentAssetVersion_ = version;
    live.Prefs().SetInt(Constant::Pre_AssetBundleVersion, version);
}
std::string& DataManager::CampainLevelStar() {
    return Live().CampainLevelStar_;
}

const LevelConfig& DataManager::CurrentLeveConfig() {
    DataManager& self = Live();
    // Level_ is used directly as an index from 0: with 3 levels loaded, 0 to 2 are valid.
    const int level = Player().Level_;
    assert(level >= 0 && static_cast<size_t>(level) < self.ListLevelConfigData_.size());
    return self.ListLevelConfigData_[level];
}

engine::Preferences& DataManager::Prefs() {
    return PreferenceService::Of(GetWorld());
}

MoneyLedger& DataManager::Ledger() {
    DataManager& self = Live();
    assert(self.hasRecord_ && "the book starts from the record LoadLocalData makes");
    return self.Ledger_;
}

void DataManager::LoadLocalData() {
    // Must run before the ledger is rebased, since either of its paths replaces PlayerData_ and
    // with it both balances.
    MakeRecord();
    // A loaded record is neither a credit nor a debit: the book starts from what it holds.
    Ledger_.Rebase(LedgerCurrency::Money, PlayerData_.Money_);
    Ledger_.Rebase(LedgerCurrency::Diamond, PlayerData_.Diamond_);
}

void DataManager::MakeRecord() {
    assert(!ListLevelConfigData_.empty() && "SetContent comes before the hub starts");
    const std::string text = Prefs().GetString(Constant::Pre_PlayerData, "");
    if (!text.empty() && UseStoredRecord(text)) return;
    PlayerData_ = PlayerData::CreateNew(DateTime::Now());
    // Set before NextLevelData, which asserts it; the record gets its upgrade entry before it is
    // saved.
    hasRecord_ = true;
    NextLevelData();
    PlayerData::SavePlayerData();
}

// Returns true once PlayerData_ holds the stored record, repaired or not, and false when the
// caller has to start a new one. Everything is tried on a local copy, so a refused text leaves
// PlayerData_ alone.
bool DataManager::UseStoredRecord(const std::string& text) {
    engine::Preferences& prefs = Prefs();
    PlayerData stored;
    const engine::JsonResult read = DeserializePlayerData(text, stored);
    // An empty text means playable. The playability check only sees a record that was read without
    // error.
    const std::string problem = read ? PlayerDataCheck::Unplayable(stored, ListLevelConfigData_) : read.error;
    if (!problem.empty()) {
        const std::string key = KeepAside(text);
        engine::Log::Error(engine::Format(
            "The saved player record could not be used ({0}); it is kept under \"{1}\" and a new record is "
            "started",
            problem, key.empty() ? Constant::Pre_PlayerData : key));
        // Deleted only when the copy exists; otherwise this key still holds the sole copy of the
        // player's data.
        if (!key.empty()) prefs.Delete(Constant::Pre_PlayerData);
        return false;
    }

    const std::vector<std::string> changes = PlayerDataCheck::Repair(stored, ListLevelConfigData_);
    PlayerData_ = std::move(stored);
    hasRecord_ = true;
    CurrentAssetVersion_ = prefs.GetInt(Constant::Pre_AssetBundleVersion, -1);
    if (changes.empty()) return true;

    for (const std::string& change : changes) {
        engine::Log::Error("The saved player record holds a value the game cannot produce: " + change);
    }
    const std::string key = KeepAside(text);
    // Play goes on with the repaired record in memory, but the stored text stays as it was,
    // because KeepAside has put saving on hold.
    if (key.empty()) return true;
    engine::Log::Error(engine::Format(
        "The saved player record as it was is kept under \"{0}\"; play goes on with the repaired record",
        key));
    // Stored at once, tutorial or not, so that the next start does not repair and keep it again.
    StoreRecord(PlayerData::SerializePlayerData());
    return true;
}

// Returns the key the text was copied to, or an empty string on failure. A failure also sets
// savesHeld_, so that StoreRecord cannot overwrite the only remaining copy.
std::string DataManager::KeepAside(const std::string& text) {
    engine::Preferences& prefs = Prefs();
    const std::string key = FreeAsideKey(prefs, DateTime::Now());
    if (prefs.SetString(key, text)) return key;
    savesHeld_ = true;
    engine::Log::Error(
        engine::Format("The damaged player record could not be kept under \"{0}\"; it stays under \"{1}\" "
                       "and nothing is saved this run",
                       key, Constant::Pre_PlayerData));
    return {};
}

std::string DataManager::FreeAsideKey(const engine::Preferences& prefs, const DateTime& now) {
    return FreeAsideKey(prefs, Constant::Pre_PlayerDataCorrupt, now);
}

std::string DataManager::FreeAsideKey(const engine::Preferences& prefs, std::string_view base,
                                      const DateTime& now) {
    const std::string stamped = std::string(base) + "." + StaticFunction::ConvertDateTimeToSecond(now);
    std::string key = stamped;
    // The first key has no number, so counting starts at 2: when "base.S" is taken, "base.S.2" is
    // tried, then "base.S.3". An earlier copy made in the same second is thus never overwritten.
    for (int n = 2; prefs.Has(key); ++n) key = engine::Format("{0}.{1}", stamped, n);
    return key;
}

// False means either that saving is on hold or that the write itself failed.
bool DataManager::StoreRecord(const std::string& text) {
    if (savesHeld_) return false;
    return Prefs().SetString(Constant::Pre_PlayerData, text);
}

void DataManager::NextLevelData() {
    assert(hasRecord_ && PlayerData_.ListLevelUpdateData_.empty());
    const LevelConfig& config = ListLevelConfigData_[PlayerData_.Level_];
    const size_t machines = config.ListFunctionalAreaConfig_.size();
    LevelUpgradeData record;
    record.BlenderLevelIncome_.assign(machines, 0);
    record.BlenderLevelDuration_.assign(machines, 0);
    record.Area1UnlockMoney_ = record.Blender1UnlockMoney_ = config.Machine(1).UnlockPrice();
    record.Area2UnlockMoney_ = record.Blender2UnlockMoney_ = config.Machine(2).UnlockPrice();
    record.Area3UnlockMoney_ = record.Blender3UnlockMoney_ = config.Machine(3).UnlockPrice();
    PlayerData_.ListLevelUpdateData_.push_back(std::move(record));
}

engine::JsonResult DataManager::DeserializePlayerData(std::string_view jsonData, PlayerData& record) {
    return engine::Json::Read(jsonData, record);
}

double DataManager::GetAverageMoneyUpgrade() {
    return GetAverageMoneyUpgrade(CurrentLeveConfig(), PlayerData::CurrentLevelUpdateData());
}

// Averages four terms, one for each line and one for the cash desk. Terms of 100, 200, 300 and 400
// sum to 1000 and give 250.
double DataManager::GetAverageMoneyUpgrade(const LevelConfig& level, const LevelUpgradeData& record) {
    double sum = 0;
    for (int line = 1; line <= 3; ++line) {
        const FunctionalAreaConfig& machine = level.Machine(line);
        const size_t entry = static_cast<size_t>(line - 1);
        // The duration level decides, although the price taken afterwards is that of the income
        // track. A record with too few slots counts as never upgraded.
        const bool neverUpgraded =
            entry >= record.BlenderLevelDuration_.size() || record.BlenderLevelDuration_[entry] == 0;
        double term = neverUpgraded ? machine.UnlockPrice() : machine.CurrentIncomePrice(record);
        if (term < 0) term = kFinishedLineTerm[line];
        sum += term;
    }
    sum += level.PayOffConfig_.UpProcessDurationPrice(record);
    return sum * 0.25;
}

void DataManager::LevelUpCurrentBlenderIncome(int index) {
    std::vector<int>& levels = PlayerData::CurrentLevelUpdateData().BlenderLevelIncome_;
    assert(index >= 0 && static_cast<size_t>(index) < levels.size());
    ++levels[index];
}

void DataManager::LevelUpCurrentBlenderDuration(int index) {
    std::vector<int>& levels = PlayerData::CurrentLevelUpdateData().BlenderLevelDuration_;
    assert(index >= 0 && static_cast<size_t>(index) < levels.size());
    ++levels[index];
}

// The argument is ignored, since a level has a single cash desk and its record one counter.
void DataManager::LevelUpCurrentPayOffDuration(int) {
    ++PlayerData::CurrentLevelUpdateData().PayOffDurationLevel_;
}

void DataManager::LevelUpCurrentPayOffStaff(int) {
    ++PlayerData::CurrentLevelUpdateData().PayOffStaffLevel_;
}

void DataManager::Update() {
    if (HoldingAction_.Count() > 0) HoldingAction_.Run();
}

// Drops the held actions only; content, record and ledger stay as they are.
void DataManager::ResetClassState() {
    HoldingAction_.Clear();
}

}  // namespace quill

#include "game/core/PlayerData.h"

#include <cassert>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/PlayerDataCheck.h"
#include "game/core/StaticFunction.h"

namespace quill {

namespace {
PlayerData& Live() {
    return DataManager::Player();
}

/// A money milestone at the largest finite value stands for "none left": the next one, five times
/// as much, could not be stored.
constexpr double kNoMoreMilestone = std::numeric_limits<double>::max();
}  // namespace

PlayerData PlayerData::CreateNew(const DateTime& now) {
    PlayerData record;
    record.ID_ = StaticFunction::ConvertDateTimeToSecond(now);
    record.Name_ = record.ID_;
    record.LevelStar_ = kNewPlayerLevelStar;
    record.Money_ = kNewPlayerMoney;
    return record;
}

const std::string& PlayerData::ID() {
    return Live().ID_;
}
const std::string& PlayerData::Name() {
    return Live().Name_;
}
int PlayerData::Level() {
    return Live().Level_;
}
int PlayerData::LevelStar() {
    return Live().LevelStar_;
}
double PlayerData::Money() {
    return Live().Money_;
}
float PlayerData::Diamond() {
    return Live().Diamond_;
}
void PlayerData::SetDiamond(float value) {
    PlayerData& record = Live();
    record.Diamond_ = PlayerDataCheck::FiniteFloat(value, record.Diamond_);
}
void PlayerData::AddDiamond(double amount) {
    PlayerData& record = Live();
    record.Diamond_ =
        PlayerDataCheck::FiniteFloat(static_cast<double>(record.Diamond_) + amount, record.Diamond_);
}
float PlayerData::Gold() {
    return Live().Gold_;
}
void PlayerData::SetGold(float value) {
    Live().Gold_ = value;
}
int PlayerData::Card() {
    return Live().Card_;
}
void PlayerData::SetCard(int value) {
    Live().Card_ = value;
}
int PlayerData::Star() {
    return Live().Star_;
}
void PlayerData::SetStar(int value) {
    Live().Star_ = value;
}
int PlayerData::SkillPoint() {
    return Live().SkillPoint_;
}
void PlayerData::SetSkillPoint(int value) {
    Live().SkillPoint_ = value;
}
float PlayerData::Exp() {
    return Live().Exp_;
}
void PlayerData::SetExp(float value) {
    Live().Exp_ = value;
}
int PlayerData::OnTutorial() {
    return Live().OnTutorial_;
}
void PlayerData::SetOnTutorial(int value) {
    Live().OnTutorial_ = value;
}

LevelUpgradeData& PlayerData::CurrentLevelUpdateData() {
    PlayerData& record = Live();
    assert(record.Level_ >= 0 && static_cast<size_t>(record.Level_) < record.ListLevelUpdateData_.size() &&
           "the data manager checks the record's level list when it loads it");
    return record.ListLevelUpdateData_[record.Level_];
}

void PlayerData::SetMoney(double value) {
    PlayerData& record = Live();
    record.Money_ = PlayerDataCheck::Finite(value, record.Money_);
    LevelUpgradeData& level = CurrentLevelUpdateData();
    if (record.Money_ < level.MaxMoneyEarn_ || level.MaxMoneyEarn_ >= kNoMoreMilestone) return;
    GM::DoTracking("MONEY_EARN_MILESTONE", {AnalyticsParam::Int("level", record.Level_),
                                            AnalyticsParam::Float("money", level.MaxMoneyEarn_)});
    level.MaxMoneyEarn_ = PlayerDataCheck::Finite(level.MaxMoneyEarn_ * kMilestoneFactor, kNoMoreMilestone);
}

void PlayerData::AddMoney(double amount) {
    SetMoney(Money() + amount);
}

void PlayerData::ChangeName(std::string_view name) {
    PlayerData& record = Live();
    if (!name.empty() && name != record.Name_) record.Name_ = std::string(name);
}

void PlayerData::CollectStar() {
    PlayerData& record = Live();
    if (++record.Star_ >= kStarsPerLevelStar) {
        ++record.LevelStar_;
        record.Star_ = 0;
    }
}

void PlayerData::SavePlayerData() {
    if (Live().OnTutorial_ == 0) return;
    GM::DataManager().StoreRecord(SerializePlayerData());
}

std::string PlayerData::SerializePlayerData() {
    PlayerData& record = Live();
    for (const std::string& change : PlayerDataCheck::ClampNonFinite(record)) {
        engine::Log::Error("The player record is written with a number kept finite: " + change);
    }
    return engine::Json::Write(record);
}

}  // namespace quill

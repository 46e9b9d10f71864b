/*
 * Reads and changes the live player record, which belongs to the data manager. Credits and debits
 * of money and diamonds run through BookChange, which moves the balance and then books it in the
 * ledger, while SetMoney and SetDiamond restart the ledger from the new balance. Every change of
 * money here ends in CheckMilestone, which may send an analytics event and raise the level's next
 * milestone. Changes stay in memory until SavePlayerData hands the serialized record to the data
 * manager.
 */
#include "game/core/PlayerData.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "game/core/DataManager.h"
#include "game/core/GM.h"
#include "game/core/PlayerDataCheck.h"
#include "game/core/StaticFunction.h"

namespace quill {

namespace {
// Asked for on each access, so no reference to the record is kept here between calls.
PlayerData& Live() {
    return DataManager::Player();
}

/// A money milestone at the largest finite value stands for "none left": the next one, five times
/// as much, could not be stored.
constexpr double kNoMoreMilestone = std::numeric_limits<double>::max();

/// `balance` + `delta`, kept within the finite values of its type (NaN leaves it as it was).
template <class T>
T FiniteSum(T balance, double delta) {
    // Summed in double so that a float balance can be limited before it is narrowed: 3.0e38 plus
    // 1.0e38 is 4.0e38 here, then becomes the largest float, about 3.4e38.
    const double sum = static_cast<double>(balance) + delta;
    if constexpr (std::is_same_v<T, float>) {
        return PlayerDataCheck::FiniteFloat(sum, balance);
    } else {
        return PlayerDataCheck::Finite(sum, balance);
    }
}

/// Changes `balance` by `amount` (added for a credit, taken for a debit) and books it. The book
/// takes the amount asked for; only where the balance stopped at the largest finite value does it
/// take what the balance actually moved, so that it never holds more money than can exist.
template <class T>
void BookChange(T& balance, LedgerCurrency currency, LedgerReason reason, double amount, bool credit) {
    // Turned away before anything moves, so balance and ledger stay in step. An infinite credit
    // would otherwise raise the balance to its limit.
    if (!std::isfinite(amount)) {
        engine::Log::Error(std::string("A change of the ") + MoneyLedger::CurrencyName(currency) +
                           " that is not a number was ignored (" + MoneyLedger::ReasonName(reason) + ")");
        return;
    }
    const T before = balance;
    const double delta = credit ? amount : -amount;
    balance = FiniteSum(before, delta);
    // Worked out again without the limit, to see whether the limit took effect. A float balance of
    // 3.0e38 credited with 1.0e38 wants 4.0e38, so only the 0.4e38 or so that it really gained is
    // booked. For a double the sum may become infinite, which also counts as stopped. Zero is no
    // limit: 100 less 150 gives -50 and books 150.
    const double wanted = static_cast<double>(before) + delta;
    const bool stopped = std::fabs(wanted) > static_cast<double>(std::numeric_limits<T>::max());
    const double booked =
        stopped ? std::fabs(static_cast<double>(balance) - static_cast<double>(before)) : amount;
    // The balance has to be changed by now, because the ledger is given the resulting balance with
    // each entry.
    MoneyLedger& book = DataManager::Ledger();
    if (credit) {
        book.Credit(currency, reason, booked, static_cast<double>(balance));
    } else {
        book.Debit(currency, reason, booked, static_cast<double>(balance));
    }
}

/// After every change of the money: the current level's next milestone, when reached.
void CheckMilestone(PlayerData& record) {
    LevelUpgradeData& level = PlayerData::CurrentLevelUpdateData();
    // One test and no loop: with a milestone of 100 and money at 10000, this change sends 100 and
    // sets 500, and the next change of money sends 500.
    if (record.Money_ < level.MaxMoneyEarn_ || level.MaxMoneyEarn_ >= kNoMoreMilestone) return;
    // Sent before the milestone is raised, so the event carries the one just reached.
    GM::DoTracking("MONEY_EARN_MILESTONE", {AnalyticsParam::Int("level", record.Level_),
                                            AnalyticsParam::Float("money", level.MaxMoneyEarn_)});
    // A product that overflows to infinity comes back as kNoMoreMilestone, which the test above
    // then stops at for good.
    level.MaxMoneyEarn_ =
        PlayerDataCheck::Finite(level.MaxMoneyEarn_ * PlayerData::kMilestoneFactor, kNoMoreMilestone);
}
}  // namespace

// ListLevelUpdateData_ is still empty here, so a record for level 0 must be added before
// CurrentLevelUpdateData can be used. OnTutorial_ stays 0, which keeps SavePlayerData from storing
// the record yet.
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
    // Rebased on the record's value and not on the argument, which may have been limited or, as
    // NaN, ignored.
    DataManager::Ledger().Rebase(LedgerCurrency::Diamond, record.Diamond_);
}
void PlayerData::AddDiamond(double amount, LedgerReason reason) {
    BookChange(Live().Diamond_, LedgerCurrency::Diamond, reason, amount, true);
}
void PlayerData::SpendDiamond(double amount, LedgerReason reason) {
    BookChange(Live().Diamond_, LedgerCurrency::Diamond, reason, amount, false);
}
const MoneyLedger& PlayerData::Ledger() {
    return DataManager::Ledger();
}
float PlayerData::Gold() {
    return Live().Gold_;
}
// Gold is outside the ledger and is stored as given; SerializePlayerData makes it finite before it
// is written.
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

// The reference points into a vector, so it must not be held across anything that adds level
// records. The assert is gone in builds with NDEBUG, where the index is used as it is.
LevelUpgradeData& PlayerData::CurrentLevelUpdateData() {
    PlayerData& record = Live();
    assert(record.Level_ >= 0 && static_cast<size_t>(record.Level_) < record.ListLevelUpdateData_.size() &&
           "the data manager checks the record's level list when it loads it");
    return record.ListLevelUpdateData_[record.Level_];
}

void PlayerData::SetMoney(double value) {
    PlayerData& record = Live();
    record.Money_ = PlayerDataCheck::Finite(value, record.Money_);
    DataManager::Ledger().Rebase(LedgerCurrency::Money, record.Money_);
    CheckMilestone(record);
}

void PlayerData::AddMoney(double amount, LedgerReason reason) {
    PlayerData& record = Live();
    BookChange(record.Money_, LedgerCurrency::Money, reason, amount, true);
    CheckMilestone(record);
}

void PlayerData::SpendMoney(double amount, LedgerReason reason) {
    PlayerData& record = Live();
    BookChange(record.Money_, LedgerCurrency::Money, reason, amount, false);
    // A debit can reach a milestone too, when an earlier large gain passed several and only the
    // first was sent.
    CheckMilestone(record);
}

void PlayerData::ChangeName(std::string_view name) {
    PlayerData& record = Live();
    if (!name.empty() && name != record.Name_) record.Name_ = std::string(name);
}

void PlayerData::CollectStar() {
    PlayerData& record = Live();
    // From 3 stars the count goes to 4, adds a star level and returns to 0. A count set higher
    // still gives only one star level, and the surplus is dropped.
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
    // Works on the live record itself and not on a copy, so play goes on with the same finite
    // numbers that are written.
    for (const std::string& change : PlayerDataCheck::ClampNonFinite(record)) {
        engine::Log::Error("The player record is written with a number kept finite: " + change);
    }
    return engine::Json::Write(record);
}

}  // namespace quill

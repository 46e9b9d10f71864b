// The money ledger on its own (credits, debits, re-basing, the half-cent tolerance and the
// rounding allowance), and PlayerData as its only door: every change of the live record's money
// and diamonds is booked with its reason, and a loaded record re-bases the book.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/core/DataManager.h"
#include "game/core/MoneyLedger.h"
#include "game/core/PlayerData.h"
#include "tests/game/core/CoreFixture.h"

namespace quill::test {
namespace {

constexpr LedgerCurrency kMoney = LedgerCurrency::Money;
constexpr LedgerCurrency kDiamond = LedgerCurrency::Diamond;

TEST(MoneyLedgerTest, BooksCreditsAndDebitsByReasonAndAgreesWithTheBalanceTheyMake) {
    MoneyLedger book;
    book.Rebase(kMoney, 400);
    book.Credit(kMoney, LedgerReason::Sale, 120.5, 520.5);
    book.Credit(kMoney, LedgerReason::Sale, 30, 550.5);
    book.Debit(kMoney, LedgerReason::Upgrade, 200, 350.5);
    EXPECT_DOUBLE_EQ(book.Credits(kMoney, LedgerReason::Sale), 150.5);
    EXPECT_DOUBLE_EQ(book.Debits(kMoney, LedgerReason::Upgrade), 200);
    EXPECT_DOUBLE_EQ(book.Credits(kMoney), 150.5);
    EXPECT_DOUBLE_EQ(book.Expected(kMoney), 350.5);
    EXPECT_EQ(book.Changes(kMoney), 3u);
    EXPECT_EQ(book.Check(kMoney, 350.5), "");
    EXPECT_EQ(book.Check(kDiamond, 0), "") << "the currencies keep their own books";

    book.Rebase(kMoney, 10);
    EXPECT_EQ(book.Changes(kMoney), 0u);
    EXPECT_DOUBLE_EQ(book.Credits(kMoney), 0);
    EXPECT_EQ(book.Check(kMoney, 10), "");
}

TEST(MoneyLedgerTest, ABalanceOffByMoreThanHalfACentIsReportedWithTheBook) {
    MoneyLedger book;
    book.Rebase(kMoney, 1000);
    book.Debit(kMoney, LedgerReason::Unlock, 100, 900);
    struct Case {
        double balance;
        bool agrees;
    };
    for (const Case c : {Case{900.004, true}, Case{899.996, true}, Case{900.006, false}, Case{899.99, false},
                         Case{std::numeric_limits<double>::quiet_NaN(), false}}) {
        EXPECT_EQ(book.Check(kMoney, c.balance).empty(), c.agrees) << c.balance;
    }
    EXPECT_EQ(
        book.Check(kMoney, 950),
        "money balance 950.00 is not start 1000.00 + credits 0.00 - debits 100.00 = 900.00 (off by 50.00)");
}

TEST(MoneyLedgerTest, ManySmallChangesAtALargeBalanceStayWithinTheRoundingAllowance) {
    // Fifteenths of a price, a hundred thousand times, on a balance of a hundred million: the
    // record rounds each change to its double, the allowance carries that rounding and still
    // tells two cents apart.
    MoneyLedger book;
    double balance = 1e8;
    book.Rebase(kMoney, balance);
    for (int i = 0; i < 100000; ++i) {
        const double amount = 50000.0 / 15;
        balance += i % 2 ? amount : -amount * 0.5;
        if (i % 2) {
            book.Credit(kMoney, LedgerReason::Sale, amount, balance);
        } else {
            book.Debit(kMoney, LedgerReason::Unlock, amount * 0.5, balance);
        }
    }
    EXPECT_EQ(book.Check(kMoney, balance), "");
    EXPECT_NE(book.Check(kMoney, balance + 0.02), "");
}

class MoneyLedgerDoorTest : public CoreFixture {
  protected:
    void SetUp() override { BuildHub(); }
    static std::string Check() {
        const MoneyLedger& book = PlayerData::Ledger();
        return book.Check(kMoney, PlayerData::Money()) + book.Check(kDiamond, PlayerData::Diamond());
    }
};

TEST_F(MoneyLedgerDoorTest, EveryChangeThroughPlayerDataIsBookedWithItsReason) {
    EXPECT_DOUBLE_EQ(PlayerData::Ledger().Start(kMoney), PlayerData::kNewPlayerMoney)
        << "the loaded record is where the book starts";
    PlayerData::AddMoney(25.25, LedgerReason::Drop);
    PlayerData::SpendMoney(100, LedgerReason::Hire);
    PlayerData::AddDiamond(5, LedgerReason::Gift);
    PlayerData::SpendDiamond(2, LedgerReason::Upgrade);
    EXPECT_DOUBLE_EQ(PlayerData::Money(), 325.25);
    EXPECT_DOUBLE_EQ(PlayerData::Ledger().Credits(kMoney, LedgerReason::Drop), 25.25);
    EXPECT_DOUBLE_EQ(PlayerData::Ledger().Debits(kMoney, LedgerReason::Hire), 100);
    EXPECT_DOUBLE_EQ(PlayerData::Ledger().Debits(kDiamond, LedgerReason::Upgrade), 2);
    EXPECT_EQ(Check(), "");

    // A set is no credit or debit: the book starts again from it.
    PlayerData::SetMoney(5000);
    PlayerData::SetDiamond(7);
    EXPECT_EQ(PlayerData::Ledger().Changes(kMoney), 0u);
    EXPECT_EQ(Check(), "");

    // A write past the door is what the check is for.
    DataManager::Player().Money_ += 1;
    EXPECT_NE(Check(), "");
}

TEST_F(MoneyLedgerDoorTest, ACreditThatStopsAtTheLargestFiniteValueIsBookedAsWhatItAdded) {
    PlayerData::SetMoney(std::numeric_limits<double>::max() * 0.75);
    PlayerData::AddMoney(std::numeric_limits<double>::max() * 0.5, LedgerReason::Gift);
    EXPECT_EQ(PlayerData::Money(), std::numeric_limits<double>::max());
    EXPECT_EQ(Check(), "");
    PlayerData::AddMoney(std::numeric_limits<double>::quiet_NaN(), LedgerReason::Gift);
    EXPECT_EQ(PlayerData::Money(), std::numeric_limits<double>::max()) << "NaN changes nothing";
    EXPECT_TRUE(log.Contains("not a number was ignored (gift)"));
    EXPECT_EQ(Check(), "");
}

}  // namespace
}  // namespace quill::test

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quill {

/// What a change of the player's money or diamonds was for. Every credit and debit names one.
enum class LedgerReason {
    Sale,     ///< Money a guest paid, collected from a pile.
    Drop,     ///< Money or diamonds picked up off the floor.
    Bonus,    ///< The bonus-money offer taken.
    Gift,     ///< Granted outside play (the test buttons that add money and diamonds).
    Unlock,   ///< An instalment paid on an unlock pad.
    Upgrade,  ///< A machine or cash-desk upgrade bought.
    Hire,     ///< A member of staff hired.
};
inline constexpr int kLedgerReasonCount = 7;

/// The two balances the ledger keeps.
enum class LedgerCurrency { Money, Diamond };
inline constexpr int kLedgerCurrencyCount = 2;

/// The book of the player's money and diamonds: the balance it started from, every credit and
/// every debit by reason. `PlayerData` is the only writer: its changes go through here, and a set
/// that is neither (loading a record, a test putting money in place) re-bases the book.
///
/// Conservation is then start + credits - debits = the record's balance. Amounts are kept as
/// doubles, not as whole cents: prices are paid in fifteenths and incomes are fractional, so
/// cents would round every instalment. The book's sums are compensated (Neumaier), so they are
/// exact to a few units in the last place; the record itself rounds each change it stores to its
/// own precision (a double for money, a float for diamonds), and the book adds that rounding, at
/// most half a unit in the last place of the stored result, to an allowance. `Check` compares
/// with half a cent plus that allowance: to the cent while the balance stays below a hundred
/// million or so over a hundred thousand changes; past that the record's own rounding is larger
/// than a cent, and the allowance grows with it.
///
/// Fixed arrays only: a change costs a few additions and never allocates.
class MoneyLedger {
  public:
    /// Half a cent: the most the balance may differ from the book, beyond rounding.
    static constexpr double kTolerance = 0.005;

    /// Starts the book of `currency` again from `balance`: nothing credited or debited.
    void Rebase(LedgerCurrency currency, double balance);
    /// `amount` (>= 0) came in for `reason`; `stored` is the balance the record now holds.
    void Credit(LedgerCurrency currency, LedgerReason reason, double amount, double stored);
    /// `amount` (>= 0) went out for `reason`; `stored` is the balance the record now holds.
    void Debit(LedgerCurrency currency, LedgerReason reason, double amount, double stored);

    double Start(LedgerCurrency currency) const { return Of(currency).start; }
    double Credits(LedgerCurrency currency) const;
    double Debits(LedgerCurrency currency) const;
    double Credits(LedgerCurrency currency, LedgerReason reason) const;
    double Debits(LedgerCurrency currency, LedgerReason reason) const;
    /// Credits and debits since the last re-base.
    uint64_t Changes(LedgerCurrency currency) const { return Of(currency).changes; }
    /// Start + credits - debits.
    double Expected(LedgerCurrency currency) const;
    /// The largest difference from `Expected` that rounding explains: half a cent, the record's
    /// own rounding of every change, and the book's summation error.
    double Allowance(LedgerCurrency currency) const;
    /// Empty when `balance` agrees with the book; else a line naming the currency, the balance,
    /// the start, the credits, the debits and the difference.
    std::string Check(LedgerCurrency currency, double balance) const;

    /// "sale", "drop", "bonus", "gift", "unlock", "upgrade", "hire".
    static const char* ReasonName(LedgerReason reason);
    /// "money", "diamonds".
    static const char* CurrencyName(LedgerCurrency currency);

  private:
    /// A compensated running sum: the rounding error of each addition is carried beside it.
    struct Sum {
        double total = 0;
        double carry = 0;
        void Add(double value);
        double Value() const { return total + carry; }
    };
    struct Account {
        double start = 0;
        std::array<Sum, kLedgerReasonCount> credits{};
        std::array<Sum, kLedgerReasonCount> debits{};
        double rounding = 0;
        uint64_t changes = 0;
    };

    const Account& Of(LedgerCurrency currency) const { return accounts_[static_cast<int>(currency)]; }
    Account& Of(LedgerCurrency currency) { return accounts_[static_cast<int>(currency)]; }
    /// Half a unit in the last place of `stored` as `currency`'s record keeps it.
    static double HalfUlp(LedgerCurrency currency, double stored);

    std::array<Account, kLedgerCurrencyCount> accounts_{};
};

}  // namespace quill

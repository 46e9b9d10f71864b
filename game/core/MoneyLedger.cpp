/*
 * Keeps a separate account per currency and tests a balance against it. Credit and Debit add the
 * amount to a compensated sum for its reason and widen the account's rounding allowance from the
 * stored balance. Check derives the expected balance from the start and the totals, and accepts a
 * difference within the allowance. Rebase has to follow any balance set by other means, since
 * later changes build on its start value.
 */
#include "game/core/MoneyLedger.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/StringFormat.h"

namespace quill {

namespace {
/// Relative error of the compensated sums, generously: a few units in the last place.
constexpr double kSummationError = 8 * std::numeric_limits<double>::epsilon();

// Adds the per-reason sums plainly; the small error this brings is covered by kSummationError.
template <class Sums>
double Total(const Sums& sums) {
    double total = 0;
    for (const auto& sum : sums) total += sum.Value();
    return total;
}

/// Fixed to the cent, so a message shows where two balances part at any size.
std::string Cents(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
}  // namespace

// Adding 1 to a total of 1e16 leaves the total at 1e16, and the lost 1 goes into carry, where
// Value() picks it up again.
void MoneyLedger::Sum::Add(double value) {
    const double next = total + value;
    // Neumaier: whichever of the two is smaller lost its low bits in the addition.
    if (std::fabs(total) >= std::fabs(value)) {
        carry += (total - next) + value;
    } else {
        carry += (value - next) + total;
    }
    total = next;
}

// Clears the rounding and the change count along with the sums; the other currency's account is
// untouched.
void MoneyLedger::Rebase(LedgerCurrency currency, double balance) {
    Account& account = Of(currency);
    account = Account{};
    account.start = balance;
}

void MoneyLedger::Credit(LedgerCurrency currency, LedgerReason reason, double amount, double stored) {
    Account& account = Of(currency);
    // The reason is the array index, so a new reason also needs kLedgerReasonCount raised.
    account.credits[static_cast<int>(reason)].Add(amount);
    account.rounding += HalfUlp(currency, stored);
    ++account.changes;
}

void MoneyLedger::Debit(LedgerCurrency currency, LedgerReason reason, double amount, double stored) {
    Account& account = Of(currency);
    account.debits[static_cast<int>(reason)].Add(amount);
    account.rounding += HalfUlp(currency, stored);
    ++account.changes;
}

double MoneyLedger::Credits(LedgerCurrency currency) const {
    return Total(Of(currency).credits);
}

double MoneyLedger::Debits(LedgerCurrency currency) const {
    return Total(Of(currency).debits);
}

double MoneyLedger::Credits(LedgerCurrency currency, LedgerReason reason) const {
    return Of(currency).credits[static_cast<int>(reason)].Value();
}

double MoneyLedger::Debits(LedgerCurrency currency, LedgerReason reason) const {
    return Of(currency).debits[static_cast<int>(reason)].Value();
}

double MoneyLedger::Expected(LedgerCurrency currency) const {
    return Start(currency) + Credits(currency) - Debits(currency);
}

double MoneyLedger::Allowance(LedgerCurrency currency) const {
    const Account& account = Of(currency);
    const double volume = std::fabs(account.start) + Credits(currency) + Debits(currency);
    // With a start of 100, credits of 50 and debits of 30 the volume is 180, not the balance of
    // 120, because error builds up with everything added, in either direction.
    return kTolerance + account.rounding + kSummationError * volume;
}

std::string MoneyLedger::Check(LedgerCurrency currency, double balance) const {
    const double expected = Expected(currency);
    const double difference = balance - expected;
    // A NaN difference fails too: the comparison below holds only for a number within reach.
    if (std::fabs(difference) <= Allowance(currency)) return {};
    return engine::Format("{0} balance {1} is not start {2} + credits {3} - debits {4} = {5} (off by {6})",
                          CurrencyName(currency), Cents(balance), Cents(Start(currency)),
                          Cents(Credits(currency)), Cents(Debits(currency)), Cents(expected),
                          Cents(difference));
}

double MoneyLedger::HalfUlp(LedgerCurrency currency, double stored) {
    const double magnitude = std::fabs(stored);
    // The step above infinity would come out as NaN and, once added to the rounding, spoil the
    // allowance until the next Rebase.
    if (!std::isfinite(magnitude)) return 0;
    if (currency == LedgerCurrency::Diamond) {
        // Diamonds are measured in float steps: at 16777216 the next float is 16777218, so this
        // gives 1.
        const float f = static_cast<float>(magnitude);
        return 0.5 * (static_cast<double>(std::nextafter(f, std::numeric_limits<float>::infinity())) - f);
    }
    return 0.5 * (std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude);
}

const char* MoneyLedger::ReasonName(LedgerReason reason) {
    switch (reason) {
        case LedgerReason::Sale:
            return "sale";
        case LedgerReason::Drop:
            return "drop";
        case LedgerReason::Bonus:
            return "bonus";
        case LedgerReason::Gift:
            return "gift";
        case LedgerReason::Unlock:
            return "unlock";
        case LedgerReason::Upgrade:
            return "upgrade";
        case LedgerReason::Hire:
            return "hire";
    }
    return "?";
}

const char* MoneyLedger::CurrencyName(LedgerCurrency currency) {
    return currency == LedgerCurrency::Money ? "money" : "diamonds";
}

}  // namespace quill

/*
 * Parses the text forms of drop settings: a "min-max" range, a kind_amount_rate entry and a
 * comma-separated list. The parsers check the separators first, then pass each number to one
 * shared digit and limit check. On failure they return false with a message in the error string
 * and leave the results untouched, so a caller can keep its earlier values.
 */
#include "game/combat/DropStrings.h"

#include <charconv>

namespace quill {

namespace {

/// Plain decimal digits within [0, limit]; `what` names the number in the error.
bool ParseCount(std::string_view text, int limit, const char* what, int& out, std::string& error) {
    if (text.empty()) {
        error = std::string(what) + " is missing";
        return false;
    }
    // from_chars alone would accept a leading minus and stop quietly at trailing letters; this
    // loop turns both away with a clearer message.
    for (char c : text) {
        if (c < '0' || c > '9') {
            error = std::string(what) + " \"" + std::string(text) + "\" is not a whole number of 0 or more";
            return false;
        }
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too big for int leaves value at 0, so the error code must be tested as well as the
    // limit; both cases report "above".
    if (ec != std::errc() || end != text.data() + text.size() || value > limit) {
        error = std::string(what) + " " + std::string(text) + " is above " + std::to_string(limit);
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool DropStrings::ParseDropAmount(std::string_view text, int& min, int& max, std::string& error) {
    const size_t dash = text.find('-');
    // Exactly one dash is allowed: "3-7" splits at index 1, "-3-7" is refused here, and "3-"
    // passes on to fail as a missing max.
    if (dash == std::string_view::npos || text.find('-', dash + 1) != std::string_view::npos) {
        error = "\"" + std::string(text) + "\" is not two numbers joined by '-' (\"min-max\")";
        return false;
    }
    int low = 0;
    int high = 0;
    if (!ParseCount(text.substr(0, dash), kMaxDropAmount, "min", low, error)) return false;
    if (!ParseCount(text.substr(dash + 1), kMaxDropAmount, "max", high, error)) return false;
    if (low > high) {
        error = "min " + std::to_string(low) + " is above max " + std::to_string(high);
        return false;
    }
    min = low;
    max = high;
    return true;
}

bool DropStrings::ParseSpecialDrop(std::string_view entry, SpecialDrop& out, std::string& error) {
    const size_t first = entry.find('_');
    const size_t second = first == std::string_view::npos ? first : entry.find('_', first + 1);
    // In "Money_5_20" the underscores are at 5 and 7, giving kind "Money", amount "5" and rate
    // "20". The kind is not checked against IsKnownKind here.
    if (second == std::string_view::npos || entry.find('_', second + 1) != std::string_view::npos) {
        error = "\"" + std::string(entry) + "\" is not kind_amount_rate";
        return false;
    }
    const std::string_view kind = entry.substr(0, first);
    if (kind.empty()) {
        error = "\"" + std::string(entry) + "\" has no kind";
        return false;
    }
    SpecialDrop read;
    read.kind = std::string(kind);
    if (!ParseCount(entry.substr(first + 1, second - first - 1), kMaxSpecialAmount, "amount", read.amount,
                    error))
        return false;
    if (!ParseCount(entry.substr(second + 1), kMaxRate, "rate", read.rate, error)) return false;
    out = std::move(read);
    return true;
}

// Empty pieces are kept, so "a,,b" gives three entries and "a," gives two, while empty text gives
// none. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> DropStrings::SplitEntries(std::string_view text) {
    std::vector<std::string_view> entries;
    if (text.empty()) return entries;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        entries.push_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return entries;
}

bool DropStrings::IsKnownKind(std::string_view kind) {
    return kind == "BuffAtk" || kind == "BuffMs" || kind == "Diamond" || kind == "Money";
}

}  // namespace quill

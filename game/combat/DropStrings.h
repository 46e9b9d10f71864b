#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// One entry of a monster's special drops: "kind_amount_rate", for example "Diamond_5_10" (five
/// diamonds with a 10 % chance) or "BuffAtk_20_5" (+20 % attack for a while, 5 %).
struct SpecialDrop {
    std::string kind;
    int amount = 0;
    /// Percent of the one roll a monster's death makes (0 to 100).
    int rate = 0;
};

/// The two drop texts of a monster kind: the ingredient drop count "min-max" and the special drops
/// "entry,entry,...". Content is checked with these at load, and the drop sequence reads the same
/// texts again at run time (a kind built in code never went through the loader), so both agree on
/// what is well formed. Numbers are plain decimal digits; the limits keep a bad text from
/// scheduling an absurd number of drops.
class DropStrings {
  public:
    /// Most ingredient drops one monster may give.
    static constexpr int kMaxDropAmount = 100;
    /// Largest amount of one special drop (diamonds, money, or a buff's percent).
    static constexpr int kMaxSpecialAmount = 1000000;
    /// Rates are percentages of one roll.
    static constexpr int kMaxRate = 100;

    /// "min-max": two numbers joined by one '-', with min <= max <= kMaxDropAmount. False with
    /// `error` set (and min, max untouched) otherwise.
    static bool ParseDropAmount(std::string_view text, int& min, int& max, std::string& error);
    /// One entry "kind_amount_rate": a non-empty kind, amount 0..kMaxSpecialAmount, rate 0..kMaxRate.
    static bool ParseSpecialDrop(std::string_view entry, SpecialDrop& out, std::string& error);
    /// The entries of a special-drop text split at ','. An empty text has no entries; empty
    /// entries between commas are kept (and fail to parse).
    static std::vector<std::string_view> SplitEntries(std::string_view text);
    /// Whether the game knows what to do with `kind`: "BuffAtk", "BuffMs", "Diamond", "Money".
    static bool IsKnownKind(std::string_view kind);
};

}  // namespace quill

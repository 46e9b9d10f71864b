#pragma once

#include <string>
#include <string_view>

namespace quill {

/// Small texts the user interface shows: money in the game's short form, prices, seconds, and the
/// rich-text pieces (colour tags, inline icons of the "SpriteAsset" sheet) labels are built from.
class Helper {
  public:
    /// Money (a balance, a monster's health) in the short form of every price and balance:
    /// 950 -> "950", 1500 -> "1.5a"; 0 stays "0".
    static std::string CurrencyString(double value);
    /// A price: as CurrencyString, with "Free" for a price of 0 or less.
    static std::string PriceString(double value);
    /// Seconds in their plain decimal form followed by "s": 2.5 -> "2.5s", 3 -> "3s".
    static std::string SecondsString(float seconds);
    /// `text` wrapped in a colour tag: Colored("x", "#FDAF2F") -> "<color=#FDAF2F>x</color>".
    static std::string Colored(std::string_view text, std::string_view hexColour);
    /// The inline icon number `index` of the "SpriteAsset" sheet (1 diamond, 2 money, ...).
    static std::string SpriteIcon(int index);
};

}  // namespace quill

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "game/core/DateTime.h"
#include "game/core/NumbericParabolEquation.h"

namespace quill {

/// Class-wide helpers: the short money text shown on every price and balance, date and duration
/// texts, and random numbers from the shared random source (`engine::Random::Shared()`, seed it
/// for repeatable runs).
class StaticFunction {
  public:
    /// Money suffixes by power of 1000. There is no "j": 10^30 is "k".
    static constexpr std::array<const char*, 14> goldText = {"",  "a", "b", "c", "d", "e", "f",
                                                             "g", "h", "i", "k", "l", "m", "n"};

    /// The short money text: `num` divided by 1000 while it is at least 1000 (at most up to the
    /// last suffix), rounded to one decimal with halves to even, in its shortest form, followed by
    /// the suffix. A rounded value of 0 or less gives `free` when `free` is not empty.
    /// 950 -> "950", 1500 -> "1.5a", 1,250,000 -> "1.2b", 999,960 -> "1000a".
    /// The decimal separator is always '.'.
    static std::string ConvertGold(double num, std::string_view free = {});

    /// "yyyyMMddHHmmss": the id of a new player.
    static std::string ConvertDateTimeToSecond(const DateTime& time);
    /// "yyyyMMddHHmmssfff".
    static std::string ConvertDateTimeToMillisecond(const DateTime& time);
    /// "yyyyMMddHHmmss".
    static std::string DateTimeToString(const DateTime& time);
    /// Parses exactly "yyyyMMddHHmmss" (14 digits, a real date). Calls `callBack` (when given) with
    /// the outcome; returns the date, or `fallBack` when it does not parse.
    static DateTime StringToDateTime(std::string_view require, const DateTime& fallBack,
                                     const std::function<void(bool)>& callBack = {});
    /// As StringToDateTime, at midnight of the parsed day.
    static DateTime StringToBeginOfDay(std::string_view require, const DateTime& fallBack,
                                       const std::function<void(bool)>& callBack = {});
    /// `oriStr` split at "_". An empty text has no parts and logs "Input is Invalid".
    static std::vector<std::string> ConvertLevelOrder(std::string_view oriStr);

    /// Uniform integer in [min, max); `min` when the range is empty.
    static int RandomInt(int min, int max);
    /// Uniform float in [min, max].
    static float RandomFloat(float min, float max);
    /// `oriStr` split at `splitCharacter` and shuffled: each position in turn is swapped with a
    /// uniformly random position of the whole array. No parts (an empty text) logs "Input is Invalid".
    static std::vector<std::string> RandomStringArray(std::string_view oriStr, char splitCharacter);

    /// The amount in decimal, negatives shown as "0".
    static std::string AmountToString(int64_t amount);
    /// "x" followed by AmountToString.
    static std::string AmountToStringX(int64_t amount);
    /// The amount (negatives kept) followed by "m".
    static std::string AmountToStringM(int64_t amount);

    /// A duration in seconds (truncated to whole seconds) as hours, minutes and seconds.
    /// detail: "01h 05s" for 3605; otherwise "1:00:05", "1:01" or "59s".
    static std::string SecondToHour(double totalSecond, bool detail);
    /// A duration with days: "01d 02h 03m 04s", or shortened to its two largest fields.
    static std::string SecondToDate(double totalSecond, bool shorten);
    /// Only the largest field, without leading zeros: "2d ", "3h ", "5m ", "42s".
    static std::string SecondToShortestDate(double totalSecond);

    /// The characters of `origin` shuffled: each position swapped with a random other one.
    static std::string MixString(std::string_view origin);
    /// `origin` with character `index` replaced by `value`; unchanged when `index` is out of range.
    static std::string SaveCharString(std::string_view origin, int index, char value);
    /// An HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name; grey
    /// (0.5, 0.5, 0.5, 1) when it does not parse.
    static engine::Color HexToColor(std::string_view hex);
    /// The colour of an HTML colour text as HexToColor reads it; nothing when it does not parse.
    static std::optional<engine::Color> ParseHtmlColor(std::string_view hex);

    /// e^(-r²) for r uniform in [-3, 3].
    static float Gaussian();
    /// +1 or -1: the sign of the sine of a uniform angle in [0, 360) degrees (0 counts as +1).
    static int GetRandomYinYang();
    /// A point on the segment p0-p1 in the next quarter of it: successive calls visit the four
    /// quarters in turn.
    static engine::Vec2 RandomBetween2Point(engine::Vec2 p0, engine::Vec2 p1);
    /// `center` plus a random direction scaled by a uniform length between radius / 0.4 and radius.
    static engine::Vec2 RandomOnCircle(engine::Vec2 center, float radius);
    /// The parabola through (midX, midY) and (maxX, maxY).
    static NumbericParabolEquation BuffEquation(float midX, float midY, float maxX, float maxY);

    /// The quarter counter of RandomBetween2Point, 0..3.
    static float RanVecVal() { return RanVecVal_; }
    static void ResetClassState();

  private:
    static inline float RanVecVal_ = 0.0f;
};

}  // namespace quill

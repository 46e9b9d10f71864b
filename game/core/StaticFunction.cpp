/*
 * Formats money, dates and durations as text, reads dates and colours back from text, and draws
 * random values from the engine's shared source. Bad input comes back as a fallback, an empty
 * result or grey, with a warning in the log for the list splitters. The one piece of state kept
 * here is the quarter counter of RandomBetween2Point, which ResetClassState clears.
 */
#include "game/core/StaticFunction.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quill {

namespace {

// The random helpers here all draw from this one source, so an extra draw in one shifts the
// results of later calls under a fixed seed.
engine::Random& Rng() {
    return engine::Random::Shared();
}

/// The number with a leading "0" below 10.
std::string TwoDigits(int64_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Pads with zeros to at least `width`: 7 at width 2 is "07". Longer numbers are not cut.
std::string Digits(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

/// Splits at `separator`, keeping empty parts between separators; an empty text has no parts.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find(separator, begin);
        parts.emplace_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        // A trailing separator leaves `begin` at the text's end, where substr still gives an empty
        // part: "1_" becomes "1" and "".
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

/// Parses `count` decimal digits at `text[at]`; -1 if any is not a digit.
int ParseDigits(std::string_view text, size_t at, size_t count) {
    // The caller must make sure that `at + count` lies within the text, as the loop does not check
    // it.
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The digit's value in either letter case ('c' and 'C' give 12), or -1 for another character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string StaticFunction::ConvertGold(double num, std::string_view free) {
    // Infinity and NaN count as 0; an infinite value would otherwise stay infinite through the
    // divisions and have no digits to print.
    if (!std::isfinite(num)) num = 0;
    size_t index = 0;
    // Past the last suffix the number keeps growing rather than naming a power the table lacks.
    while (num >= 1000 && index + 1 < goldText.size()) {
        num /= 1000;
        ++index;
    }
    // nearbyint rounds halves to even in the default rounding mode, as the money text requires.
    double rounded = std::nearbyint(num * 10) / 10;
    // Tested after rounding, so 0.04 already counts as 0 and shows `free`.
    if (!free.empty() && rounded <= 0) return std::string(free);
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    std::string text = buffer;
    // Drops a zero decimal: 1,250,000 is scaled to 1.25, 12.5 rounds to the even 12, and "1.2b"
    // keeps its decimal, while 2000 gives "2.0" and then "2a".
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text + goldText[index];
}

std::string StaticFunction::ConvertDateTimeToSecond(const DateTime& t) {
    return DateTimeToString(t);
}

std::string StaticFunction::ConvertDateTimeToMillisecond(const DateTime& t) {
    return DateTimeToString(t) + Digits(t.millisecond, 3);
}

std::string StaticFunction::DateTimeToString(const DateTime& t) {
    return Digits(t.year, 4) + Digits(t.month, 2) + Digits(t.day, 2) + Digits(t.hour, 2) +
           Digits(t.minute, 2) + Digits(t.second, 2);
}

DateTime StaticFunction::StringToDateTime(std::string_view require, const DateTime& fallBack,
                                          const std::function<void(bool)>& callBack) {
    DateTime parsed;
    // The length is checked first because ParseDigits reads fixed positions up to index 13.
    bool ok = require.size() == 14;
    if (ok) {
        parsed = {ParseDigits(require, 0, 4),
                  ParseDigits(require, 4, 2),
                  ParseDigits(require, 6, 2),
                  ParseDigits(require, 8, 2),
                  ParseDigits(require, 10, 2),
                  ParseDigits(require, 12, 2),
                  0};
        // A field with a non-digit arrives here as -1, so this check has to reject bad characters
        // as well as impossible dates.
        ok = parsed.IsValid();
    }
    // Runs on success and on failure, before the result is returned.
    if (callBack) callBack(ok);
    return ok ? parsed : fallBack;
}

DateTime StaticFunction::StringToBeginOfDay(std::string_view require, const DateTime& fallBack,
                                            const std::function<void(bool)>& callBack) {
    bool ok = false;
    // The inner callback captures the outcome, since a returned date equal to `fallBack` would not
    // tell success from failure. On failure `fallBack` is returned as given, not moved to
    // midnight.
    const DateTime parsed = StringToDateTime(require, fallBack, [&ok](bool result) { ok = result; });
    if (callBack) callBack(ok);
    return ok ? parsed.BeginOfDay() : fallBack;
}

std::vector<std::string> StaticFunction::ConvertLevelOrder(std::string_view oriStr) {
    std::vector<std::string> parts = Split(oriStr, '_');
    if (parts.empty()) engine::Log::Warning("Input is Invalid");
    return parts;
}

int StaticFunction::RandomInt(int min, int max) {
    // The integer overload leaves out `max`; the float one below can return it.
    return Rng().Range(min, max);
}

float StaticFunction::RandomFloat(float min, float max) {
    return Rng().Range(min, max);
}

std::vector<std::string> StaticFunction::RandomStringArray(std::string_view oriStr, char splitCharacter) {
    std::vector<std::string> parts = Split(oriStr, splitCharacter);
    if (parts.empty()) engine::Log::Warning("Input is Invalid");
    if (parts.size() >= 2) {
        const int count = static_cast<int>(parts.size());
        // The drawn position may be `i` itself, which leaves that part in place for this step.
        for (int i = 0; i < count; ++i) std::swap(parts[i], parts[Rng().Range(0, count)]);
    }
    return parts;
}

std::string StaticFunction::AmountToString(int64_t amount) {
    return std::to_string(amount < 0 ? 0 : amount);
}

std::string StaticFunction::AmountToStringX(int64_t amount) {
    return "x" + AmountToString(amount);
}

std::string StaticFunction::AmountToStringM(int64_t amount) {
    return std::to_string(amount) + "m";
}

std::string StaticFunction::SecondToHour(double totalSecond, bool detail) {
    const int64_t s = static_cast<int64_t>(totalSecond);
    const int64_t h = s / 3600;
    // Minutes left after the full hours: 3725 s has h = 1, m = 62 - 60 = 2 and r = 5, giving
    // "1:02:05".
    const int64_t m = s / 60 - 60 * h;
    const int64_t r = s % 60;
    if (detail) {
        std::string text;
        // Zero fields are left out and each unit brings its own space, so 7200 gives "02h " with a
        // trailing space.
        if (s >= 3600) text += TwoDigits(h) + "h ";
        if (m > 0) text += TwoDigits(m) + "m ";
        if (r > 0) text += TwoDigits(r) + "s";
        return text;
    }
    if (s >= 3600) return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(r);
    if (s < 60) return TwoDigits(r) + "s";
    return std::to_string(s / 60) + ":" + TwoDigits(r);
}

std::string StaticFunction::SecondToDate(double totalSecond, bool shorten) {
    const int64_t s = static_cast<int64_t>(totalSecond);
    const int64_t d = s / 86400;
    const int64_t h = s / 3600;
    // `h` counts all hours, so the full days come off here: 93784 s has d = 1, h = 26, hours = 2,
    // m = 1563 - 1560 = 3 and r = 4.
    const int64_t hours = h - 24 * d;
    const int64_t m = s / 60 - 60 * h;
    const int64_t r = s % 60;
    if (!shorten)
        return TwoDigits(d) + "d " + TwoDigits(hours) + "h " + TwoDigits(m) + "m " + TwoDigits(r) + "s";
    // Fields below the two shown are cut, not rounded: 93784 s gives "01d 02h".
    if (s > 86399) return TwoDigits(d) + "d " + TwoDigits(hours) + "h";
    if (s >= 3600) return TwoDigits(hours) + "h " + TwoDigits(m) + "m";
    if (s < 60) return TwoDigits(r) + "s";
    return TwoDigits(m) + "m " + TwoDigits(r) + "s";
}

std::string StaticFunction::SecondToShortestDate(double totalSecond) {
    // Each division truncates, so 7199 s is "1h ". Seconds are the one unit without a trailing
    // space.
    const int64_t s = static_cast<int64_t>(totalSecond);
    const int64_t d = s / 86400;
    if (d > 0) return std::to_string(d) + "d ";
    if (s >= 3600) return std::to_string(s / 3600) + "h ";
    if (s < 60) return std::to_string(s) + "s";
    return std::to_string(s / 60) + "m ";
}

std::string StaticFunction::MixString(std::string_view origin) {
    std::string text(origin);
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        int j = Rng().Range(0, length);
        // Moves on to the next position, wrapping at the end, so a text of two or more characters
        // swaps at every step. A single character swaps with itself, and an empty text never
        // enters the loop.
        if (j == i) j = (i + 1) % length;
        std::swap(text[i], text[j]);
    }
    return text;
}

std::string StaticFunction::SaveCharString(std::string_view origin, int index, char value) {
    std::string text(origin);
    if (index >= 0 && static_cast<size_t>(index) < text.size()) text[index] = value;
    return text;
}

std::optional<engine::Color> StaticFunction::ParseHtmlColor(std::string_view hex) {
    static constexpr std::pair<std::string_view, const char*> kNamed[] = {
        {"red", "#FF0000"},       {"cyan", "#00FFFF"},   {"blue", "#0000FF"},    {"darkblue", "#0000A0"},
        {"lightblue", "#ADD8E6"}, {"purple", "#800080"}, {"yellow", "#FFFF00"},  {"lime", "#00FF00"},
        {"fuchsia", "#FF00FF"},   {"white", "#FFFFFF"},  {"silver", "#C0C0C0"},  {"grey", "#808080"},
        {"gray", "#808080"},      {"black", "#000000"},  {"orange", "#FFA500"},  {"brown", "#A52A2A"},
        {"maroon", "#800000"},    {"green", "#008000"},  {"olive", "#808000"},   {"navy", "#000080"},
        {"teal", "#008080"},      {"aqua", "#00FFFF"},   {"magenta", "#FF00FF"},
    };
    if (hex.empty()) return std::nullopt;
    if (hex.front() != '#') {
        for (const auto& [name, value] : kNamed) {
            // Names match exactly, in lower case: "red" is found and "Red" is not.
            if (name == hex) return engine::Color::FromHex(value);
        }
        return std::nullopt;
    }
    hex.remove_prefix(1);
    std::string full;
    if (hex.size() == 3 || hex.size() == 4) {
        // Short forms double each digit: "#F80" is "#FF8800".
        for (char c : hex) full += std::string(2, c);
    } else {
        full = std::string(hex);
    }
    // One character that is not a hex digit rejects the whole text before it reaches FromHex.
    for (char c : full) {
        if (HexDigit(c) < 0) return std::nullopt;
    }
    return engine::Color::FromHex(full);
}

engine::Color StaticFunction::HexToColor(std::string_view hex) {
    return ParseHtmlColor(hex).value_or(engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
}

float StaticFunction::Gaussian() {
    const float r = Rng().Range(-3.0f, 3.0f);
    // The result runs from about 0.0001 at r = ±3 up to 1 at r = 0.
    return std::exp(-r * r);
}

int StaticFunction::GetRandomYinYang() {
    const float degrees = Rng().Range(0.0f, 360.0f);
    // Converts to radians for std::sin: 90 degrees gives 1, and 270 gives -1.
    return std::sin(degrees * 3.14159265358979f / 180.0f) >= 0 ? 1 : -1;
}

engine::Vec2 StaticFunction::RandomBetween2Point(engine::Vec2 p0, engine::Vec2 p1) {
    // A counter of 2 gives the range 0.5 to 0.75. The counter then becomes 3, and fmod takes it
    // from there back to 0. All callers share it, so calls for different segments advance the same
    // cycle.
    const float lo = RanVecVal_ * 0.25f;
    const float hi = (RanVecVal_ + 1) * 0.25f;
    RanVecVal_ = std::fmod(RanVecVal_ + 1, 4.0f);
    const float t = Rng().Range(lo, hi);
    engine::Log::Debug("X: " + std::to_string(t) + " Min: " + std::to_string(lo) +
                       " Max: " + std::to_string(hi));
    return p0 + (p1 - p0) * t;
}

engine::Vec2 StaticFunction::RandomOnCircle(engine::Vec2 center, float radius) {
    return center + Rng().OnUnitCircle() * Rng().Range(radius / 0.4f, radius);
}

NumbericParabolEquation StaticFunction::BuffEquation(float midX, float midY, float maxX, float maxY) {
    return NumbericParabolEquation(midX, midY, maxX, maxY);
}

void StaticFunction::ResetClassState() {
    // The next RandomBetween2Point starts again in the first quarter; the random source is not
    // reseeded here.
    RanVecVal_ = 0.0f;
}

}  // namespace quill

#include "game/factory/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quill {

namespace {
// Digits enough to read back any float or double exactly.
constexpr int kFloatDigits = 9;
constexpr int kDoubleDigits = 17;

template <typename T>
std::string Shortest(T value, int maxDigits) {
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char text[64];
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
    }
    // %g switches to an exponent from 10^digits on; whole numbers up to 2^53 read better in full.
    if (value == std::trunc(value) && std::fabs(static_cast<double>(value)) < 9007199254740992.0) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    }
    return text;
}
}  // namespace

std::string NumberText::Plain(double value) {
    return Shortest(value, kDoubleDigits);
}

std::string NumberText::Plain(float value) {
    return Shortest(value, kFloatDigits);
}

}  // namespace quill

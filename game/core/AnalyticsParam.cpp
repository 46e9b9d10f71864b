/*
 * Turns a parameter's value into log text according to the type it holds.
 */
#include "game/core/AnalyticsParam.h"

#include <sstream>

namespace quill {

std::string AnalyticsParam::ValueText() const {
    if (const auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // A default stream writes 2.5 as "2.5", where std::to_string would give "2.500000"; it keeps
    // six significant digits.
    std::ostringstream out;
    out << std::get<double>(value);
    return out.str();
}

}  // namespace quill

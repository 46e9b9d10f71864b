#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
std::string FormatPositional(std::string_view pattern, const std::string* args, size_t count);

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
}  // namespace detail

/// Replaces "{0}", "{1}", ... in `pattern` with the arguments as text; "{{" and "}}" are braces.
/// An index without an argument stays as written. (std::format is not available on every target.)
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::string texts[sizeof...(Args) + 1] = {detail::ToText(args)..., std::string()};
    return detail::FormatPositional(pattern, texts, sizeof...(Args));
}

}  // namespace engine

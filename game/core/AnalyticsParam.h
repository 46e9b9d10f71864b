#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quill {

/// One named parameter of an analytics event: an integer, a floating-point number or a text.
struct AnalyticsParam {
    using Value = std::variant<int, double, std::string>;

    std::string name;
    Value value;

    static AnalyticsParam Int(std::string name, int value) { return {std::move(name), value}; }
    static AnalyticsParam Float(std::string name, double value) { return {std::move(name), value}; }
    static AnalyticsParam Text(std::string name, std::string value) {
        return {std::move(name), std::move(value)};
    }

    /// The value as text, for logs.
    std::string ValueText() const;

    bool operator==(const AnalyticsParam&) const = default;
};

}  // namespace quill

/*
 * Holds an RGBA colour as four floats and converts to and from bytes, mostly at compile time;
 * values are clamped only in ToByte.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A colour with components in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); empty on anything else.
    static std::optional<Color> FromHex(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Compares the floats exactly, so a blended colour may differ from one that looks the same.
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color x, Color y, float t) {
        // t is not clamped: from 0 to 1 with t = 1.5 gives 1.5.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// Component as a byte, clamped.
    static constexpr uint8_t ToByte(float v) {
        // Adding 0.5 rounds to nearest: 0.5 becomes 128, where plain truncation would give 127.
        return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
    }
};

}  // namespace engine

/*
 * A small value type for 2D arithmetic: the plain operators return new vectors, the compound ones
 * change the vector in place, and the functions that divide by a length first check that it is not
 * close to zero.
 */
#pragma once

#include <cmath>

namespace engine {

/// A 2D vector in world units (or pixels, where a caller says so).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vec2 One() { return {1.0f, 1.0f}; }
    static constexpr Vec2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vec2 Right() { return {1.0f, 0.0f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing; compare it with a squared distance.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        const float len = Length();
        // A vector too short to have a reliable direction gives zero, so the result is not always
        // of length 1.
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Moves `current` towards `target` by at most `maxDelta`, never past it.
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        const Vec2 d = target - current;
        const float dist = d.Length();
        // Returning `target` itself makes arrival exact, so it can be tested with ==. The second
        // test prevents a division by zero when `maxDelta` is negative.
        if (dist <= maxDelta || dist < 1e-6f) return target;
        // From (0, 0) towards (3, 4) the distance is 5, so a `maxDelta` of 2 gives (1.2, 1.6).
        return current + d / dist * maxDelta;
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace engine

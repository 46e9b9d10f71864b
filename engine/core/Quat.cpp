/*
 * Builds, blends and takes apart rotations held as quaternions. The public functions take and
 * return degrees, and the trigonometry works on half angles in radians. Euler and EulerAngles are
 * a pair and must keep the same axis order.
 */
#include "engine/core/Quat.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0 to stay in
    // range.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat Quat::FromZ(float degrees) {
    const float half = degrees * kDegToRad * 0.5f;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Quat Quat::Normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-9f) return Identity();
    return {x / len, y / len, z / len, w / len};
}

float Quat::Angle(Quat a, Quat b) {
    // A quaternion and its negation are the same rotation, hence the absolute value; the cap stops
    // rounding from giving acos an argument above 1. For turns of 0 and 90 degrees about z the dot
    // is 0.7071, acos gives 45 and doubling gives 90.
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations have a sine close to 0, which the weights below divide by, so they
    // are blended linearly and normalized.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f.SqrLength() < 1e-12f) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrLength() < 1e-12f) {
        // `up` is parallel to `forward`: any perpendicular axis will do.
        r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}, f);
    }
    r = r.Normalized();
    const Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix columns: r (x), u (y), f (z).
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component that is known to be well away from zero.
    // Facing (0, 0, -1) with up (0, 1, 0) gives a diagonal of -1, 1, -1, so the y branch runs with
    // s = 4 and yields (0, 1, 0, 0).
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    // With x at about 90 degrees either way, y and z turn about the same line and cannot be told
    // apart, so z is set to 0 and y carries both: Euler of (90, 50, 20) reads back as about (90,
    // 30, 0).
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        ez = 0.0f;
        ey = -ey;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

float Quat::ZDegrees() const {
    // No turn at all, as with nearly every sprite drawn: Rotate would give (1, +0, 0) exactly and
    // atan2 of that is +0, so the answer is known without the trigonometry.
    if (x == 0 && y == 0 && z == 0 && std::isfinite(w)) return 0.0f;
    // Measures where the turned x axis points within the screen plane, ignoring its depth.
    const Vec3 right = Rotate({1, 0, 0});
    return std::atan2(right.y, right.x) * kRadToDeg;
}

}  // namespace engine

#pragma once

#include "engine/core/Vec3.h"

namespace engine {

/// A unit quaternion rotation. The game mostly turns about the screen normal (z), but tweens and
/// look rotations need the general case.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat Identity() { return {}; }
    /// Rotation of `degrees` about the screen normal (counter-clockwise seen from the camera).
    static Quat FromZ(float degrees);
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Rotation applying z, then x, then y (degrees), the usual editor order.
    static Quat Euler(Vec3 degrees);
    /// Rotation whose forward (+z) points along `forward` and whose up is as close to `up` as it can be.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    /// The angle in degrees between two rotations, in [0, 180].
    static float Angle(Quat a, Quat b);
    static Quat Slerp(Quat a, Quat b, float t);

    /// `a * b` rotates by `b` first, then by `a`. (Defined here, as Rotate is, so that the
    /// transform walks every drawn sprite makes each frame inline them.)
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 Rotate(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    /// Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
    /// The angle about the screen normal in degrees, in (-180, 180].
    float ZDegrees() const;

    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    constexpr bool operator==(const Quat&) const = default;
};

}  // namespace engine

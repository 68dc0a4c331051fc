#pragma once

#include <cmath>

#include "Engine/Vector.h"

namespace engine {

// Unit quaternion rotation. Angles are degrees; euler order is z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion identity() { return {}; }
    static Quaternion angleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.normalized();
        float h = degrees * 0.017453292f * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    static Quaternion euler(float xDeg, float yDeg, float zDeg) {
        // Applied to a vector: z first, then x, then y.
        return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
    }
    static Quaternion euler(Vector3 e) { return euler(e.x, e.y, e.z); }

    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * w + Vector3::cross(u, t);
    }
    bool operator==(const Quaternion&) const = default;
    Quaternion inverse() const { return {-x, -y, -z, w}; }

    static float dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quaternion normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-8f ? Quaternion{x / l, y / l, z / l, w / l} : identity();
    }
    // Normalised linear blend; t is clamped to [0, 1]; takes the short way round.
    static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        float sign = dot(a, b) < 0 ? -1.0f : 1.0f;
        return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                          a.w + (b.w * sign - a.w) * t}
            .normalized();
    }
    // Rotation about z in degrees, for 2D objects whose other angles are 0.
    float zAngle() const { return std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z)) * 57.29578f; }
};

}  // namespace engine

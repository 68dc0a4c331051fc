/*
 * Provides small value types for 2D, 3D and 4D float arithmetic, plus an integer pair that offers
 * only equality. The arithmetic operators return new values, while the compound forms of Vector2
 * and Vector3 change the left operand and return it. Length, distance and normalising build on
 * those operators. A Vector2 becomes a Vector3 implicitly with z = 0, but the way back has to be
 * spelled out because it drops z.
 */
#pragma once

#include <cmath>

namespace engine {

// Plain single-precision vectors. Equality is exact; use approximately() for tolerant checks.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No check on s: a finite, exact result needs a divisor other than zero.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares member by member as floats do: 0 equals -0, and a vector holding NaN is not even
    // equal to itself.
    constexpr bool operator==(const Vector2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: test against the squared limit, 25 for a length
    // of 5.
    constexpr float sqrLength() const { return x * x + y * y; }
    // (3, 4) has length 5 and gives (0.6, 0.8). A length of 1e-5 or less gives the zero vector
    // instead of dividing by almost nothing, so the result is not always of length 1.
    Vector2 normalized() const { float l = length(); return l > 1e-5f ? *this / l : Vector2{}; }
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
    // t is not clamped: from 2 to 6, t = 0.25 gives 3 and t = 1.5 overshoots to 8.
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vector3 normalized() const { float l = length(); return l > 1e-5f ? *this / l : Vector3{}; }
    static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x axis by y axis gives (0, 0, 1), and swapping the arguments flips the sign.
    // Parallel inputs give zero.
    static constexpr Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vector3 a, Vector3 b) { return (a - b).length(); }
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

// The tolerance is absolute and inclusive. Near 1000 neighbouring floats lie about 6e-5 apart, so
// the default there accepts only equal values.
inline bool approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
// Tested per axis, not by distance: both axes may be off by eps at once.
inline bool approximately(Vector2 a, Vector2 b, float eps = 1e-5f) {
    return approximately(a.x, b.x, eps) && approximately(a.y, b.y, eps);
}
inline bool approximately(Vector3 a, Vector3 b, float eps = 1e-5f) {
    return approximately(a.x, b.x, eps) && approximately(a.y, b.y, eps) && approximately(a.z, b.z, eps);
}

}  // namespace engine

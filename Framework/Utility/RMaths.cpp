/*
 * Computes stateless arithmetic on floats, vectors, colours and rotations, plus random draws from
 * the engine's shared generator. The smoothing overloads meet in one exponential factor, and the
 * springs ease their velocity through the same smoothing, so a change to that factor reaches both.
 * The distance to a segment rests on the projection onto it, and the Euler pivot rotation on the
 * quaternion one. The random helpers take their draws in a fixed order, so reordering or dropping
 * one changes what follows from the same sequence.
 */
#include "Framework/Utility/RMaths.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Engine/Random.h"
#include "Engine/Saturate.h"
#include "Engine/Time.h"

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// The share of the distance left after deltaTime, clamped to [0, 1].
float smoothingFactor(float rate, float deltaTime) {
    const float r = rate < 0 ? 0.0f : std::min(rate, 1.0f);
    // log2(0) is -inf, so rate 1 gives k = 0 for any positive deltaTime.
    const auto log = static_cast<float>(std::log2(1.0 - static_cast<double>(r)));
    // Steps compose: rate 0.5 gives log -1, so 1/60 s leaves 0.5 and 1/30 s leaves 0.25, the same
    // as two steps of 1/60. A negative deltaTime gives an exponent of 0 or more, which the clamp
    // holds at 1, so the value stays. Rate 1 with deltaTime 0 would be -inf * 0, a NaN, so callers
    // return before that.
    return std::clamp(std::exp2(log * 60.0f * deltaTime), 0.0f, 1.0f);
}

float halfEven(float f) { return std::nearbyint(f); }  // the default rounding mode is to nearest, ties to even

std::uint8_t lerpByte(std::uint8_t value, std::uint8_t target, float k) {
    // Subtracted as int because the difference can be negative: value 10, target 255 and k 0.5
    // give -245, then -122.5 + 255 = 132.5, stored as 132.
    const int difference = int{value} - int{target};
    return static_cast<std::uint8_t>(engine::saturatingCast<int>(k * static_cast<float>(difference) + static_cast<float>(target)) & 0xFF);
}

// Steps 1 and 2 of the spring: the undamped new velocity, component by component.
template <typename V>
V springVelocity(V current, V target, V velocity, float damping, float frequency, float deltaTime) {
    const float omega = 2.0f * kPi * frequency;
    // The step is capped at a tenth of the spring's period, so a long frame cannot make the pull
    // overshoot wildly: frequency 2 allows at most 0.05 s. Frequency 0 makes the cap infinite and
    // omega 0, which leaves the velocity as it was.
    const float h = std::min(1.0f / (frequency * 10.0f), deltaTime);
    return velocity + (target - current) * (omega * omega * h) - velocity * (omega * 2.0f * h * damping);
}

// The new velocity is worked out from the old position, and the position then moves by the eased
// velocity, so these steps cannot trade places. The move uses the whole deltaTime, not the capped
// step of springVelocity.
template <typename V>
void spring(V& current, V target, V& velocity, float damping, float frequency, float speed, float deltaTime) {
    const V next = springVelocity(current, target, velocity, damping, frequency, deltaTime);
    velocity = RMaths::Lerp(velocity, next, speed, engine::Time::deltaTime());
    current = current + velocity * deltaTime;
}

// The frame-rate-independent smoothing shared by every value type with + - and * float.
template <typename V>
V smoothTowards(V value, V target, float rate, float deltaTime) {
    // Without this exit, rate 1 would turn the result into NaN.
    if (deltaTime == 0) return value;
    // Written from the target's side, so a factor of 0 lands on it: value 0, target 10 and factor
    // 0.25 give 10 - 2.5 = 7.5.
    return target + (value - target) * smoothingFactor(rate, deltaTime);
}

}  // namespace

float RMaths::Lerp(float value, float target, float rate, float deltaTime) {
    return smoothTowards(value, target, rate, deltaTime);
}

Vector2 RMaths::Lerp(Vector2 value, Vector2 target, float rate, float deltaTime) {
    return smoothTowards(value, target, rate, deltaTime);
}

Vector3 RMaths::Lerp(Vector3 value, Vector3 target, float rate, float deltaTime) {
    return smoothTowards(value, target, rate, deltaTime);
}

Vector4 RMaths::Lerp(Vector4 value, Vector4 target, float rate, float deltaTime) {
    return smoothTowards(value, target, rate, deltaTime);
}

Color RMaths::Lerp(Color value, Color target, float rate, float deltaTime) {
    return smoothTowards(value, target, rate, deltaTime);
}

Color32 RMaths::Lerp(Color32 value, Color32 target, float rate, float deltaTime) {
    if (deltaTime == 0) return value;
    const float k = smoothingFactor(rate, deltaTime);
    return {lerpByte(value.r, target.r, k), lerpByte(value.g, target.g, k), lerpByte(value.b, target.b, k),
            lerpByte(value.a, target.a, k)};
}

Quaternion RMaths::Lerp(const Quaternion& value, const Quaternion& target, float rate, float deltaTime) {
    if (deltaTime == 0) return value;
    // The factor is the share of distance left, hence target comes first: 0 yields target and 1
    // yields value.
    return Quaternion::lerp(target, value, smoothingFactor(rate, deltaTime));
}

void RMaths::Spring(float& current, float target, float& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    spring(current, target, velocity, damping, frequency, speed, deltaTime);
}

void RMaths::Spring(Vector2& current, Vector2 target, Vector2& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    spring(current, target, velocity, damping, frequency, speed, deltaTime);
}

void RMaths::Spring(Vector3& current, Vector3 target, Vector3& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    spring(current, target, velocity, damping, frequency, speed, deltaTime);
}

void RMaths::Spring(Vector4& current, Vector4 target, Vector4& velocity, float damping, float frequency, float speed,
                    float deltaTime) {
    spring(current, target, velocity, damping, frequency, speed, deltaTime);
}

// A and B must differ, or the division gives an infinity or NaN. A may be the larger: x 2 between
// 10 and 0 gives -8 / -10 = 0.8.
float RMaths::Remap01(float x, float A, float B) { return (x - A) / (B - A); }

// Not clamped either; x 5 from 0..10 to 100..200 gives 0.5 * 100 + 100 = 150. A and B must differ
// here too.
float RMaths::Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }

float RMaths::Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
    if (clampMin && value < min) value = min;
    // Tested after the minimum, so with both flags set and min above max the result is max.
    if (clampMax && value > max) value = max;
    return value;
}

float RMaths::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360.0f)
        angle += 360.0f;
    else if (angle > 360.0f)
        angle -= 360.0f;
    // Only one turn has been taken off by now: 800 arrives as 440 and is cut to the maximum.
    // Angles within one turn are compared as they are, so with limits -90 and 90 an angle of 350
    // gives 90 and is not read as -10.
    if (angle < minimumAngle) return minimumAngle;
    if (angle > maximumAngle) return maximumAngle;
    return angle;
}

float RMaths::Approach(float from, float to, float amount) {
    // The tolerance grows with the larger operand, about 0.001 at 1000; the tiny floor keeps it
    // above 0 when both are 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(from), std::fabs(to)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    // Returns from, not to, so a gap this small is never closed: 1000 towards 1000.0005 stays
    // 1000.
    if (std::fabs(to - from) < tolerance) return from;
    // The limit works only in the direction of to; a negative amount moves away from it without
    // bound.
    if (from < to) return std::min(from + amount, to);
    return std::max(from - amount, to);
}

int RMaths::Sum(std::span<const int> array) {
    // Summed unsigned because signed overflow is undefined behaviour; INT_MAX and 1 wrap to
    // INT_MIN. An empty span gives 0.
    std::uint32_t sum = 0;
    for (int v : array) sum += static_cast<std::uint32_t>(v);
    return static_cast<int>(sum);
}

float RMaths::RoundToNearestHalf(float a) { return halfEven(a * 2.0f) * 0.5f; }

// std::round is needed here rather than halfEven: 5 halves to 2.5, rounds to 3 and gives 6, where
// half-even would give 4.
int RMaths::roundToNearestEvenNumber(float n) { return engine::saturatingCast<int>(2.0f * std::round(n * 0.5f)); }

float RMaths::RoundToDecimal(float value, int numberOfDecimals) {
    if (numberOfDecimals <= 0) return halfEven(value);
    // Exact powers up to 10^10; beyond 10^38 the scale is infinite and the value is returned.
    float m = 1;
    // The bound of 39 keeps a huge numberOfDecimals from looping on after the scale has already
    // become infinite.
    for (int i = 0; i < numberOfDecimals && i < 39; ++i) m *= 10.0f;
    const float scaled = value * m;
    // From 2^23 on a float has no fraction left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 8388608.0f) return value;
    // With one decimal, 1.25 scales to 12.5, goes to the even 12 and comes back as 1.2.
    return halfEven(scaled) / m;
}

float RMaths::RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance) {
    if (possibleValues.empty()) return 0;
    float best = possibleValues[0];
    float bestDistance = std::fabs(best - value);
    for (std::size_t i = 1; i < possibleValues.size(); ++i) {
        const float candidate = possibleValues[i];
        const float distance = std::fabs(candidate - value);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        } else if (distance == bestDistance && value >= 0) {
            // For value 2 and the elements 1 and 3, both at distance 1, the flag picks 1 and its
            // absence picks 3. For a negative value this branch is skipped, so list order decides.
            best = pickSmallestDistance ? std::min(best, candidate) : std::max(best, candidate);
        }
    }
    return best;
}

Vector3 RMaths::RoundVector3(Vector3 v) { return {halfEven(v.x), halfEven(v.y), halfEven(v.z)}; }

Vector3 RMaths::DirectionFromAngle(float angle, float additionalAngle) {
    const float a = (angle + additionalAngle) * kDegToRad;
    // Angle 0 points along +z and 90 along +x, unlike the 2D variant, which starts at +x and turns
    // to +y.
    return {std::sin(a), 0, std::cos(a)};
}

Vector3 RMaths::DirectionFromAngle2D(float angle, float additionalAngle) {
    const float a = (angle + additionalAngle) * kDegToRad;
    return {std::cos(a), std::sin(a), 0};
}

Vector2 RMaths::calculateOffsetByDegreeAndDistance(float degrees, float distance) {
    const float a = degrees * kDegToRad;
    return {std::cos(a) * distance, std::sin(a) * distance};
}

Vector2 RMaths::RotateVector2(Vector2 v, float angle) {
    // Returns the exact input, with no trip through sine and cosine.
    if (angle == 0) return v;
    const float a = angle * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector3 RMaths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, const Quaternion& rotation) {
    // The pivot is moved to the origin for the rotation and added back afterwards.
    return pivot + rotation * (point - pivot);
}

Vector3 RMaths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
    return RotatePointAroundPivot(point, pivot, Quaternion::euler(angles));
}

Vector3 RMaths::RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle) {
    const float a = angle * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    const float dx = point.x - pivot.x, dy = point.y - pivot.y;
    // Point (2, 1) around (1, 1) by 90 degrees has dx 1 and dy 0, which gives (1, 2).
    return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c, 0};
}

Quaternion RMaths::LookAt2D(Vector2 direction) {
    // The direction need not be normalised; a zero one gives angle 0, as atan2(0, 0) is 0.
    return Quaternion::angleAxis(std::atan2(direction.y, direction.x) * kRadToDeg, {0, 0, 1});
}

float RMaths::AngleBetween(Vector2 A, Vector2 B) {
    const float root = std::sqrt(A.sqrLength() * B.sqrLength());
    if (root < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN, hence the clamp.
    const float alpha = std::acos(std::clamp(Vector2::dot(A, B) / root, -1.0f, 1.0f)) * kRadToDeg;
    // A positive cross product puts B counter-clockwise of A, so the clockwise way round is the
    // rest of the turn: (1, 0) to (0, 1) gives 270, to (0, -1) gives 90.
    return A.x * B.y - A.y * B.x > 0 ? 360.0f - alpha : alpha;
}

float RMaths::AngleDirection(Vector3 vectorA, Vector3 vectorB, Vector3 up) {
    // The size grows with the lengths of the inputs, so without unit vectors only the sign can be
    // compared.
    return Vector3::dot(up, Vector3::cross(vectorA, vectorB));
}

Vector3 RMaths::ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    Vector3 d = lineEnd - lineStart;
    const float length = d.length();
    // A segment too short to normalise keeps its tiny d; t is then limited by the same tiny
    // length, so the result stays at lineStart.
    if (length > 1e-6f) d = d / length;
    // With d a unit vector, t is a distance from lineStart. On a segment from x 0 to x 4, a point
    // at x 6 gives t 6, cut to 4, the end.
    const float t = std::clamp(Vector3::dot(point - lineStart, d), 0.0f, length);
    return lineStart + d * t;
}

float RMaths::DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return (point - ProjectPointOnLine(point, lineStart, lineEnd)).length();
}

Vector2 RMaths::RandomPointOnCircle(float circleRadius) {
    const float angle = Random::range(0.0f, 2.0f * kPi);
    // Normalising below cancels this radius, but the draw still advances the shared generator, so
    // removing it would shift later results.
    const float radius = std::sqrt(Random::value());
    const Vector2 p{radius * std::cos(angle), radius * std::sin(angle)};
    const float length = p.length();
    // A point too near the centre has no usable direction and gives the zero vector instead of a
    // division by almost 0.
    return length > 1e-5f ? p / length * circleRadius : Vector2{};
}

Vector3 RMaths::RandomPointOnSphere(float sphereRadius) {
    // Slices of equal height on a sphere have equal area, so a uniform z spreads the points
    // evenly; uniform latitude would crowd the poles.
    const float z = Random::range(-1.0f, 1.0f);
    const float angle = Random::range(0.0f, 2.0f * kPi);
    // Radius of the slice at z; the max stops a rounding error from reaching sqrt as a negative.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3{ring * std::cos(angle), ring * std::sin(angle), z} * sphereRadius;
}

Vector2 RMaths::RandomVector2(Vector2 minimum, Vector2 maximum) {
    const float x = Random::range(minimum.x, maximum.x);
    const float y = Random::range(minimum.y, maximum.y);
    return {x, y};
}

Vector3 RMaths::RandomVector3(Vector3 minimum, Vector3 maximum) {
    const float x = Random::range(minimum.x, maximum.x);
    const float y = Random::range(minimum.y, maximum.y);
    const float z = Random::range(minimum.z, maximum.z);
    return {x, y, z};
}

float RMaths::getRandomSign() { return Random::value() < 0.5f ? 1.0f : -1.0f; }

float RMaths::signedRandomRange(float min, float max) {
    const float sign = Random::value();
    const float magnitude = Random::range(min, max);
    return sign < 0.5f ? magnitude : -magnitude;
}

int RMaths::RollADice(int numberOfSides) {
    // numberOfSides + 1 would overflow; the shifted draw gives the same values.
    if (numberOfSides == INT_MAX) return Random::range(0, numberOfSides) + 1;
    return Random::range(1, numberOfSides + 1);
}

// The draw is 0 to 99, so percent 30 succeeds on 0 to 29. It is taken even when the outcome is
// certain.
bool RMaths::Chance(int percent) { return Random::range(0, 100) < percent; }

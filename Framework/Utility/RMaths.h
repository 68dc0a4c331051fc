#pragma once

#include <span>

#include "Engine/Color.h"
#include "Engine/Quaternion.h"
#include "Engine/Vector.h"

// Static maths helpers. Angles are degrees; z rotations turn +x towards +y. Random draws use the
// shared source: floats over [a, b] with both ends, ints over [a, b). "Half-even" rounds halves
// to the even neighbour.
class RMaths {
public:
    RMaths() = delete;

    // Frame-rate independent smoothing: moves value towards target by the fraction `rate` per
    // 1/60 s, so k = (1 - rate)^(60 * deltaTime) of the distance is left. rate >= 1 jumps to the
    // target, rate <= 0 stays; a deltaTime of exactly 0 returns value unchanged.
    static float Lerp(float value, float target, float rate, float deltaTime);
    static engine::Vector2 Lerp(engine::Vector2 value, engine::Vector2 target, float rate, float deltaTime);
    static engine::Vector3 Lerp(engine::Vector3 value, engine::Vector3 target, float rate, float deltaTime);
    static engine::Vector4 Lerp(engine::Vector4 value, engine::Vector4 target, float rate, float deltaTime);
    static engine::Color Lerp(engine::Color value, engine::Color target, float rate, float deltaTime);
    // Each byte channel truncated, not rounded.
    static engine::Color32 Lerp(engine::Color32 value, engine::Color32 target, float rate, float deltaTime);
    // Normalised linear blend from target towards value by k.
    static engine::Quaternion Lerp(const engine::Quaternion& value, const engine::Quaternion& target, float rate,
                                   float deltaTime);

    // Damped spring, one step of deltaTime: updates current and velocity in place. The velocity
    // is eased towards its new value by `speed` over the engine's current frame time
    // (engine::Time::deltaTime()), not over deltaTime; in a frame of length 0 it stays.
    static void Spring(float& current, float target, float& velocity, float damping, float frequency, float speed,
                       float deltaTime);
    static void Spring(engine::Vector2& current, engine::Vector2 target, engine::Vector2& velocity, float damping,
                       float frequency, float speed, float deltaTime);
    static void Spring(engine::Vector3& current, engine::Vector3 target, engine::Vector3& velocity, float damping,
                       float frequency, float speed, float deltaTime);
    static void Spring(engine::Vector4& current, engine::Vector4 target, engine::Vector4& velocity, float damping,
                       float frequency, float speed, float deltaTime);

    // Not clamped: x beyond B gives more than 1.
    static float Remap01(float x, float A, float B);
    static float Remap(float x, float A, float B, float C, float D);
    static float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
    // Wraps once by 360 beyond +-360, then clamps.
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    // One step of `amount` towards `to`, never past it; `from` when the two are about equal.
    static float Approach(float from, float to, float amount);
    // 32-bit, wrapping.
    static int Sum(std::span<const int> array);

    // The nearest multiple of 0.5, halves to even (1.7 -> 1.5, 1.8 -> 2.0, 1.25 -> 1.0).
    static float RoundToNearestHalf(float a);
    // 2 x (n / 2 rounded half away from zero): 3 -> 4, 2.9 -> 2, -1 -> -2.
    static int roundToNearestEvenNumber(float n);
    // numberOfDecimals <= 0: half-even to an integer; else half-even at 10^numberOfDecimals.
    static float RoundToDecimal(float value, int numberOfDecimals);
    // The element nearest to value, 0 for none. On a tie the earlier stays, except that for
    // value >= 0 the smaller wins with pickSmallestDistance and the larger without.
    static float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance);
    static engine::Vector3 RoundVector3(engine::Vector3 v);

    static engine::Vector3 Vector2ToVector3(engine::Vector2 v) { return {v.x, v.y, 0}; }
    static engine::Vector3 Vector2ToVector3(engine::Vector2 v, float newZValue) { return {v.x, v.y, newZValue}; }
    static engine::Vector2 Vector3ToVector2(engine::Vector3 v) { return {v.x, v.y}; }

    // (sin a, 0, cos a): a direction in the x-z plane.
    static engine::Vector3 DirectionFromAngle(float angle, float additionalAngle);
    // (cos a, sin a, 0).
    static engine::Vector3 DirectionFromAngle2D(float angle, float additionalAngle);
    static engine::Vector2 calculateOffsetByDegreeAndDistance(float degrees, float distance);
    static engine::Vector2 RotateVector2(engine::Vector2 v, float angle);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  const engine::Quaternion& rotation);
    // Euler angles applied z, then x, then y.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);
    // In the x-y plane; the result's z is 0.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, float angle);
    static engine::Quaternion LookAt2D(engine::Vector2 direction);
    // The clockwise angle from A to B in [0, 360); 0 when either is (near) zero.
    static float AngleBetween(engine::Vector2 A, engine::Vector2 B);
    // Positive when vectorB lies counter-clockwise of vectorA about up.
    static float AngleDirection(engine::Vector3 vectorA, engine::Vector3 vectorB, engine::Vector3 up);
    // The nearest point of the segment.
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
    static float DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);

    // A point on the circle's edge: draws an angle, then a radius.
    static engine::Vector2 RandomPointOnCircle(float circleRadius);
    // Uniform on the sphere: draws z in [-1, 1], then an angle.
    static engine::Vector3 RandomPointOnSphere(float sphereRadius);
    // Component by component, x first.
    static engine::Vector2 RandomVector2(engine::Vector2 minimum, engine::Vector2 maximum);
    static engine::Vector3 RandomVector3(engine::Vector3 minimum, engine::Vector3 maximum);
    // 1 or -1, one float draw.
    static float getRandomSign();
    // Draws the sign first, then the magnitude in [min, max].
    static float signedRandomRange(float min, float max);
    // 1 .. numberOfSides, one draw (1 for fewer than one side).
    static int RollADice(int numberOfSides);
    // True with probability percent / 100 (never at 0 or less, always at 100 or more); one draw.
    static bool Chance(int percent);
};

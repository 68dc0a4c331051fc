#pragma once

namespace Quorin {

// A float range authored in records (reward ranges). Bounds are neither checked nor reordered.
struct MinMax {
    float min = 0;
    float max = 0;

    MinMax() = default;
    MinMax(float min_, float max_) : min(min_), max(max_) {}

    // Uniform over [min, max], both ends possible; one draw of the shared random source.
    float random() const;
    MinMax operator*(float d) const { return {min * d, max * d}; }

    bool operator==(const MinMax&) const = default;
};

// An integer range, both bounds included in draws. Bounds are neither checked nor reordered.
struct MinMaxInt {
    int min = 0;
    int max = 0;

    MinMaxInt() = default;
    MinMaxInt(int min_, int max_) : min(min_), max(max_) {}
    // Each bound truncated toward zero (2.5 -> 2, -0.5 -> 0); values beyond int saturate, NaN is 0.
    MinMaxInt(const MinMax& v);  // NOLINT(google-explicit-constructor): implicit by design

    // Uniform over min..max inclusive; one integer draw. min > max gives min.
    int random() const;
    // Both bounds times d in single precision, truncated toward zero (saturating like above).
    MinMaxInt operator*(float d) const;

    bool operator==(const MinMaxInt&) const = default;
};

}  // namespace Quorin

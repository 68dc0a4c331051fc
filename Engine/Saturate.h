#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

// The one conversion to an integer that is defined for every input; a plain cast of NaN or of a
// value beyond the target is undefined behaviour. A floating value is cut toward zero (2.9 -> 2,
// -2.9 -> -2); beyond the target's range it gives the nearest end (+inf the largest, -inf the
// smallest) and NaN gives 0. An integer beyond the target's range gives the nearest end. Round
// first (std::round, std::ceil) for another rounding.
template <std::integral To, typename From>
    requires(std::is_arithmetic_v<From> && !std::is_same_v<To, bool> && !std::is_same_v<From, bool>)
constexpr To saturatingCast(From v) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        const double x = static_cast<double>(v);
        if (x != x) return 0;
        // max + 1 is a power of two, so it and min are exact doubles.
        constexpr double kAboveMax = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
        if (x >= kAboveMax) return Limits::max();
        if (x <= static_cast<double>(Limits::min())) return Limits::min();
        return static_cast<To>(x);
    } else {
        if (std::cmp_greater(v, Limits::max())) return Limits::max();
        if (std::cmp_less(v, Limits::min())) return Limits::min();
        return static_cast<To>(v);
    }
}

// a + b held to the integer's range instead of overflowing (which is undefined for signed types).
template <std::signed_integral I>
constexpr I saturatingAdd(I a, I b) {
    I sum{};
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
    return sum;
}

}  // namespace engine

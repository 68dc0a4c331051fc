#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Quorin {

// Integer sums and float-to-integer truncations held to the integer's range, where the plain
// operation would be undefined behaviour. NaN truncates to 0.
template <std::signed_integral I>
constexpr I saturatingAdd(I a, I b) {
    I sum{};
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
    return sum;
}

// Toward zero. The bounds are compared in the float's own precision: 2^31 and 2^63 are exact
// floats, and every float below them converts.
template <std::signed_integral I>
I saturatingTruncate(float value) {
    constexpr float upper = -static_cast<float>(std::numeric_limits<I>::min());  // 2^(bits-1)
    if (std::isnan(value)) return 0;
    if (value >= upper) return std::numeric_limits<I>::max();
    if (value <= -upper) return std::numeric_limits<I>::min();
    return static_cast<I>(value);
}

}  // namespace Quorin

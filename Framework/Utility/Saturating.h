#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "Engine/Saturate.h"

namespace Quorin {

// Integer sums and float-to-integer truncations held to the integer's range, where the plain
// operation would be undefined behaviour. NaN truncates to 0.
template <std::signed_integral I>
constexpr I saturatingAdd(I a, I b) {
    I sum{};
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
    return sum;
}

// Toward zero, held to the range (the engine's one conversion).
template <std::signed_integral I>
I saturatingTruncate(float value) {
    return engine::saturatingCast<I>(value);
}

}  // namespace Quorin

#pragma once

#include <functional>

namespace Quorin {

// A callback that returns a T, optionally from one argument of type K (result type first:
// RcCallback<bool, int> answers a bool for an int). Bind a member with a capturing lambda.
template <typename T, typename... K>
    requires(sizeof...(K) <= 1)
using RcCallback = std::function<T(K...)>;

// A live value read on demand (the game clock, a countdown's seconds left, a counter's amount).
template <typename T>
using RcGetter = std::function<T()>;

}  // namespace Quorin

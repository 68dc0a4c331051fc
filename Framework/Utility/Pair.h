#pragma once

#include <utility>

namespace Quorin {

// Two values authored together (reward amounts, a pair of colours per wave-bonus kind).
template <typename T1, typename T2>
class Pair {
public:
    T1 value1{};
    T2 value2{};

    Pair() = default;
    Pair(T1 value1_, T2 value2_) : value1(std::move(value1_)), value2(std::move(value2_)) {}

    // Each value by its own type's equality; the second is looked at only when the first match.
    bool isEqual(const Pair& another) const { return value1 == another.value1 && value2 == another.value2; }
};

class PairInt : public Pair<int, int> {
public:
    PairInt() = default;
    PairInt(int value1_, int value2_) : Pair<int, int>(value1_, value2_) {}
};

}  // namespace Quorin

#include "Engine/RandomStream.h"

#include <cmath>

namespace engine {

namespace {

std::uint64_t below(std::mt19937_64& gen, std::uint64_t n) {
    // Rejection keeps the draw uniform: drop the top partial block of the 64-bit range.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t x;
    do {
        x = gen();
    } while (x >= limit);
    return x % n;
}

constexpr std::uint64_t kUnitSteps = std::uint64_t{1} << 24;

}  // namespace

float RandomStream::unitFrom(std::mt19937_64& gen) {
    // kUnitSteps + 1 outcomes so that 1 is as reachable as 0.
    return static_cast<float>(below(gen, kUnitSteps + 1)) / static_cast<float>(kUnitSteps);
}

int RandomStream::intFrom(std::mt19937_64& gen, int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(below(gen, span)));
}

std::uint64_t RandomStream::mix(std::uint64_t seed, std::uint64_t salt) {
    // splitmix64 finaliser over seed and salt.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (salt + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float RandomStream::value() {
    ++draws_;
    return unitFrom(gen_);
}

float RandomStream::range(float min, float max) { return std::lerp(min, max, value()); }

int RandomStream::range(int min, int max) {
    ++draws_;
    return intFrom(gen_, min, max);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A random source of its own, for a subsystem that must replay the same draws from one seed
// whatever else draws meanwhile. Same mappings as Random: float draws include both ends, int draws
// exclude the upper end, an empty int range returns min (and counts as a draw). Own mappings, not
// the std distributions, so one seed gives the same draws on every standard library.
class RandomStream {
public:
    RandomStream() = default;
    explicit RandomStream(std::uint64_t seed) : gen_(seed) {}

    void seed(std::uint64_t seed) {
        gen_.seed(seed);
        draws_ = 0;
    }
    float value();
    float range(float min, float max);
    int range(int min, int max);
    std::uint64_t drawCount() const { return draws_; }

    // The shared mappings over any 64-bit generator.
    static float unitFrom(std::mt19937_64& gen);
    static int intFrom(std::mt19937_64& gen, int min, int max);
    // Mixes a seed with a salt so that streams seeded from one seed do not overlap.
    static std::uint64_t mix(std::uint64_t seed, std::uint64_t salt);

private:
    std::mt19937_64 gen_{0};
    std::uint64_t draws_ = 0;
};

}  // namespace engine

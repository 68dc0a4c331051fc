#include "Engine/Random.h"

#include <algorithm>
#include <cmath>

#include "Engine/EngineContext.h"

namespace engine {

namespace {

// Own mappings instead of the std distributions, whose output differs between standard
// libraries: a host seed must replay the same run everywhere.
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

Random::State::State()
    : generator([] {
          std::random_device device;
          return (std::uint64_t{device()} << 32) ^ device();
      }()) {}

Random::State& Random::state() { return EngineContext::current().random; }

float Random::value() {
    ++draws();
    auto& script = scriptedFloats();
    if (!script.empty()) {
        const float unit = script.front();
        script.pop_front();
        // Out-of-range scripts would break the [0, 1] promise callers rely on.
        return std::isnan(unit) ? 0.0f : std::clamp(unit, 0.0f, 1.0f);
    }
    // kUnitSteps + 1 outcomes so that 1 is as reachable as 0.
    return static_cast<float>(below(generator(), kUnitSteps + 1)) / static_cast<float>(kUnitSteps);
}

float Random::range(float min, float max) {
    // lerp is exact at 0 and 1, so both ends come out as given, and stays between them.
    return std::lerp(min, max, value());
}

int Random::range(int min, int max) {
    ++draws();
    if (max <= min) return min;
    auto& script = scriptedInts();
    if (!script.empty()) {
        const int v = script.front();
        script.pop_front();
        return v;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(below(generator(), span)));
}

void Random::seed(std::uint64_t seed) { generator().seed(seed); }

void Random::scriptFloats(std::initializer_list<float> unitValues) {
    scriptedFloats().insert(scriptedFloats().end(), unitValues);
}

void Random::scriptInts(std::initializer_list<int> values) {
    scriptedInts().insert(scriptedInts().end(), values);
}

void Random::clearScript() {
    scriptedFloats().clear();
    scriptedInts().clear();
}

std::uint64_t Random::drawCount() { return draws(); }

void Random::resetDrawCount() { draws() = 0; }

}  // namespace engine

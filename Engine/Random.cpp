/*
 * Answers random draws from a script while one is queued and from the shared generator otherwise.
 * All of its state sits in the current engine context, so a change of context switches generator,
 * script and draw count together.
 */
#include "Engine/Random.h"

#include <algorithm>
#include <cmath>

#include "Engine/EngineContext.h"
#include "Engine/RandomStream.h"

namespace engine {

Random::State::State()
    : generator([] {
          std::random_device device;
          // Two 32-bit results fill the high and low halves; the widening must come first, as
          // shifting a 32-bit value by 32 is undefined.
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
    return RandomStream::unitFrom(generator());
}

// Goes through value(), so it counts as one draw: a scripted 0.25 over 2 to 6 gives 3.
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
    return RandomStream::intFrom(generator(), min, max);
}

// Leaves the queued script and the draw count as they were.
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

#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace engine {

// The one shared uniform random source. Float draws include both ends; int draws exclude the
// upper end. Seeded by the host (from the system otherwise); tests may script the next draws and
// count every draw. Main thread only.
class Random {
public:
    // Float in [min, max], both ends reachable. min > max is allowed and swaps nothing: the result
    // lies between the two.
    static float range(float min, float max);
    // Int in [min, max). An empty range (max <= min) returns min: it counts as a draw but uses
    // neither the generator nor a scripted int.
    static int range(int min, int max);
    // Float in [0, 1].
    static float value();

    static void seed(std::uint64_t seed);

    // Scripted draws: each queued value answers the next draw of its kind instead of the
    // generator. A scripted float is a value in [0, 1] mapped onto [min, max]; a scripted int is
    // returned as it is (tests pick values inside the range they expect). A scripted unit value
    // outside [0, 1] is held to it. Scripted draws leave the generator where it was.
    static void scriptFloats(std::initializer_list<float> unitValues);
    static void scriptInts(std::initializer_list<int> values);
    static void clearScript();

    // Every draw since the last reset, scripted or not.
    static std::uint64_t drawCount();
    static void resetDrawCount();

    // The random source's part of an engine context: seeded from the system when made.
    struct State {
        State();
        std::mt19937_64 generator;
        std::deque<float> scriptedFloats;
        std::deque<int> scriptedInts;
        std::uint64_t draws = 0;
    };

private:
    static State& state();
    static std::mt19937_64& generator() { return state().generator; }
    static std::deque<float>& scriptedFloats() { return state().scriptedFloats; }
    static std::deque<int>& scriptedInts() { return state().scriptedInts; }
    static std::uint64_t& draws() { return state().draws; }
};

}  // namespace engine

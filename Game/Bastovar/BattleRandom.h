#pragma once

#include <cstdint>
#include <optional>

#include "Engine/RandomStream.h"

namespace Quorin {

// Every random draw of a battle, from four streams seeded from one battle seed, so that a draw in
// one (a cosmetic one) never shifts another: the same seed and the same inputs give the same
// battle. The director begins a battle when it is created: with the seed asked for by setNextSeed
// (the host's --seed), else with one drawn from the shared engine source.
class BattleRandom {
public:
    // Enemy ids, critical hits, targets.
    static engine::RandomStream& gameplay() { return gameplay_; }
    // The cards the choice popups deal.
    static engine::RandomStream& choices() { return choices_; }
    // Rewards of the result and of drops.
    static engine::RandomStream& rewards() { return rewards_; }
    // Anything only seen: effects, shakes.
    static engine::RandomStream& looks() { return looks_; }

    // The seed of the next battle to begin; kept until cleared.
    static void setNextSeed(std::optional<std::uint64_t> seed) { nextSeed_ = seed; }
    static void begin();
    static void begin(std::uint64_t battleSeed);
    static std::uint64_t battleSeed() { return battleSeed_; }

private:
    static inline engine::RandomStream gameplay_;
    static inline engine::RandomStream choices_;
    static inline engine::RandomStream rewards_;
    static inline engine::RandomStream looks_;
    static inline std::optional<std::uint64_t> nextSeed_;
    static inline std::uint64_t battleSeed_ = 0;
};

}  // namespace Quorin

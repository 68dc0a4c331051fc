/*
 * Picks one 64-bit battle seed, keeps it, and reseeds all four streams from it.
 */
#include "Game/Bastovar/BattleRandom.h"

#include "Engine/Random.h"

namespace Quorin {

void BattleRandom::begin() {
    if (nextSeed_) {
        begin(*nextSeed_);
        return;
    }
    const auto high = static_cast<std::uint32_t>(engine::Random::range(0, INT32_MAX));
    const auto low = static_cast<std::uint32_t>(engine::Random::range(0, INT32_MAX));
    begin((std::uint64_t{high} << 32) | low);
}

void BattleRandom::begin(std::uint64_t battleSeed) {
    battleSeed_ = battleSeed;
    // The numbers 1 to 4 set the streams apart; changing or reordering them changes the battle
    // that a given seed replays.
    gameplay_.seed(engine::RandomStream::mix(battleSeed, 1));
    choices_.seed(engine::RandomStream::mix(battleSeed, 2));
    rewards_.seed(engine::RandomStream::mix(battleSeed, 3));
    looks_.seed(engine::RandomStream::mix(battleSeed, 4));
}

}  // namespace Quorin

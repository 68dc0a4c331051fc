#pragma once

#include <cstdint>

namespace Quorin {

// The outcome of a battle.
enum class BattleResult : std::int32_t {
    None = 0,
    Win = 1,
    Lose = 2,
};

}  // namespace Quorin

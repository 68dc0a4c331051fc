#pragma once

#include <cstdint>

namespace Quorin {

// The phases of a battle.
enum class BattlePhase : std::int32_t {
    None = 0,
    FeaturingMeta = 1,
    Defense = 2,
    Ended = 3,
};

}  // namespace Quorin

#pragma once

#include <cstdint>

namespace Quorin {

// What kind of run a stage id stands for.
enum class PlayMode : std::int32_t {
    None = 0,
    Stage = 1,
    Dungeon = 2,
    MagicTower = 3,
};

}  // namespace Quorin

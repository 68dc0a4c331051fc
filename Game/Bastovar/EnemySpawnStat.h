#pragma once

#include <cstdint>

#include "AssetData/Vocabulary/EnemyRank.h"

namespace Quorin {

// What the director hands the player for one spawn; the enemy keeps it for its life.
struct EnemySpawnStat {
    EnemyRank rank = EnemyRank::Normal;
    std::int32_t enemyId = 0;  // the enemy template id
    std::int64_t hp = 0;       // full hit points before in-battle modifiers
};

}  // namespace Quorin

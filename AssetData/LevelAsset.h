#pragma once

#include "AssetData/Vocabulary/PackageItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorin {

struct EnemyWave {
    std::int32_t enemyLevel = 0;
    std::int32_t hp = 0;
    float speed = 0;

    EnemyWave clone() const { return *this; }
};

struct LevelRound {
    std::vector<EnemyWave> listWave;
};

// A level described as rounds of waves; the battle plays StageAsset and reads none of these.
struct LevelAsset {
    std::string icon;  // resource name
    std::vector<LevelRound> listRound;
    std::vector<std::int32_t> listAvailableEnemyId;
    std::vector<PackageItem> listReward;
};

}  // namespace Quorin

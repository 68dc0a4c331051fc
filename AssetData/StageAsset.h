#pragma once

#include "AssetData/Vocabulary/PackageItem.h"

#include <cstdint>
#include <vector>

namespace Quorin {

// Tuning of one stage or dungeon level. Rounds are numbered from 1; durations are whole seconds.
struct StageAsset {
    std::int32_t totalRounds = 0;
    std::int32_t enemyLimit = 0;  // living enemies tolerated before the loss countdown
    std::int64_t firstRoundMonsterHp = 0;
    std::int64_t lastRoundMonsterHp = 0;
    std::int32_t waveBonusRoundRange = 5;
    std::int32_t eliteRoundRange = 10;
    std::int32_t bossRoundId = 0;
    std::int32_t bossDuration = 60;
    std::int32_t monsterPerRound = 24;
    std::int32_t roundDuration = 20;
    float coinPerMonster = 2.0f;
    std::vector<std::int32_t> listAvailableEnemyId;
    std::vector<PackageItem> listReward;
};

}  // namespace Quorin

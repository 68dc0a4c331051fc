#pragma once

#include <cstdint>

#include "AssetData/Vocabulary/Vocabulary.h"

namespace Quorin {

// The player's account level from experience, and the experience one upgrade card is worth.
class ExperienceCurve {
public:
    // The highest level whose threshold fits a 32-bit int; the curve ends there.
    static constexpr int kMaxLevel = 317564;

    // Total experience at which the account reaches `level` (from level 2 on): 0 for level <= 0,
    // else trunc(level^1.5 in single precision) * 12 + 50. Above kMaxLevel, the threshold of
    // kMaxLevel.
    static int getXpOfLevel(int level);
    // The whole level, at least 1, at most kMaxLevel.
    static int xpToLevelRounded(std::int64_t xp);
    // The level with the fraction of the way to the next one; the first level spans 0 to 74.
    // At kMaxLevel the fraction stops growing.
    static float xpToLevel(std::int64_t xp);
    // 8 Rare, 15 Epic, 106 Legendary, 3 every other grade.
    static int getXpPerCardGrade(HeroGrade grade);
    static void initLevel() {}
};

}  // namespace Quorin

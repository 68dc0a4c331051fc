/*
 * One threshold formula drives both level lookups, which climb from level 1 until the next
 * threshold exceeds the experience.
 */
#include "Helper/ExperienceCurve.h"

#include <algorithm>
#include <cmath>

namespace Quorin {

int ExperienceCurve::getXpOfLevel(int level) {
    if (level <= 0) return 0;
    const float power = std::pow(static_cast<float>(std::min(level, kMaxLevel)), 1.5f);
    // The power is truncated before the multiplication, so thresholds move in steps of 12: level 2
    // gives 2 * 12 + 50 = 74, level 3 gives 5 * 12 + 50 = 110.
    return static_cast<int>(power) * 12 + 50;
}

int ExperienceCurve::xpToLevelRounded(std::int64_t xp) {
    int k = 1;
    while (k < kMaxLevel && getXpOfLevel(k + 1) <= xp) ++k;
    return k;
}

float ExperienceCurve::xpToLevel(std::int64_t xp) {
    std::int64_t lower = 0;
    int k = 1;
    std::int64_t upper = getXpOfLevel(k + 1);
    while (k < kMaxLevel && xp >= upper) {
        lower = upper;
        ++k;
        upper = getXpOfLevel(k + 1);
    }
    // At the cap both thresholds are equal, so the division below would be by zero.
    if (k == kMaxLevel) return static_cast<float>(k);
    // With 92 experience, lower is 74 and upper 110, giving 2 + 18 / 36 = 2.5.
    return static_cast<float>(k) + static_cast<float>(xp - lower) / static_cast<float>(upper - lower);
}

int ExperienceCurve::getXpPerCardGrade(HeroGrade grade) {
    switch (grade) {
        case HeroGrade::Rare: return 8;
        case HeroGrade::Epic: return 15;
        case HeroGrade::Legendary: return 106;
        default: return 3;
    }
}

}  // namespace Quorin

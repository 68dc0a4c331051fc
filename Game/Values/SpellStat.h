#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"

#include <cstdint>

namespace Quorin {

// A spell's stat set: in content the stats of one spell level, in the buff containers the bonuses
// to them. In a bonus, damage, cooldown, duration, projectileSpeed, projectileInterval and range
// are fractions (0.1 = +10 %), projectileCount is a count and the crit numbers add to the rates.
struct SpellStat {
    float damage = 0;
    float cooldown = 0;
    float duration = 0;
    float projectileSpeed = 0;
    float projectileCount = 0;
    float projectileInterval = 0;
    float range = 0;
    std::int32_t penetration = 0;
    float critRate = 0;
    float critDamage = 0;
    float damageInterval = 0;

    // The named field (penetration as a float); 0 for None or a number that names no stat.
    float getValue(SpellStatType statType) const;
    // Adds to the named field. Counts take only the whole part of `value`, truncated toward zero
    // (projectileCount stays a float). None or an unknown number changes nothing.
    void update(SpellStatType statType, float value);
    // Adds every field of `another` but damageInterval, which is a level's own timing, not a bonus.
    void addBuff(const SpellStat& another);

    bool operator==(const SpellStat&) const = default;
};

}  // namespace Quorin

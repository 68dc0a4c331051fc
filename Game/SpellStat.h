#pragma once

#include <cstdint>

namespace Quorin {

// A spell's stat set: in content the stats of one spell level, in the buff containers the bonuses
// to them. Fractions are buffs (0.1 = +10 %) where the record is a bonus.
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

    bool operator==(const SpellStat&) const = default;
};

}  // namespace Quorin

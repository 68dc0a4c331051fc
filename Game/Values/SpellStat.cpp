/*
 * Reads, changes and sums the fields of a stat set. getValue and update choose one field by its
 * stat type, while addBuff adds whole sets together. Float fields add plainly, but penetration is
 * an integer and goes through a saturating helper on both writing paths.
 */
#include "Game/Values/SpellStat.h"

#include "Engine/Saturate.h"

#include <cmath>
#include <limits>

namespace Quorin {

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// Penetration sums stay inside the int range: a wild content value saturates instead of wrapping.
std::int32_t saturatedAdd(std::int32_t a, double b) {
    // NaN has no whole part to add, so the old value is kept.
    if (std::isnan(b)) return a;
    // A double holds every 32-bit integer exactly, so the clamp sees the true total: 2147483647
    // plus 1 stays at 2147483647. A step of -1.7 counts as -1.
    return engine::saturatingCast<std::int32_t>(static_cast<double>(a) + std::trunc(b));
}

}  // namespace

float SpellStat::getValue(SpellStatType statType) const {
    switch (statType) {
    case SpellStatType::Damage: return damage;
    case SpellStatType::Cooldown: return cooldown;
    case SpellStatType::Duration: return duration;
    case SpellStatType::ProjectileSpeed: return projectileSpeed;
    case SpellStatType::ProjectileCount: return projectileCount;
    case SpellStatType::ProjectileInterval: return projectileInterval;
    case SpellStatType::Range: return range;
    case SpellStatType::Penetration: return static_cast<float>(penetration);
    case SpellStatType::CritRate: return critRate;
    case SpellStatType::CritDamage: return critDamage;
    case SpellStatType::DamageInterval: return damageInterval;
    case SpellStatType::None: break;
    }
    // Reached by None and by numbers outside the enum's names, which match no case.
    return 0;
}

void SpellStat::update(SpellStatType statType, float value) {
    switch (statType) {
    case SpellStatType::Damage: damage += value; break;
    case SpellStatType::Cooldown: cooldown += value; break;
    case SpellStatType::Duration: duration += value; break;
    case SpellStatType::ProjectileSpeed: projectileSpeed += value; break;
    // Truncation happens on each call, not on the sum, so two updates of 0.6 add nothing.
    case SpellStatType::ProjectileCount: projectileCount += std::trunc(value); break;
    case SpellStatType::ProjectileInterval: projectileInterval += value; break;
    case SpellStatType::Range: range += value; break;
    case SpellStatType::Penetration: penetration = saturatedAdd(penetration, value); break;
    case SpellStatType::CritRate: critRate += value; break;
    case SpellStatType::CritDamage: critDamage += value; break;
    case SpellStatType::DamageInterval: damageInterval += value; break;
    case SpellStatType::None: break;
    }
}

void SpellStat::addBuff(const SpellStat& another) {
    damage += another.damage;
    cooldown += another.cooldown;
    duration += another.duration;
    projectileSpeed += another.projectileSpeed;
    // Added untruncated, so a fraction already held by the other set carries over.
    projectileCount += another.projectileCount;
    projectileInterval += another.projectileInterval;
    range += another.range;
    penetration = saturatedAdd(penetration, another.penetration);
    critRate += another.critRate;
    critDamage += another.critDamage;
}

}  // namespace Quorin

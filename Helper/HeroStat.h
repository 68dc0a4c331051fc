#pragma once

namespace Quorin {

// A hero's battle stats at one level, or what one level adds.
struct HeroStat {
    float attack = 0;
    float critRate = 0;    // chance of a critical hit, a fraction (0.04 = 4 %)
    float critDamage = 0;  // extra damage of a critical hit, a fraction
    float startCoin = 0;   // battle coins at the start
    // Rerolls of the battle's spell choices; fractional here, the battle truncates it after
    // adding its buffs.
    float rerollCount = 0;

    HeroStat() = default;
    HeroStat(float attack, float critRate, float critDamage, float startCoin, float rerollCount)
        : attack(attack), critRate(critRate), critDamage(critDamage), startCoin(startCoin), rerollCount(rerollCount) {}

    bool operator==(const HeroStat&) const = default;
};

}  // namespace Quorin

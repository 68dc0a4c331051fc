/*
 * Fills sets of buffs with known numbers and checks that adding one set to another reaches every
 * part, that a part can be replaced alone, and that whole-number bonuses stop at the integer
 * limit. The parts are changed through references returned by the getters, and addBuff() returns
 * its own object so that calls can be chained.
 */
#include "Game/Values/OutOfBattleBuffs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Quorin {

namespace {

// The fractions scale with f, while the coin value, the reroll count and the damage interval are
// fixed. Samples of 0.25 and 0.5 therefore add up to 0.75 in the fractions, 2.5 + 5 = 7.5 in hero
// attack, 40 coins and 2 rerolls. These are exact in binary, so the sums are compared without
// tolerance.
OutOfBattleBuffs sample(float f) {
    OutOfBattleBuffs b;
    b.groupStat().pullStatBuff(SpellGroup::Tornado).cooldown = -f;
    b.classDamage().update(SpellClass::Chaos, f);
    b.heroAttack().updateValue(10 * f);
    b.heroAttack().updateBuff(f);
    b.startCoinBuff().updateValue(20);
    b.startCoinBuff().updateAcquisitionBuff(f);
    b.rerollCountBuff().updateValue(1);
    b.spellStat().stat().critRate = f;
    b.spellStat().stat().damageInterval = 0.5f;
    return b;
}

}  // namespace

TEST(OutOfBattleBuffs, StartsEmpty) {
    const OutOfBattleBuffs b;
    EXPECT_TRUE(b.groupStat().mapGroupStat().empty());
    EXPECT_TRUE(b.classDamage().mapClassDamage().empty());
    EXPECT_EQ(b.heroAttack().value(), 0.0f);
    EXPECT_EQ(b.heroAttack().buff(), 0.0f);
    EXPECT_EQ(b.startCoinBuff().value(), 0);
    EXPECT_EQ(b.startCoinBuff().acquisitionBuff(), 0.0f);
    EXPECT_EQ(b.rerollCountBuff().value(), 0);
    EXPECT_EQ(b.spellStat().stat(), SpellStat{});
}

TEST(OutOfBattleBuffs, AddBuffSumsEveryPartAndChains) {
    OutOfBattleBuffs sum;
    const OutOfBattleBuffs relic = sample(0.25f), research = sample(0.5f);
    OutOfBattleBuffs& result = sum.addBuff(relic).addBuff(research);
    EXPECT_EQ(&result, &sum);

    EXPECT_EQ(sum.groupStat().mapGroupStat().at(SpellGroup::Tornado).cooldown, -0.75f);
    EXPECT_EQ(sum.classDamage().mapClassDamage().at(SpellClass::Chaos), 0.75f);
    EXPECT_EQ(sum.heroAttack().value(), 7.5f);
    EXPECT_EQ(sum.heroAttack().buff(), 0.75f);
    EXPECT_EQ(sum.startCoinBuff().value(), 40);
    EXPECT_EQ(sum.startCoinBuff().acquisitionBuff(), 0.75f);
    EXPECT_EQ(sum.rerollCountBuff().value(), 2);
    EXPECT_EQ(sum.spellStat().stat().critRate, 0.75f);
    // Damage intervals are a level's timing, never a bonus.
    EXPECT_EQ(sum.spellStat().stat().damageInterval, 0.0f);
    // The sources are untouched.
    EXPECT_EQ(relic.heroAttack().value(), 2.5f);
    EXPECT_EQ(relic.spellStat().stat().damageInterval, 0.5f);
}

TEST(OutOfBattleBuffs, SettersReplaceAPart) {
    OutOfBattleBuffs b = sample(1);
    HeroAttackModifier attack;
    attack.updateBuff(0.3f);
    b.setHeroAttack(attack);
    b.setSpellStat(SpellStatModifier{});
    // The whole part is replaced, not merged: the 10 set by sample(1) is gone, while the reroll
    // count below keeps its 1.
    EXPECT_EQ(b.heroAttack().value(), 0.0f);
    EXPECT_EQ(b.heroAttack().buff(), 0.3f);
    EXPECT_EQ(b.spellStat().stat(), SpellStat{});
    EXPECT_EQ(b.rerollCountBuff().value(), 1);
}

TEST(OutOfBattleBuffs, CountBonusesSaturate) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    OutOfBattleBuffs a;
    a.startCoinBuff().updateValue(kMax);
    a.rerollCountBuff().updateValue(kMax);
    // Adding the object to itself makes each count the limit plus the limit, which would overflow
    // a signed 32-bit integer if it were added plainly.
    a.addBuff(a);
    EXPECT_EQ(a.startCoinBuff().value(), kMax);
    EXPECT_EQ(a.rerollCountBuff().value(), kMax);
}

}  // namespace Quorin

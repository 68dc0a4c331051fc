/*
 * Checks the texts built for a single bonus, for a growth value and for a whole set of bonuses.
 * All three put a sign before the number and show percentages multiplied by 100. The summary adds
 * one line per bonus in a fixed order and ends each with a newline.
 */
#include "Helper/BuffTextBuilder.h"

#include <gtest/gtest.h>

namespace Quorin {

// The target matters only for some types: ClassDamage takes its name from the class and the two
// spell stat types from the stat. The Axe group does not appear in the text.
TEST(BuffTextBuilder, OneBonusPerType) {
    BuffAffectedTarget nature;
    nature.affectedClass = SpellClass::Nature;
    BuffAffectedTarget cooldownOfAxe;
    cooldownOfAxe.affectedGroup = SpellGroup::Axe;
    cooldownOfAxe.affectedStat = SpellStatType::Cooldown;
    const BuffAffectedTarget none;

    struct Case {
        BuffFormation formation;
        BuffAffectedTarget target;
        const char* expected;
    };
    // Fractions keep only the digits they need: 0.125 becomes 12.5%, while 0.1 becomes 10%. None
    // and numbers without a text, such as 11 and -3, give an empty string.
    const Case cases[] = {
        {{BuffType::HeroAttackValue, 25, false}, none, "Hero Attack +25"},
        {{BuffType::HeroAttackBuff, 0.1f, true}, none, "Hero Attack +10%"},
        {{BuffType::StartCoin, 20, false}, none, "Starting Coins +20"},
        {{BuffType::CoinGainRate, 0.15f, true}, none, "Coin Gain +15%"},
        {{BuffType::RerollCount, 1, false}, none, "Rerolls +1"},
        {{BuffType::CritRate, -0.05f, true}, none, "Crit Rate -5%"},
        {{BuffType::CritDamage, 0.5f, true}, none, "Crit Damage +50%"},
        {{BuffType::ClassDamage, 0.1f, true}, nature, "Nature Damage +10%"},
        {{BuffType::SpellGroupStat, -0.08f, true}, cooldownOfAxe, "Cooldown -8%"},
        {{BuffType::SpellStat, 0.125f, true}, cooldownOfAxe, "Cooldown +12.5%"},
        {{BuffType::None, 1, false}, none, ""},
        {{static_cast<BuffType>(11), 1, false}, none, ""},
        {{static_cast<BuffType>(-3), 1, false}, none, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuffTextBuilder::getStringBuffEffect(c.formation, c.target), c.expected)
            << static_cast<int>(c.formation.buffType);
}

// Zero counts as positive and gets a plus; a negative number brings its own minus.
TEST(BuffTextBuilder, GrowthTextSignsTheRawValue) {
    EXPECT_EQ(BuffTextBuilder::getStringGrowthBuffEffect(ValueFormation(0, true), "X"), "X +0%");
    EXPECT_EQ(BuffTextBuilder::getStringGrowthBuffEffect(ValueFormation(-2.5f, false), "X"), "X -2.5");
}

// The flat attack line is written even at 0, whereas every other bonus at 0 is left out.
TEST(BuffTextBuilder, AnEmptySetShowsOnlyTheFlatAttack) {
    EXPECT_EQ(BuffTextBuilder::getStringBuffEffect(OutOfBattleBuffs{}), "Hero Attack +0\n");
}

TEST(BuffTextBuilder, SummaryListsEveryNonZeroBonusInOrder) {
    OutOfBattleBuffs b;
    b.heroAttack().updateValue(12);
    b.heroAttack().updateBuff(0.05f);
    b.startCoinBuff().updateValue(30);
    b.startCoinBuff().updateAcquisitionBuff(0.1f);
    b.rerollCountBuff().updateValue(2);
    // Physic is added before Magic, yet Magic is listed first, and Projectile Count likewise
    // precedes Crit Damage. The output order does not follow the order of the updates.
    b.classDamage().update(SpellClass::Physic, 0.2f);
    b.classDamage().update(SpellClass::Magic, 0.1f);
    b.classDamage().update(SpellClass::Chaos, 0);  // an entry at 0 is left out
    b.classDamage().update(SpellClass::None, 0.3f);  // not a class of spells
    b.spellStat().stat().update(SpellStatType::CritDamage, 0.25f);
    b.spellStat().stat().update(SpellStatType::ProjectileCount, 1);  // a count, still shown × 100
    b.groupStat().pullStatBuff(SpellGroup::Bomb).damage = 0.4f;  // per-group stats are not listed
    EXPECT_EQ(BuffTextBuilder::getStringBuffEffect(b),
              "Hero Attack +12\n"
              "Hero Attack +5%\n"
              "Starting Coins +30\n"
              "Coin Gain +10%\n"
              "Rerolls +2\n"
              "Magic Damage +10%\n"
              "Physic Damage +20%\n"
              "Projectile Count +100%\n"
              "Crit Damage +25%\n");
}

}  // namespace Quorin

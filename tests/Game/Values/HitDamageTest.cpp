/*
 * Builds hits through the chained setters of HitDamage and checks the whole number that comes out,
 * including truncation, limits and the reuse of one record. A hit starts with make(), which clears
 * what the previous hit left, then collects its fractions, and damage() multiplies them at the
 * end.
 */
#include "Game/Values/HitDamage.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quorin {

TEST(HitDamage, DamageIsTheTruncatedFloatProduct) {
    struct Case {
        float base, skill, crit, monster;
        bool isCrit;
        int expected;
    };
    // The product is base × (1 + skill) × (1 + monster), times (1 + crit) for a critical hit only.
    // The first row gives 100 × 1.5 × 1.2 = 180, and the second doubles it to 360.
    const Case cases[] = {
        {100, 0.5f, 1.0f, 0.2f, false, 180},
        {100, 0.5f, 1.0f, 0.2f, true, 360},
        {10, 0, 0, 0, false, 10},
        {9.99f, 0, 0, 0, false, 9},      // toward zero
        {-9.99f, 0, 0, 0, false, 0},     // a hit never heals
        {10, -1.5f, 0, 0, false, 0},     // nor do stacked reductions below -100 %
        {10, -0.5f, 0, -0.5f, false, 2}, // 10 × 0.5 × 0.5
        {7, 0.1f, 0.5f, 0, false, 7},    // crit fraction ignored when not critical
        {7, 0.1f, 0.5f, 0, true, 11},    // 7 × 1.1 × 1.5 = 11.55
        {3, 0.1f, 0, 0, false, 3},       // 3.3000002 in float
        {1, -0.2f, 0, 0.25f, false, 1},  // exactly 1 in float; 0.99999999 in double would give 0
    };
    for (const Case& c : cases) {
        const int got = HitDamage::make(c.base, SpellClass::Magic)
                            .setIsCritical(c.isCrit)
                            .updateDamageBuffSkill(c.skill)
                            .updateDamageBuffCrit(c.crit)
                            .updateDamageBuffMonster(c.monster)
                            .damage();
        EXPECT_EQ(got, c.expected) << c.base << " " << c.skill << " " << c.crit << " " << c.monster << " " << c.isCrit;
    }
}

TEST(HitDamage, ProductOutsideTheIntRangeIsHeldToIt) {
    // Converting a float outside the int range is undefined in C++, so the product has to be
    // limited before the cast. NaN counts as no damage.
    EXPECT_EQ(HitDamage::make(1e30f, SpellClass::None).damage(), std::numeric_limits<int>::max());
    EXPECT_EQ(HitDamage::make(-1e30f, SpellClass::None).damage(), 0);
    EXPECT_EQ(HitDamage::make(std::numeric_limits<float>::quiet_NaN(), SpellClass::None).damage(), 0);
}

TEST(HitDamage, MakeRefillsTheOneSharedRecord) {
    HitDamage& first = HitDamage::make(50, SpellClass::Chaos)
                           .setIsCritical(true)
                           .updateDamageBuffSkill(0.2f)
                           .updateDamageBuffCrit(0.3f)
                           .updateDamageBuffMonster(0.4f);
    // Both references name the same object, so after this call first also reads as the new hit. A
    // hit must be finished before the next make().
    HitDamage& second = HitDamage::make(20, SpellClass::Nature);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.baseDamage(), 20.0f);
    EXPECT_EQ(second.spellClass(), SpellClass::Nature);
    EXPECT_FALSE(second.isCrit());
    EXPECT_EQ(second.damageBuffSkill(), 0.0f);
    EXPECT_EQ(second.damageBuffCrit(), 0.0f);
    EXPECT_EQ(second.damageBuffMonster(), 0.0f);
    EXPECT_EQ(second.damage(), 20);
}

TEST(HitDamage, FractionsAccumulate) {
    HitDamage& hit = HitDamage::make(100, SpellClass::Physic).updateDamageBuffSkill(0.25f).updateDamageBuffSkill(0.25f);
    EXPECT_EQ(hit.damageBuffSkill(), 0.5f);
    // Skill fractions are summed before multiplying: 100 × (1 + 0.5) = 150, whereas 100 × 1.25 ×
    // 1.25 would truncate to 156.
    EXPECT_EQ(hit.damage(), 150);
}

}  // namespace Quorin

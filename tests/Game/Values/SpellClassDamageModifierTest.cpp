/*
 * Checks that damage fractions add up per spell class, both one by one and when a whole modifier
 * is added to another.
 */
#include "Game/Values/SpellClassDamageModifier.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(SpellClassDamageModifier, UpdatesSumAndAValuedBuffIsANonZeroEntry) {
    SpellClassDamageModifier m;
    EXPECT_FALSE(m.hasValuedBuff(SpellClass::Magic));
    m.update(SpellClass::Magic, 0.1f);
    m.update(SpellClass::Magic, 0.1f);
    EXPECT_FLOAT_EQ(m.mapClassDamage().at(SpellClass::Magic), 0.2f);
    EXPECT_TRUE(m.hasValuedBuff(SpellClass::Magic));
    EXPECT_FALSE(m.hasValuedBuff(SpellClass::Chaos));
    // Twice 0.1f is exactly 0.2f in binary, so the entry returns to a true 0. It then no longer
    // counts as a valued buff, although it is still in the map.
    m.update(SpellClass::Magic, -0.2f);
    EXPECT_FALSE(m.hasValuedBuff(SpellClass::Magic));
    EXPECT_EQ(m.mapClassDamage().count(SpellClass::Magic), 1u);  // the entry stays, at 0
}

TEST(SpellClassDamageModifier, AddBuffAddsEveryClassOfTheSource) {
    SpellClassDamageModifier into, from;
    into.update(SpellClass::Nature, 0.25f);
    from.update(SpellClass::Nature, 0.5f);
    // Physic is present only in the source, so the sum has to create its entry in the target.
    from.update(SpellClass::Physic, -0.125f);
    into.addBuff(from);
    EXPECT_EQ(into.mapClassDamage().at(SpellClass::Nature), 0.75f);
    EXPECT_EQ(into.mapClassDamage().at(SpellClass::Physic), -0.125f);
    EXPECT_EQ(from.mapClassDamage().size(), 2u);
    EXPECT_EQ(from.mapClassDamage().at(SpellClass::Nature), 0.5f);
}

}  // namespace Quorin

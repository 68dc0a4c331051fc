/*
 * Checks the map of stat records by spell group: a record is created on first request, stays at
 * its address, and is summed field by field with the same group's record in another modifier.
 */
#include "Game/Values/SpellGroupStatModifier.h"

#include <gtest/gtest.h>

namespace Quorin {

TEST(SpellGroupStatModifier, PullCreatesOnceAndKeepsTheSameRecord) {
    SpellGroupStatModifier m;
    // Callers may hold this reference while other groups are added, so the map needs a container
    // that does not move its elements; one that reallocates would leave it dangling.
    SpellStat& first = m.pullStatBuff(SpellGroup::Laser);
    EXPECT_EQ(first, SpellStat{});
    first.damage = 0.3f;
    // Other groups joining the map must not move the record.
    for (int g = 1; g <= 25; ++g) m.pullStatBuff(static_cast<SpellGroup>(g));
    SpellStat& second = m.pullStatBuff(SpellGroup::Laser);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.damage, 0.3f);
    // Groups 1 to 25 include Laser, so asking for it again adds no 26th entry.
    EXPECT_EQ(m.mapGroupStat().size(), 25u);
}

TEST(SpellGroupStatModifier, AddBuffMergesGroupByGroupFieldByField) {
    SpellGroupStatModifier into, from;
    into.pullStatBuff(SpellGroup::Axe).damage = 0.1f;
    into.pullStatBuff(SpellGroup::Axe).damageInterval = 0.7f;
    from.pullStatBuff(SpellGroup::Axe).damage = 0.2f;
    from.pullStatBuff(SpellGroup::Axe).damageInterval = 0.5f;
    from.pullStatBuff(SpellGroup::Bomb).range = 0.4f;
    from.pullStatBuff(SpellGroup::Bomb).penetration = 2;

    into.addBuff(from);
    EXPECT_FLOAT_EQ(into.mapGroupStat().at(SpellGroup::Axe).damage, 0.3f);
    // The target keeps its own interval of 0.7; a sum would be 1.2.
    EXPECT_EQ(into.mapGroupStat().at(SpellGroup::Axe).damageInterval, 0.7f);
    EXPECT_EQ(into.mapGroupStat().at(SpellGroup::Bomb).range, 0.4f);
    EXPECT_EQ(into.mapGroupStat().at(SpellGroup::Bomb).penetration, 2);
    EXPECT_EQ(into.mapGroupStat().at(SpellGroup::Bomb).damageInterval, 0.0f);
    EXPECT_EQ(from.mapGroupStat().at(SpellGroup::Axe).damage, 0.2f);

    into.addBuff(into);  // a sum with itself doubles, without growing the map
    EXPECT_FLOAT_EQ(into.mapGroupStat().at(SpellGroup::Axe).damage, 0.6f);
    EXPECT_EQ(into.mapGroupStat().size(), 2u);
}

}  // namespace Quorin

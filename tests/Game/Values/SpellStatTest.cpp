/*
 * Exercises SpellStat through its numbered accessors: reading by type, adding to one field, and
 * merging two records. Most checks start from a record whose fields hold their own type numbers,
 * so a swapped field shows up as a wrong number. The two whole-number cases, truncation of counts
 * and the limits of penetration, have their own tests.
 */
#include "Game/Values/SpellStat.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quorin {

namespace {

// Each field set to a different value, so a mixed-up field shows.
SpellStat distinctStat() {
    // The values follow the numbers of SpellStatType, from 1 for damage to 11 for the damage
    // interval. A new field or a changed order there must be matched here.
    SpellStat s;
    s.damage = 1;
    s.cooldown = 2;
    s.duration = 3;
    s.projectileSpeed = 4;
    s.projectileCount = 5;
    s.projectileInterval = 6;
    s.range = 7;
    s.penetration = 8;
    s.critRate = 9;
    s.critDamage = 10;
    s.damageInterval = 11;
    return s;
}

}  // namespace

TEST(SpellStat, GetValueNamesEachFieldByItsNumber) {
    const SpellStat s = distinctStat();
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(s.getValue(static_cast<SpellStatType>(n)), static_cast<float>(n)) << n;
    EXPECT_EQ(s.getValue(SpellStatType::None), 0.0f);
    // One past the last field; numbers that name no field read as 0.
    EXPECT_EQ(s.getValue(static_cast<SpellStatType>(12)), 0.0f);
    EXPECT_EQ(s.getValue(static_cast<SpellStatType>(-1)), 0.0f);
}

TEST(SpellStat, UpdateAddsToTheNamedFieldOnly) {
    for (int n = 1; n <= 11; ++n) {
        SpellStat s = distinctStat();
        // A whole amount, because the two count fields drop fractions and would not show the full
        // sum.
        s.update(static_cast<SpellStatType>(n), 2.0f);
        for (int m = 1; m <= 11; ++m)
            EXPECT_EQ(s.getValue(static_cast<SpellStatType>(m)), static_cast<float>(m + (m == n ? 2 : 0)))
                << "update " << n << " read " << m;
    }
}

TEST(SpellStat, CountsTakeTheWholePartTowardZero) {
    struct Case {
        SpellStatType type;
        float value;
        float expected;
    };
    // Truncation differs from rounding down for negative amounts: -1.9 adds -1, not -2. The damage
    // row shows that other fields keep their fraction.
    const Case cases[] = {
        {SpellStatType::ProjectileCount, 1.9f, 1},  {SpellStatType::ProjectileCount, -1.9f, -1},
        {SpellStatType::ProjectileCount, 0.99f, 0}, {SpellStatType::Penetration, -1.5f, -1},
        {SpellStatType::Penetration, 2.7f, 2},      {SpellStatType::Damage, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        SpellStat s;
        s.update(c.type, c.value);
        EXPECT_EQ(s.getValue(c.type), c.expected) << static_cast<int>(c.type) << " " << c.value;
    }
}

TEST(SpellStat, NoneAndUnknownTypesChangeNothing) {
    SpellStat s = distinctStat();
    s.update(SpellStatType::None, 5);
    s.update(static_cast<SpellStatType>(42), 5);
    EXPECT_EQ(s, distinctStat());
}

TEST(SpellStat, PenetrationSaturatesInsteadOfWrapping) {
    SpellStat s;
    s.update(SpellStatType::Penetration, 1e20f);
    EXPECT_EQ(s.penetration, std::numeric_limits<std::int32_t>::max());
    s.update(SpellStatType::Penetration, 1);
    EXPECT_EQ(s.penetration, std::numeric_limits<std::int32_t>::max());
    // NaN adds nothing, so the earlier limit stays.
    s.update(SpellStatType::Penetration, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.penetration, std::numeric_limits<std::int32_t>::max());
    // The result is the lower limit, so the amount is not cut to the int range before adding: the
    // largest int plus the smallest would give -1.
    s.update(SpellStatType::Penetration, -1e20f);
    EXPECT_EQ(s.penetration, std::numeric_limits<std::int32_t>::min());
}

TEST(SpellStat, AddBuffAddsEverythingButTheDamageInterval) {
    SpellStat target = distinctStat();
    SpellStat bonus = distinctStat();
    bonus.damageInterval = 0.5f;
    target.addBuff(bonus);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(target.getValue(static_cast<SpellStatType>(n)), 2.0f * n) << n;
    // The target's own interval stays at 11 instead of becoming 11.5.
    EXPECT_EQ(target.damageInterval, 11.0f);
    EXPECT_EQ(bonus.damage, 1.0f);  // the source is untouched
}

}  // namespace Quorin

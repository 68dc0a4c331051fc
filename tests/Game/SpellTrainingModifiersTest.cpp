/*
 * Applies training records one at a time to a fresh modifier container and compares everything it
 * can change with a table of expected effects. The table's text is parsed into a map from name to
 * number, and readers() supplies, under the same names, functions that fetch the actual numbers
 * from the container or from the group's stat. Names absent from a row must read 0, so side
 * effects are caught as well as missing effects. A last test applies several trainings to one
 * container to check how they add up.
 */
#include "Game/SpellTrainingModifiers.h"

#include "AssetData/SpellAsset.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Quorin {

namespace {

// The training table, written as text so that it is checked against the code rather than
// copied from it: "field:v" adds value v (x, y or z) to a field, a bare name is a set flag.
struct Row {
    // Trainings that share one effect. The table covers 20 and 102 to 208 without a gap, and an id
    // belongs in one row only, since its effect is compared as a whole.
    std::vector<int> ids;
    // Tokens are split at spaces, and each name must be a key of readers(). The same letter can
    // feed different fields: y is the cooldown for 131 but the critical rate for 118. A value a
    // row does not name must have no effect, as y in 148.
    std::string effect;
};

const std::vector<Row>& trainingTable() {
    static const std::vector<Row> rows = {
        {{102, 103, 104, 105, 106, 108, 109, 110, 112, 113, 115, 116, 119, 120, 121, 122, 172, 178, 183, 185, 187, 189},
         "damage:x"},
        {{20, 131, 136, 152, 156, 161, 162, 166, 168, 170, 173, 176, 182, 196, 199, 200, 202}, "damage:x cooldown:y"},
        {{118, 129, 140, 143, 144, 179, 180, 190}, "damage:x critRate:y"},
        {{107, 114, 141, 145, 163, 169}, "damage:x projectileSpeed:y"},
        {{111, 117, 130, 165, 167, 193}, "damage:x range:y"},
        {{135, 138, 142, 154, 195, 201}, "damage:x critDamage:y"},
        {{146, 151, 177, 197}, "damage:x range:y cooldown:z"},
        {{157, 171}, "damage:x duration:y"},
        {{128, 132, 137}, "projectileCount:x"},
        {{123}, "fireballStunDuration:x"},
        {{124}, "damage:x babyDragonCountBuff:y"},
        {{125}, "boomerangSlow"},
        {{126}, "hellfireSlow"},
        {{127}, "projectileSpeed:x poisonCloudSlowBuff:y"},
        {{133}, "duration:x"},
        {{134}, "critRate:x"},
        {{139}, "damage:x projectileSpeed:y rollingStoneShortKnockback"},
        {{147}, "projectileSpeed:x"},
        {{148}, "damage:x blackHoleStrongSlow range:z"},
        {{149}, "damage:x projectileCount:y critDamage:z"},
        {{150}, "energyBallNoStun damage:x"},
        {{153}, "damage:x range:y tornadoStill"},
        {{155}, "damage:x poisonCloudPulseDelay:y duration:z"},
        {{158}, "damage:x range:y sparkStill"},
        {{159}, "damage:x projectileCount:y cooldown:z"},
        {{160}, "damage:x critRate:y chaosDragonCountBuff:z"},
        {{164}, "damage:x cooldown:y forkLightningPerEnemy"},
        {{174}, "damage:x range:y poisonCloudNoCrit"},
        {{175}, "damage:x boomerangSingle critRate:z"},
        {{181}, "damage:x iceBoltSlow"},
        {{184}, "damage:x forkLightningNoStun critDamage:y"},
        {{186}, "thornsSlow range:z"},
        {{188}, "projectileCount:x chainLightningStunDuration:y"},
        {{191}, "energyBallStunDuration:x damage:y"},
        {{192}, "damage:x cooldown:y projectileSpeed:z"},
        {{194}, "shootingStarStunDuration:x damage:y"},
        {{198}, "critDamage:x"},
        {{203}, "damage:x cooldown:y duration:z"},
        {{204}, "damage:x projectileCount:y"},
        {{205}, "damage:x forkLightningStunDuration:y"},
        {{206}, "damage:x critRate:y duration:z"},
        {{207}, "projectileCount:x cooldown:y"},
        {{208}, "damage:x cooldown:y sparkStunValue:z"},
    };
    return rows;
}

using Reader = std::function<float(const SpellTrainingModifiers&, const SpellStat&)>;

// Every number the container can change, read by name; flags read as 0 or 1.
const std::map<std::string, Reader>& readers() {
    // FAMILY makes both the map key and the getter call from one word, so a token in the table
    // must match the getter's spelling exactly. The projectile interval, penetration and damage
    // interval appear in no row; they are read to prove that no training touches them. Integers
    // and flags are cast to float so that one comparison serves for everything.
    static const std::map<std::string, Reader> r = {
        {"damage", [](auto&, const SpellStat& s) { return s.damage; }},
        {"cooldown", [](auto&, const SpellStat& s) { return s.cooldown; }},
        {"duration", [](auto&, const SpellStat& s) { return s.duration; }},
        {"projectileSpeed", [](auto&, const SpellStat& s) { return s.projectileSpeed; }},
        {"projectileCount", [](auto&, const SpellStat& s) { return s.projectileCount; }},
        {"projectileInterval", [](auto&, const SpellStat& s) { return s.projectileInterval; }},
        {"range", [](auto&, const SpellStat& s) { return s.range; }},
        {"penetration", [](auto&, const SpellStat& s) { return static_cast<float>(s.penetration); }},
        {"critRate", [](auto&, const SpellStat& s) { return s.critRate; }},
        {"critDamage", [](auto&, const SpellStat& s) { return s.critDamage; }},
        {"damageInterval", [](auto&, const SpellStat& s) { return s.damageInterval; }},
#define FAMILY(name) {#name, [](const SpellTrainingModifiers& t, auto&) { return static_cast<float>(t.name()); }}
        FAMILY(babyDragonCountBuff), FAMILY(fireballStunDuration), FAMILY(poisonCloudPulseDelay),
        FAMILY(chaosDragonCountBuff), FAMILY(poisonCloudSlowBuff), FAMILY(chainLightningStunDuration),
        FAMILY(energyBallStunDuration), FAMILY(shootingStarStunDuration), FAMILY(forkLightningStunDuration),
        FAMILY(sparkStunValue), FAMILY(hellfireSlow), FAMILY(boomerangSlow), FAMILY(thornsSlow),
        FAMILY(rollingStoneShortKnockback), FAMILY(blackHoleStrongSlow), FAMILY(forkLightningPerEnemy),
        FAMILY(energyBallNoStun), FAMILY(forkLightningNoStun), FAMILY(tornadoStill), FAMILY(sparkStill),
        FAMILY(poisonCloudNoCrit), FAMILY(boomerangSingle), FAMILY(iceBoltSlow),
#undef FAMILY
    };
    return r;
}

// x, y and z are distinct powers of two, so a sum shows which values went where.
constexpr float kX = 1, kY = 2, kZ = 4;

// For example, "damage:x blackHoleStrongSlow range:z" becomes damage 1, blackHoleStrongSlow 1 and
// range 4. If x and y both went into damage, it would read 3 and fail.
std::map<std::string, float> expectedEffect(const std::string& effect) {
    std::map<std::string, float> out;
    std::istringstream in(effect);
    for (std::string token; in >> token;) {
        const auto colon = token.find(':');
        if (colon == std::string::npos) {
            // A set flag is expected as 1, the same number as a field that received x.
            out[token] = 1;
            continue;
        }
        // Only the first letter after the colon counts, and whatever is not x or y is taken as z,
        // so the table must keep to these three letters.
        const char v = token[colon + 1];
        out[token.substr(0, colon)] = v == 'x' ? kX : v == 'y' ? kY : kZ;
    }
    return out;
}

// The defaults give the three values different numbers, which the table test depends on; tests
// about sums pass their own.
SpellUpgradeAsset training(int id, SpellGroup group, float x = kX, float y = kY, float z = kZ) {
    SpellUpgradeAsset a;
    a.id = id;
    a.affectedGroup = group;
    a.value1 = x;
    a.value2 = y;
    a.value3 = z;
    return a;
}

}  // namespace

TEST(SpellTrainingModifiers, EachTrainingIdHasItsEffect) {
    for (const Row& row : trainingTable()) {
        const auto expected = expectedEffect(row.effect);
        // The loop below walks the readers, not the expected names, so a misspelt name in the
        // table would never be compared. Stopping here prevents that.
        for (const auto& [name, value] : expected) ASSERT_TRUE(readers().count(name)) << name;
        for (int id : row.ids) {
            // A new container for each id, because effects accumulate and would otherwise carry
            // over from the id before.
            SpellTrainingModifiers t;
            // Spark is used even for trainings of other spells, such as 123: the id alone selects
            // the effect, and the group only says which stat record is changed.
            t.applyTraining(training(id, SpellGroup::Spark));
            // The group's record is created even when the training changes only a number outside
            // it, so the lookup that follows finds an entry.
            ASSERT_EQ(t.groupStat().mapGroupStat().size(), 1u) << id;
            const SpellStat& s = t.groupStat().mapGroupStat().at(SpellGroup::Spark);
            for (const auto& [name, read] : readers()) {
                const auto it = expected.find(name);
                // Exact comparison works because 0, 1, 2 and 4 are exact in float.
                EXPECT_EQ(read(t, s), it == expected.end() ? 0.0f : it->second) << "training " << id << " " << name;
            }
        }
    }
}

TEST(SpellTrainingModifiers, IdsWithoutAnEffectLeaveOnlyAZeroGroupStat) {
    // Chosen around the edges of the table: 19 and 21 beside 20, 101 below 102, 209 above 208, and
    // -123 as the negative of an id that has an effect.
    for (int id : {0, 1, 19, 21, 100, 101, 209, 1000, -123}) {
        SpellTrainingModifiers t;
        t.applyTraining(training(id, SpellGroup::Axe));
        ASSERT_EQ(t.groupStat().mapGroupStat().size(), 1u) << id;
        const SpellStat& s = t.groupStat().mapGroupStat().at(SpellGroup::Axe);
        for (const auto& [name, read] : readers()) EXPECT_EQ(read(t, s), 0.0f) << "training " << id << " " << name;
    }
}

TEST(SpellTrainingModifiers, TrainingsSumPerGroupAndFlagsStaySet) {
    SpellTrainingModifiers t;
    // Training 149 adds x to damage, y to the projectile count and z to critical damage, so two of
    // them give 0.2, 2 and 0.4.
    t.applyTraining(training(149, SpellGroup::FireBall, 0.1f, 1, 0.2f));
    t.applyTraining(training(149, SpellGroup::FireBall, 0.1f, 1, 0.2f));
    t.applyTraining(training(125, SpellGroup::Boomerang));
    t.applyTraining(training(125, SpellGroup::Boomerang));
    // Durations add up with their sign: 0.5 - 0.25 = 0.25, exact in binary and so compared without
    // tolerance.
    t.applyTraining(training(123, SpellGroup::FireBall, 0.5f));
    t.applyTraining(training(123, SpellGroup::FireBall, -0.25f));

    const SpellStat& fire = t.groupStat().mapGroupStat().at(SpellGroup::FireBall);
    EXPECT_FLOAT_EQ(fire.damage, 0.2f);
    EXPECT_EQ(fire.projectileCount, 2.0f);
    EXPECT_FLOAT_EQ(fire.critDamage, 0.4f);
    // The flag lives in the container and not in the group's stat, so the record exists but is
    // still all zero.
    EXPECT_EQ(t.groupStat().mapGroupStat().at(SpellGroup::Boomerang), SpellStat{});
    EXPECT_TRUE(t.boomerangSlow());
    EXPECT_EQ(t.fireballStunDuration(), 0.25f);
    EXPECT_EQ(t.groupStat().mapGroupStat().count(SpellGroup::Axe), 0u);
}

}  // namespace Quorin

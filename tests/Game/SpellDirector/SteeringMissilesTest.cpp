/*
 * Learns missile spells on a test bench, runs battle steps by hand and reads the shots held by the
 * directors' poolers. The first step after learning launches; later steps turn the missiles, let
 * them hit or end them, so the number of steps before a check is part of what is tested. At level
 * 6 the magic missile's shots come from the awakened pooler.
 */
#include "Game/SpellDirector/SteeringMissiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

// Degrees from +x, counterclockwise, between -180 and 180: (0, 1, 0) gives 90 and (0, -1, 0) gives
// -90.
float bearing(engine::Vector3 v) { return std::atan2(v.y, v.x) * 57.29578f; }

class SteeringMissilesTest : public SpellTestBench {
protected:
    SpellDirector* missiles(SpellStat s, int level = 1, SpellId id = SpellId::Missile) {
        SpellTemplateAsset tmpl;
        // A template without an explosion leaves the director with no explosion pooler, which the
        // magic missile check relies on.
        tmpl.hasExplosion = id == SpellId::Missile;
        return learn(spell(id, s), level, tmpl);
    }
};

TEST_F(SteeringMissilesTest, AnAttacksMissilesRingTheDirectionToOneRoadPoint) {
    auto* d = dynamic_cast<MissileDirector*>(missiles(stat(4)));
    ASSERT_NE(d, nullptr);
    battleStep();
    const auto shots = activeShots(d->projectilePooler.get());
    ASSERT_EQ(shots.size(), 4u);
    const engine::Vector3 aim = player->splineComputer->evaluate(d->basePercentPosition()).normalized();
    EXPECT_NEAR(shots[0]->direction().x, aim.x, 1e-5f);
    EXPECT_NEAR(shots[0]->direction().y, aim.y, 1e-5f);
    for (std::size_t i = 1; i < 4; ++i) {
        // Bearings jump from 180 to -180, so the difference can be negative: an aim at 170 and a
        // shot at 260, read as -100, give -270, which the loop brings to 90.
        float diff = bearing(shots[i]->direction()) - bearing(aim);
        while (diff < 0) diff += 360;
        EXPECT_NEAR(diff, 90.0f * static_cast<float>(i), 1e-3f) << i;
    }
}

TEST_F(SteeringMissilesTest, TheNoseTurnsTowardItsDirectionWithTheSineOfTheAngle) {
    SpellDirector* d = missiles(stat(1));
    battleStep();
    auto* m = dynamic_cast<MissileProjectile*>(activeShots(d->projectilePooler.get()).front());
    ASSERT_NE(m, nullptr);
    const engine::Vector3 dir = m->direction();
    battleStep();
    // Up at launch is +y: turn = dir.x × 1 − dir.y × 0, and the z angle goes down by turn × 100 × step.
    EXPECT_NEAR(m->turn(), dir.x, 1e-5f);
    EXPECT_NEAR(m->owner()->rotation().zAngle(), -dir.x * 100 * kStep, 1e-3f);
}

TEST_F(SteeringMissilesTest, AMissileHitsNothingInItsFirstHalfSecond) {
    Enemy* e = enemyAt({0, -0.3f, 0});  // over the shooting point
    SpellStat s = stat(1);
    // A still missile stays over the enemy, so only the elapsed flight time holds the hit back.
    s.projectileSpeed = 0;
    missiles(s);
    battleStep();  // launched at 0.1
    while (now < 0.55f) {
        battleStep();
        EXPECT_EQ(hits(e), 0) << now;
    }
    battleSteps(3);
    EXPECT_EQ(hits(e), 1);
}

TEST_F(SteeringMissilesTest, AMissileWithUnderAFifthOfASecondExplodesOnItsFirstStep) {
    SpellStat s = stat(1);
    s.duration = 0.15f;
    SpellDirector* d = missiles(s);
    battleStep();
    EXPECT_EQ(activeShots(d->explosionPooler.get()).size(), 0u);
    battleStep();
    EXPECT_EQ(activeShots(d->explosionPooler.get()).size(), 1u);
    // The magic missile never explodes.
    TearDown();
    // Gives the magic missile a fresh bench inside the same test; nothing below uses d.
    SetUp();
    SpellDirector* magic = missiles(s, 1, SpellId::MagicMissile);
    battleSteps(3);
    EXPECT_FALSE(magic->explosionPooler);
    EXPECT_EQ(activeShots(magic->projectilePooler.get()).size(), 0u);
}

TEST_F(SteeringMissilesTest, TheAwakenedMagicMissileHomesAfterFourTenthsAndKeepsItsLastTurn) {
    Enemy* e = enemyAt({3, -0.3f, 0});
    SpellStat s = stat(1);
    s.projectileSpeed = 1;
    SpellDirector* d = missiles(s, 6, SpellId::MagicMissile);
    battleStep();  // launched at 0.1, nose up
    auto* m = dynamic_cast<MagicMissileProjectileAwakened*>(activeShots(d->projectileAwakenedPooler.get()).front());
    ASSERT_NE(m, nullptr);
    while (now < 0.45f) {
        battleStep();
        EXPECT_NEAR(m->owner()->rotation().zAngle(), 0, 1e-4f);
    }
    battleStep();  // past 0.4 s of flight: re-aims at the enemy to the right, turning clockwise
    EXPECT_LT(m->turn(), 0);
    const float turn = m->turn();
    const float after = m->owner()->rotation().zAngle();
    // The signed turn is added here, so a negative turn lowers the angle; the plain missile's turn
    // is subtracted.
    EXPECT_NEAR(after, turn * 250 * kStep, 1e-3f);
    e->die(nullptr);
    player->returnEnemyToPool(*e);  // off the list
    ASSERT_TRUE(player->listEnemy().empty());
    battleStep();
    // With nobody left to aim at, the last turn is applied again, moving the angle by the same
    // amount.
    EXPECT_FLOAT_EQ(m->turn(), turn);
    EXPECT_NEAR(m->owner()->rotation().zAngle(), after + turn * 250 * kStep, 1e-3f);
}

}  // namespace
}  // namespace Quorin::test

/*
 * Fires returning projectiles through a real director and compares their flight with hand-worked
 * geometry. The bench supplies player, road, clock and enemies; each battleStep() moves the clock
 * 0.1 s and lets director and shots act. A shot's direction is the unnormalised vector to its
 * target, so projectileSpeed 1 covers that whole distance in one second, whatever its length.
 */
#include "Game/SpellDirector/ReturningFlyers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class ReturningFlyersTest : public SpellTestBench {};

TEST_F(ReturningFlyersTest, BladesFanOutByFifteenDegreesOrFlyAloneWhenTrained) {
    struct Case {
        bool single;
        std::vector<float> angles;
    };
    const Case cases[] = {{false, {0, 15, -15}}, {true, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.single);
        // gtest has already run SetUp once, so each case closes the open bench before it builds a
        // new one. Otherwise the training and live blades of the last case would carry over.
        TearDown();
        SetUp();
        if (c.single) train(175, SpellId::Boomerang);
        Enemy* e = enemyAt({3, -0.3f, 0});
        SpellDirector* d = learn(spell(SpellId::Shuriken, stat(3)));
        battleStep();
        const auto shots = activeShots(d->projectilePooler.get());
        ASSERT_EQ(shots.size(), c.angles.size());
        // Not normalised: the vector from the shooting point to the target, turned.
        const engine::Vector3 b = e->centerPoint->position() - player->shootingPoint->position();
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const engine::Vector3 expected = rotateByDegrees(b, c.angles[i]);
            EXPECT_NEAR(shots[i]->direction().x, expected.x, 1e-4f) << i;
            EXPECT_NEAR(shots[i]->direction().y, expected.y, 1e-4f) << i;
        }
    }
}

TEST_F(ReturningFlyersTest, ABladeReachesItsTargetTurnsAtHalfLifeAndComesBack) {
    Enemy* e = enemyAt({2, -0.3f, 0});
    SpellStat s = stat(1);
    s.projectileSpeed = 1;
    // 2.05 keeps both limits between steps: after 10 moves 1.05 s remain, still above the half of
    // 1.025; after 11 moves 0.95 s remain, so the blade turns; the 21st move passes the end.
    s.duration = 2.05f;
    s.penetration = -1;
    train(125, SpellId::Boomerang);  // hits slow
    SpellDirector* d = learn(spell(SpellId::Boomerang, s));
    battleStep();
    auto* blade = dynamic_cast<BoomerangProjectile*>(activeShots(d->projectilePooler.get()).front());
    ASSERT_NE(blade, nullptr);
    const engine::Vector3 target = e->centerPoint->position();
    battleSteps(10);  // 1 / speed seconds out
    EXPECT_NEAR(engine::Vector3::distance(blade->owner()->position(), target), 0, 1e-4f);
    EXPECT_FALSE(blade->hasTurned());
    EXPECT_EQ(hits(e), 1);
    EXPECT_FLOAT_EQ(e->effects()->getEffectValue(EffectType::Slow), 0.3f);
    battleStep();  // under half its life left: turns back
    EXPECT_TRUE(blade->hasTurned());
    battleSteps(9);
    EXPECT_TRUE(blade->owner()->activeSelf());
    // 1.1 out (the turning step moves on first), 0.9 back: the last step of its life is home.
    EXPECT_NEAR(blade->owner()->position().length(), target.length() * 0.2f, 1e-3f);
    battleStep();
    EXPECT_FALSE(blade->owner()->activeSelf());
}

}  // namespace
}  // namespace Quorin::test

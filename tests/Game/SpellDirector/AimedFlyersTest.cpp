/*
 * Checks the spells that launch projectiles at a target: the angles they leave at, how fast an axe
 * flies and which effects a hit leaves. Each case places an enemy, learns one spell, and steps the
 * battle until there are shots or a hit to read. The tables run many cases inside one test, so the
 * bench is rebuilt by hand for each of them.
 */
#include "Game/SpellDirector/AimedFlyers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

// Degrees in (-180, 180] of `v` from the +x axis.
float bearing(engine::Vector3 v) { return std::atan2(v.y, v.x) * 57.29578f; }
// Brings equal directions to one value: -180 becomes 180, and 288 becomes -72. Without it a shot
// straight back could come out with either sign.
float wrap(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees <= -180) degrees += 360;
    return degrees;
}

class AimedFlyersTest : public SpellTestBench {
protected:
    // The launch bearings of one attack of `count` shots at `level`, the target 3 units along +x.
    std::vector<float> bearings(SpellId id, int level, float count) {
        enemyAt({3, -0.3f, 0});
        SpellDirector* d = learn(spell(id, stat(count)), level);
        battleStep();
        std::vector<float> out;
        // At level 6 the shots come from the awakened pooler and below that from the plain one, so
        // the level decides where to look.
        for (ProjectileModel* p : activeShots(level < 6 ? d->projectilePooler.get() : d->projectileAwakenedPooler.get()))
            out.push_back(wrap(bearing(p->direction())));
        return out;
    }
};

TEST_F(AimedFlyersTest, LaunchAnglesComeFromTheClassTree) {
    struct Case {
        SpellId id;
        int level;
        float count;
        std::vector<float> angles;
    };
    // Angles are listed in launch order. Below level 6 axes alternate outward in steps of 25; at
    // level 6 they share the full circle, so five shots are 360 / 5 = 72 apart and the fourth, at
    // 216, reads as -144.
    const Case cases[] = {
        {SpellId::Axe, 1, 5, {0, 25, -25, 50, -50}},
        {SpellId::SteelAxe, 1, 3, {0, 25, -25}},
        {SpellId::Axe, 6, 5, {0, 72, 144, -144, -72}},
        {SpellId::SteelAxe, 6, 4, {0, 90, 180, -90}},
        {SpellId::MagicArrow, 6, 3, {-5, 0, 5}},
        {SpellId::MagicArrow, 6, 1, {0}},
        {SpellId::MagicArrow, 6, 4, {-5, 0, 5, 10}},  // an even fan leans one step to the positive side
        {SpellId::SwordWind, 6, 3, {-27.5f, 0, 27.5f}},
        // Derived from the plain classes: straight, not fans.
        {SpellId::MagicArrow, 1, 3, {0, 0, 0}},
        {SpellId::ChaosticShot, 6, 3, {0, 0, 0}},
        {SpellId::BloodyWind, 6, 3, {0, 0, 0}},
        {SpellId::Pistol, 6, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toString(c.id)) + " level " + std::to_string(c.level) + " count " +
                     std::to_string(c.count));
        // Ends the running bench and starts a new one, so no enemy, shot or spell carries over.
        // This order keeps the calls paired: the framework's own SetUp comes before the first, and
        // its TearDown follows the last.
        TearDown();
        SetUp();
        const std::vector<float> got = bearings(c.id, c.level, c.count);
        // Stops on a wrong number of shots, because the loop below indexes both lists together.
        ASSERT_EQ(got.size(), c.angles.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.angles[i], 1e-3f) << i;
    }
}

TEST_F(AimedFlyersTest, AnAxeCoversTheDistanceToItsTargetInOneOverSpeedSeconds) {
    // The flight time is fixed at 1 / 2 = 0.5 seconds, so the pace depends on the distance: 12
    // units a second for 6 units, 2 for 1.
    for (float distance : {6.0f, 1.0f}) {
        SCOPED_TRACE(distance);
        TearDown();
        SetUp();
        enemyAt({distance, -0.3f, 0});
        SpellDirector* d = learn(spell(SpellId::Axe, stat(1)));  // speed 2
        battleStep();
        ProjectileModel* axe = activeShots(d->projectilePooler.get()).front();
        // The first step launches the axe; this one moves it by a single kStep of flight.
        battleStep();
        EXPECT_NEAR(axe->owner()->position().x, distance * 2 * kStep, 1e-4f);
    }
}

TEST_F(AimedFlyersTest, HitEffects) {
    struct Case {
        const char* name;
        SpellId id;
        float value1;
        std::vector<std::pair<std::int32_t, float>> trainings;  // id, value1
        bool stun, freeze, slow;
    };
    // The cat ball and chaos bolt rows repeat the setup of the spell they derive from, so an
    // effect lost in the derived class would show.
    const Case cases[] = {
        {"energy ball stuns", SpellId::EnergyBall, 0.5f, {}, true, false, false},
        {"cat ball derives from it", SpellId::CatBall, 0.5f, {}, true, false, false},
        {"trained not to stun", SpellId::EnergyBall, 0.5f, {{150, 0}}, false, false, false},
        {"fireball stuns for the trained time", SpellId::Fireball, 0, {{123, 1}}, true, false, false},
        {"chaos bolt derives from the fireball", SpellId::ChaosBolt, 0, {{123, 1}}, true, false, false},
        {"ice bolt at value1 1 freezes", SpellId::IceBolt, 1, {}, false, true, false},
        {"ice bolt at value1 0 never freezes", SpellId::IceBolt, 0, {}, false, false, false},
        {"trained to slow: slows, never freezes", SpellId::IceBolt, 1, {{181, 0}}, false, false, true},
        {"pistol: damage only", SpellId::Pistol, 1, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const auto& [id, x] : c.trainings) {
            SpellUpgradeAsset training;
            training.id = id;
            training.value1 = x;
            // The group comes from the roster entry of the spell being cast, so the training
            // applies to that spell.
            training.affectedGroup = SpellRoster::find(c.id)->group;
            // Applied before the spell is learned, so the first shot already flies with the
            // training in force.
            player->spellTrainingBuff().applyTraining(training);
        }
        Enemy* e = enemyAt({1, -0.3f, 0});
        learn(spell(c.id, stat(1), c.value1));
        // Stops at the first hit, so the effects checked are those of one hit. After 10 steps
        // without one, the assert below fails instead of the loop running on.
        for (int i = 0; i < 10 && hits(e) == 0; ++i) battleStep();
        ASSERT_EQ(hits(e), 1);
        const auto* effects = e->effects();
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(effects->isEffectActivating(EffectType::Stun), c.stun);
        EXPECT_EQ(effects->isEffectActivating(EffectType::Freeze), c.freeze);
        EXPECT_EQ(effects->isEffectActivating(EffectType::Slow), c.slow);
        if (c.slow) {
            // The strength is 0.4 although the training's value1 is 0, so it does not come from
            // that field.
            EXPECT_FLOAT_EQ(effects->getEffectValue(EffectType::Slow), 0.4f);
        }
    }
}

}  // namespace
}  // namespace Quorin::test

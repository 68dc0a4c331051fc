/*
 * Runs area spells through a simulated battle and checks where their shots land, what a hit does
 * to an enemy and when repeated strikes fall. The tests build an upgrade asset and a template,
 * learn the spell, step the battle and then read the live shots from the director's poolers.
 * Trainings go to the player's buff before the spell is learned, and enemies are mostly moved onto
 * a shot instead of being aimed at. Table-driven tests rebuild the bench for each row, so clock,
 * enemies and trainings do not leak from one row to the next.
 */
#include "Game/SpellDirector/AreaStrikes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Game/SpellDirector/SpellTargets.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class AreaStrikesTest : public SpellTestBench {
protected:
    // Measures the distance from the point to the nearest of 4001 samples along the spline. On a
    // road 40 long, evenly spread samples lie 0.01 apart, so a point on the road is about 0.005
    // from one at worst and the 0.02 limit leaves room for rounding.
    bool onRoad(engine::Vector3 p) const {
        float nearest = 1e9f;
        for (int i = 0; i <= 4000; ++i)
            nearest = std::min(nearest, (player->splineComputer->evaluate(static_cast<float>(i) / 4000) - p).length());
        return nearest < 0.02f;
    }
    // The bench's asset builder takes only value1, so the other two values are written into every
    // upgrade entry here; whichever level is then learned finds them. This has to happen before
    // the asset is learned.
    SpellDirector* cast(SpellId id, SpellStat s, float value1 = 0, float value2 = 0, float value3 = 0, int level = 1) {
        auto asset = spell(id, s, value1);
        for (auto& u : asset->listUpgradeAsset) {
            u.value2 = value2;
            u.value3 = value3;
        }
        SpellTemplateAsset tmpl;
        tmpl.projectileRadius = 0.5f;
        // The roster decides whether the template has an explosion, so a bomb gets its burst
        // without each test asking for it.
        tmpl.hasExplosion = SpellRoster::find(id)->explosion.exists();
        return learn(asset, level, tmpl);
    }
    // Must run before the cast in a test, as in HitEffects. The affected group is read from the
    // spell's own roster entry, so the training reaches the spell under test whatever group it
    // belongs to.
    void train(SpellId id, std::int32_t trainingId, float x) {
        SpellUpgradeAsset training;
        training.id = trainingId;
        training.value1 = x;
        training.affectedGroup = SpellRoster::find(id)->group;
        player->spellTrainingBuff().applyTraining(training);
    }
};

// Each spell fires three shots in one step, so the rows can tell a shared point (on the enemy, at
// the spawning point) from points drawn per shot.
TEST_F(AreaStrikesTest, WhereEachDirectorPutsItsShots) {
    struct Case {
        const char* name;
        SpellId id;
        bool withEnemy;
        enum { Road, Enemy, Spawn } where;
    };
    const Case cases[] = {
        {"black hole", SpellId::BlackHole, true, Case::Road},
        {"bomb", SpellId::Bomb, true, Case::Road},
        {"shooting star", SpellId::ShootingStar, true, Case::Road},
        {"skull meteor", SpellId::SkullMeteor, false, Case::Road},
        {"hellfire under the first enemy", SpellId::Hellfire, true, Case::Enemy},
        {"hellfire with none listed opens at the spawning point", SpellId::Hellfire, false, Case::Spawn},
        {"thunder on a listed enemy", SpellId::ThunderCalling, true, Case::Enemy},
        {"thunder with none listed on the road", SpellId::ThunderCalling, false, Case::Road},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run one set-up for the test, so every row first tears that
        // bench down and then builds its own. Leaving out either call would carry the enemy of an
        // earlier row into a row that wants none.
        TearDown();
        SetUp();
        Enemy* e = c.withEnemy ? enemyAt({1, 2, 0}) : nullptr;
        SpellDirector* d = cast(c.id, stat(3));
        battleStep();
        const auto shots = activeShots(d->projectilePooler.get());
        // Has to be an assertion that stops the test: the comparison below indexes three entries.
        ASSERT_EQ(shots.size(), 3u);
        std::vector<float> xs;
        for (const ProjectileModel* s : shots) {
            const engine::Vector3 p = s->owner()->position();
            // Folds both coordinates into one number, so shots that differ only in y still count
            // as different: (1, 2) gives 21 and (1, 3) gives 31.
            xs.push_back(p.x + 10 * p.y);
            if (c.where == Case::Road) {
                EXPECT_TRUE(onRoad(p)) << p.x << ", " << p.y;
            }
            if (c.where == Case::Enemy) {
                EXPECT_NEAR((p - SpellTargets::centreOf(*e)).length(), 0, 1e-4f);
            }
            if (c.where == Case::Spawn) {
                EXPECT_NEAR((p - player->spawningPoint()).length(), 0, 1e-4f);
            }
        }
        // Road points are drawn anew for every shot.
        if (c.where == Case::Road) {
            // Fails only if all three values coincide; two equal ones are tolerated.
            EXPECT_FALSE(xs[0] == xs[1] && xs[1] == xs[2]);
        }
        if (c.id == SpellId::ThunderCalling) {
            // With no enemy listed, e is null, so this also checks that the director holds no
            // target after falling back to the road.
            EXPECT_EQ(d->currentEnemy(), e);
        }
    }
}

TEST_F(AreaStrikesTest, ABlackHolePulsesItsTriggerThreeStepsAtItsInterval) {
    step = 1.0f / 60;
    SpellStat s = stat(1);
    // Unlimited penetration: the hole has to survive its first hit to pulse a second time.
    s.penetration = -1;
    SpellDirector* d = cast(SpellId::BlackHole, s, 1, 0.5f);
    const float dt = 1.0f / 60;
    battleStep(dt);
    auto* hole = dynamic_cast<BlackHoleProjectile*>(activeShots(d->projectilePooler.get()).front());
    ASSERT_NE(hole, nullptr);
    // The hole's place on the road is known only after it has been launched, so the enemy is added
    // on top of it afterwards.
    Enemy* e = enemyAt(hole->owner()->position());
    std::vector<float> onAt;
    bool wasOn = false;
    // 130 steps of 1/60 s are about 2.17 s, long enough for the pulses just past 1 s and 2 s and
    // too short for a third.
    for (int i = 0; i < 130; ++i) {
        battleStep(dt);
        const bool on = hole->colliderPulse->activeSelf();
        if (on && !wasOn) onAt.push_back(now);
        if (on) {
            // Counts steps since the pulse began: 0, 1 and 2 are allowed, which makes three steps
            // with the trigger on.
            EXPECT_LE(static_cast<int>(std::lround((now - onAt.back()) / dt)), 2) << now;
        }
        wasOn = on;
    }
    // A new object's pulse time is 0: on first past 1 s, then again past 1 s after that.
    ASSERT_EQ(onAt.size(), 2u);
    EXPECT_GT(onAt[0], 1.0f);
    EXPECT_GT(onAt[1], onAt[0] + 1.0f);
    EXPECT_LT(onAt[1], onAt[0] + 1.0f + 2 * dt);
    // One hit per pulse, each slowing by value2.
    EXPECT_EQ(hits(e), 2);
    EXPECT_FLOAT_EQ(e->effects()->getEffectValue(EffectType::Slow), 0.5f);
}

TEST_F(AreaStrikesTest, HitEffects) {
    struct Case {
        const char* name;
        SpellId id;
        int level;
        float value1, value2, value3;
        // Pairs of training id and the value1 given to it. The slowing rows for 148 and 126 pass
        // 0, so the 0.9 and 0.3 they expect cannot come from that value; the black hole's 0.9 also
        // replaces its value2 of 0.4.
        std::vector<std::pair<std::int32_t, float>> trainings;
        float slow;  // 0: none
        bool stun;
    };
    const Case cases[] = {
        {"black hole slows by value2", SpellId::BlackHole, 1, 0.1f, 0.4f, 0, {}, 0.4f, false},
        {"black hole trained slows by 0.9", SpellId::BlackHole, 6, 0.1f, 0.4f, 0, {{148, 0}}, 0.9f, false},
        {"hellfire: damage only", SpellId::Hellfire, 1, 0.1f, 0.4f, 1, {}, 0, false},
        {"hellfire trained slows by 0.3", SpellId::Hellfire, 1, 0.1f, 0, 0, {{126, 0}}, 0.3f, false},
        {"lava field derives from it", SpellId::LavaField, 6, 0.1f, 0, 0, {{126, 0}}, 0.3f, false},
        {"ice field slows by value2", SpellId::IceField, 1, 0.1f, 0.6f, 3, {}, 0.6f, false},
        {"shooting star stuns", SpellId::ShootingStar, 1, 0, 0, 0, {{194, 1}}, 0, true},
        {"skull meteor: damage only", SpellId::SkullMeteor, 6, 0, 0, 0, {}, 0, false},
        {"thunder: damage only", SpellId::ThunderCalling, 6, 1, 1, 0, {}, 0, false},
        {"dragon spark: damage only", SpellId::DragonSpark, 1, 1, 1, 0, {}, 0, false},
        {"awakened dragon spark stuns for value2", SpellId::DragonSpark, 6, 1, 1, 0, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const auto& [id, x] : c.trainings) train(c.id, id, x);
        Enemy* e = enemyAt({1, 2, 0});
        SpellDirector* d = cast(c.id, stat(1), c.value1, c.value2, c.value3, c.level);
        battleStep();
        // At level 6 the shots come from the awakened pooler, so looking in the plain one would
        // find nothing.
        const ObjectPooler* pool = c.level < 6 ? d->projectilePooler.get() : d->projectileAwakenedPooler.get();
        ASSERT_EQ(activeShots(pool).size(), 1u);
        // Area shots may land anywhere on the road, so the enemy is brought to the shot to make a
        // hit certain.
        e->owner()->setPosition(activeShots(pool).front()->owner()->position());
        // Stops at the first hit, so the effects are read while fresh; 20 steps bound the wait if
        // no hit comes.
        for (int i = 0; i < 20 && hits(e) == 0; ++i) battleStep();
        ASSERT_EQ(hits(e), 1);
        EXPECT_EQ(e->effects()->isEffectActivating(EffectType::Stun), c.stun);
        EXPECT_EQ(e->effects()->isEffectActivating(EffectType::Slow), c.slow > 0);
        if (c.slow > 0) {
            EXPECT_FLOAT_EQ(e->effects()->getEffectValue(EffectType::Slow), c.slow);
        }
    }
}

TEST_F(AreaStrikesTest, ABombBurstsOnceWhereItLayWhenItsLifeRunsOut) {
    SpellStat s = stat(1);
    // Falls between two steps of 0.1 s: after three further steps 0.3 s have passed and the bomb
    // still lies there, and the fourth takes it to 0.4 s and ends it.
    s.duration = 0.35f;
    SpellDirector* d = cast(SpellId::Bomb, s);
    battleStep();
    ASSERT_EQ(activeShots(d->projectilePooler.get()).size(), 1u);
    // Kept now because the bomb has left the active shots by the time its burst can be compared
    // with it.
    const engine::Vector3 at = activeShots(d->projectilePooler.get()).front()->owner()->position();
    battleSteps(3);
    EXPECT_EQ(activeShots(d->explosionPooler.get()).size(), 0u);
    battleStep();  // 0.35 s of life gone
    EXPECT_TRUE(activeShots(d->projectilePooler.get()).empty());
    const auto bursts = activeShots(d->explosionPooler.get());
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR((bursts.front()->owner()->position() - at).length(), 0, 1e-4f);
    battleSteps(3);
    EXPECT_EQ(activeShots(d->explosionPooler.get()).size(), 1u);  // no second burst
}

TEST_F(AreaStrikesTest, AThunderStrikeHitsValue1TimesAtLeastATenthApart) {
    struct Case {
        float value1;
        float dt;  // at 0.05 a window (three steps) outlasts the tenth: the next waits for it to close
    };
    // At 1/60 s three steps last 0.05 s, so the tenth sets the gap; at 0.05 s they last 0.15 s and
    // the window does. The row with value1 0 expects no hit at all, and its gap loop has nothing
    // to compare.
    for (const Case& c : {Case{3, 1.0f / 60}, Case{3, 0.05f}, Case{0, 1.0f / 60}}) {
        SCOPED_TRACE(testing::Message() << c.value1 << " strikes, step " << c.dt);
        TearDown();
        SetUp();
        step = c.dt;
        SpellStat s = stat(1);
        // Outlives the 1.5 s watched below, so the number of strikes is limited by value1 and not
        // by the end of the shot's life.
        s.duration = 2;
        s.penetration = -1;
        Enemy* e = enemyAt({1, 2, 0});
        SpellDirector* d = cast(SpellId::ThunderCalling, s, c.value1);
        battleStep(c.dt);
        ASSERT_EQ(activeShots(d->projectilePooler.get()).size(), 1u);
        std::vector<float> hitAt;
        while (now < 1.5f) {
            const std::int64_t before = hits(e);
            battleStep(c.dt);
            if (hits(e) > before) hitAt.push_back(now);
        }
        ASSERT_EQ(hitAt.size(), static_cast<std::size_t>(c.value1));
        for (std::size_t i = 1; i < hitAt.size(); ++i) {
            EXPECT_GE(hitAt[i] - hitAt[i - 1], 0.1f - 1e-4f);
            EXPECT_GE(hitAt[i] - hitAt[i - 1], 3 * c.dt - 1e-4f);  // after the last window closed
        }
    }
}

}  // namespace
}  // namespace Quorin::test

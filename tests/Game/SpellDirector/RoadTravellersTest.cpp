/*
 * Checks shots that move along the player's looped road and are located by one number, their
 * distance from its start. The bench's square road is 40 units long. The step that fires a shot
 * only places it and the next step is the first to move it, so the tests step once before they
 * measure movement. A shot that moves back past the start wraps to the far end.
 */
#include "Game/SpellDirector/RoadTravellers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Engine/SplineFollower.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class RoadTravellersTest : public SpellTestBench {
protected:
    // A listed enemy standing on the road at `fraction` of it.
    Enemy* enemyOnRoad(float fraction) {
        Enemy* e = enemyAt(roadPosition(player, fraction * player->roadLength()));
        // enemyAt() sets the world position alone. The follower's progress is set as well, so that
        // where the enemy stands and how far along the road it counts as being name the same
        // place.
        e->pathFollower()->splineFollower->setPercent(fraction);
        return e;
    }
    static std::vector<float> distances(const SpellDirector* d) {
        std::vector<float> out;
        // Results come in pool order, not sorted by distance. Every shot of the director must be a
        // RoadTravellerProjectile, as the cast is dereferenced directly.
        for (ProjectileModel* p : activeShots(d->projectilePooler.get()))
            out.push_back(dynamic_cast<RoadTravellerProjectile*>(p)->distance());
        return out;
    }
    float length() const { return player->roadLength(); }
};

TEST_F(RoadTravellersTest, BladesSpreadOverTheRoadAndKeepTheirSpacing) {
    SpellStat s = stat(4);
    s.projectileSpeed = 1;
    SpellDirector* d = learn(spell(SpellId::Blade, s));
    battleStep();
    const auto shots = activeShots(d->projectilePooler.get());
    ASSERT_EQ(shots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Vector3 placed = roadPosition(player, length() * static_cast<float>(i) / 4);
        EXPECT_NEAR(engine::Vector3::distance(shots[i]->owner()->position(), placed), 0, 1e-4f) << i;
    }
    battleSteps(5);
    const auto at = distances(d);
    for (std::size_t i = 1; i < 4; ++i) {
        // Blades run toward the start and wrap one by one, so a plain difference can be negative.
        // With blades at 39.5 and 9.5 on the 40-unit road, 9.5 - 39.5 + 40 gives the gap of 10.
        const float gap = std::fmod(at[i] - at[0] + length(), length());
        EXPECT_NEAR(gap, length() * static_cast<float>(i) / 4, 1e-3f) << i;
    }
}

TEST_F(RoadTravellersTest, BladesAndBonesSweepAtTheTruncatedSpeedScythesAtTheExactOne) {
    const std::pair<SpellId, float> cases[] = {
        {SpellId::Blade, 1}, {SpellId::Bone, 1}, {SpellId::BlackScythe, 1.9f}};
    for (const auto& [id, perSecond] : cases) {
        SCOPED_TRACE(std::string(toString(id)));
        TearDown();
        SetUp();
        SpellStat s = stat(1);
        // 1.9 tells truncation from rounding: the first gives 1, the second would give 2.
        s.projectileSpeed = 1.9f;
        SpellDirector* d = learn(spell(id, s));
        battleStep();
        // A single step of a full second makes the distance moved equal the speed per second: a
        // blade ends at 39, the scythe at 38.1.
        battleStep(1);  // from 0 toward the start: wraps to the far end
        EXPECT_NEAR(distances(d).front(), length() - perSecond, 1e-4f);
    }
}

TEST_F(RoadTravellersTest, AKnifeWaveLinesUpBehindTheOldestKnifeAndFillsTheGaps) {
    SpellStat s = stat(2, 0, 1);
    // Speed 0 leaves the knives in place, so further steps only run the clock and wrap negative
    // distances.
    s.projectileSpeed = 0;
    auto* d = dynamic_cast<KnifeAndForkDirector*>(learn(spell(SpellId::KnifeAndFork, s)));
    ASSERT_NE(d, nullptr);
    battleStep();  // 0 and -L/2, which wraps to L/2 on its first step
    battleStep();
    std::vector<float> first = distances(d);
    // Sorted because pool order need not be the order along the road.
    std::sort(first.begin(), first.end());
    EXPECT_NEAR(first[0], 0, 1e-4f);
    EXPECT_NEAR(first[1], length() / 2, 1e-4f);
    battleSteps(9);  // the second wave, with two knives alive: -L/4 and -3L/4, half a spacing off
    // One more step wraps the new knives: -10 becomes 30 and -30 becomes 10, which fills the gaps
    // around 0 and 20.
    battleStep();
    std::vector<float> all = distances(d);
    std::sort(all.begin(), all.end());
    ASSERT_EQ(all.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(all[i], length() * static_cast<float>(i) / 4, 1e-3f) << i;
    EXPECT_EQ(d->listProjectileModel.size(), 4u);
    // 6 s outlast the 5 s duration that stat() gives, so the first knives have ended by the check
    // below.
    battleSteps(60);  // knives end and new waves come: the list holds the live ones only
    EXPECT_EQ(d->listProjectileModel.size(), distances(d).size());
}

TEST_F(RoadTravellersTest, ThornsRunBothWaysFromOneEnemysPlace) {
    enemyOnRoad(0.5f);
    SpellStat s = stat(3);
    s.projectileSpeed = 1;
    s.penetration = -1;
    SpellDirector* d = learn(spell(SpellId::Thorns, s));
    battleStep();
    battleStep();
    const auto shots = activeShots(d->projectilePooler.get());
    ASSERT_EQ(shots.size(), 3u);
    const float from = length() / 2;
    // Direction alternates by index: even shots run forward, odd ones back, each 0.1 after one
    // step at speed 1. Shots 0 and 2 therefore share a place.
    const float expected[] = {from + kStep, from - kStep, from + kStep};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(dynamic_cast<RoadTravellerProjectile*>(shots[i])->distance(), expected[i], 1e-3f) << i;
}

TEST_F(RoadTravellersTest, ForwardTravellersStartAtAnEnemyAndRunUnlessTrainedStill) {
    struct Case {
        SpellId id;
        bool withEnemy;
        std::int32_t stillTraining;  // 0: none
        float start;                 // road units; -1: the enemy's place
    };
    const Case cases[] = {
        {SpellId::Spark, true, 0, -1},    {SpellId::Spark, false, 0, SparkDirector::kNoEnemyPoint},
        {SpellId::Spark, true, 158, -1},  {SpellId::Tornado, true, 0, -1},
        {SpellId::Tornado, false, 0, 0},  {SpellId::DustDevil, true, 153, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toString(c.id)) + (c.withEnemy ? " enemy" : " none") + std::to_string(c.stillTraining));
        TearDown();
        SetUp();
        if (c.withEnemy) enemyOnRoad(0.25f);
        if (c.stillTraining) train(c.stillTraining, c.id);
        SpellStat s = stat(1);
        s.projectileSpeed = 1;
        SpellDirector* d = learn(spell(c.id, s, 100));
        battleStep();
        battleSteps(10);
        const float start = c.start < 0 ? length() / 4 : c.start;
        // With the enemy a quarter along, a moving traveller goes from 10 to 11 in ten steps; one
        // trained still stays at 10.
        EXPECT_NEAR(distances(d).front(), start + (c.stillTraining ? 0 : 1), 1e-3f);
    }
}

TEST_F(RoadTravellersTest, ARollingStoneWithNoEnemyStartsWhereItIsPlaced) {
    SpellStat s = stat(1);
    s.projectileSpeed = 1;
    SpellDirector* d = learn(spell(SpellId::RollingStone, s, 100));
    battleStep();
    ProjectileModel* stone = activeShots(d->projectilePooler.get()).front();
    const engine::Vector3 placed = stone->owner()->position();
    EXPECT_NEAR(engine::Vector3::distance(placed, roadPosition(player, 0.8f * length())), 0, 1e-4f);
    battleStep();
    EXPECT_NEAR(distances(d).front(), 0.8f * length() - kStep, 1e-3f);
    // The stone starts at 32 of 40 and moves 0.1 in this step. A larger jump would mean that its
    // placed position and its road distance disagree.
    EXPECT_LT(engine::Vector3::distance(stone->owner()->position(), placed), 0.2f);
}

TEST_F(RoadTravellersTest, HitEffects) {
    struct Case {
        const char* name;
        SpellId id;
        int level;
        std::int32_t training;
        float trainingZ;
        std::function<void(const Enemy&)> check;  // right after the first hit
        bool knockedBackASecondLater;
    };
    auto effect = [](EffectType type, float value) {
        // Captured by value, because the returned check outlives this call's parameters.
        return [type, value](const Enemy& e) { EXPECT_FLOAT_EQ(e.effects()->getEffectValue(type), value); };
    };
    auto none = [](EffectType type) {
        return [type](const Enemy& e) { EXPECT_FALSE(e.effects()->isEffectActivating(type)); };
    };
    const Case cases[] = {
        {"stone knocks back for 2 s", SpellId::RollingStone, 1, 0, 0, effect(EffectType::Knockback, 1), true},
        {"trained: for 0.5 s", SpellId::RollingStone, 1, 139, 0, effect(EffectType::Knockback, 1), false},
        {"awakened stone slows by the last record's value2", SpellId::RollingStone, 6, 0, 0,
         effect(EffectType::Slow, 0.6f), true},
        {"spark stuns by the trained value", SpellId::Spark, 1, 208, 1, effect(EffectType::Stun, 1), false},
        {"untrained spark does not stun", SpellId::Spark, 1, 0, 0, none(EffectType::Stun), false},
        {"dust devil slows by value2", SpellId::DustDevil, 1, 0, 0, effect(EffectType::Slow, 0.3f), false},
        {"tornado: damage only", SpellId::Tornado, 1, 0, 0, none(EffectType::Slow), false},
        {"trained thorns slow", SpellId::Thorns, 1, 186, 0, effect(EffectType::Slow, 0.2f), false},
        {"thorns: damage only", SpellId::Thorns, 1, 0, 0, none(EffectType::Slow), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // trainingZ arrives as the training's value3; value1 and value2 stay 0.
        if (c.training) train(c.training, c.id, 0, 0, c.trainingZ);
        Enemy* e = enemyOnRoad(0.3f);
        SpellStat s = stat(1);
        s.projectileSpeed = 0;
        s.duration = 0.35f;  // ends right after its first pulse
        s.penetration = -1;
        auto asset = spell(c.id, s, 0.2f);
        for (auto& u : asset->listUpgradeAsset) {
            u.value2 = 0.3f;
            u.value3 = 2;
        }
        // Only the sixth record differs, so a slow of 0.6 shows that the awakened stone reads the
        // last record, while the level 1 dust devil still yields 0.3.
        asset->listUpgradeAsset.back().value2 = 0.6f;
        learn(asset, c.level);
        // Stops on the step of the first hit, since the check must see the effects before they run
        // out. Six steps bound the wait if no hit comes.
        for (int i = 0; i < 6 && hits(e) == 0; ++i) battleStep();
        ASSERT_EQ(hits(e), 1);
        c.check(*e);
        // One second separates the two knockback lengths: 2 s is still running, 0.5 s is over. The
        // 0.35 s life and the 10 s cooldown leave no room for a second hit.
        battleSteps(10);
        EXPECT_EQ(hits(e), 1);
        EXPECT_EQ(e->isKnockedBack(), c.knockedBackASecondLater);
    }
}

}  // namespace
}  // namespace Quorin::test

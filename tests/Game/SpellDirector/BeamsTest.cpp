#include "Game/SpellDirector/Beams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/SpriteRenderer.h"
#include "Game/Bastovar/EnemyPathFollower.h"
#include "Game/SpellDirector/SpellTargets.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

float bearing(engine::Vector3 v) { return std::atan2(v.y, v.x) * 57.29578f; }

class BeamsTest : public SpellTestBench {
protected:
    // Beams and bolts pass through every enemy here: only their life ends them.
    SpellDirector* cast(SpellId id, SpellStat s, float value1 = 0, int level = 1) {
        s.penetration = -1;
        return learn(spell(id, s, value1), level);
    }
    void train(SpellId id, std::int32_t trainingId, float x, float y = 0) {
        SpellUpgradeAsset training;
        training.id = trainingId;
        training.value1 = x;
        training.value2 = y;
        training.affectedGroup = SpellRoster::find(id)->group;
        player->spellTrainingBuff().applyTraining(training);
    }
    // A listed enemy standing on the road `distance` road units from its start.
    Enemy* enemyOnRoad(float distance) {
        Enemy* e = enemyAt({});
        e->pathFollower()->splineFollower->setDistance(distance);
        e->owner()->setPosition(player->splineComputer->evaluateAtDistance(distance));
        return e;
    }
    static void expectNear(engine::Vector3 a, engine::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
};

TEST_F(BeamsTest, ALaserAimsByItsTargetTypeAndWithNoneKeepsItsLastPoint) {
    Enemy* e = enemyAt({3, 4, 0});
    SpellStat s = stat(1, 0, 1);
    s.duration = 0.45f;
    SpellDirector* d = cast(SpellId::Laser, s);
    battleStep();
    auto* beam = dynamic_cast<LaserProjectile*>(activeShots(d->projectilePooler.get()).front());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->targetType, LaserTarget::First);
    expectNear(beam->target(), SpellTargets::centreOf(*e));
    EXPECT_NEAR(beam->owner()->rotation().zAngle(), bearing(SpellTargets::centreOf(*e)), 1e-3f);
    // Its next life without a target type: the same point, although the enemy has gone elsewhere.
    battleSteps(5);
    ASSERT_FALSE(beam->owner()->activeSelf());
    beam->targetType = LaserTarget::None;
    e->owner()->setPosition({-3, 0, 0});
    battleSteps(7);  // the next attack at 1.2 s
    ASSERT_TRUE(beam->owner()->activeSelf());
    expectNear(beam->target(), {3, 4.3f, 0});
}

TEST_F(BeamsTest, ALaserSwellsAndSettlesOverItsLife) {
    // D = 2, R = 1: the width aims at |L − D| / (D / 2) × R by the weight L / D.
    SpellStat s = stat(1);
    s.duration = 2;
    s.range = 1;
    SpellDirector* d = cast(SpellId::Laser, s);
    battleStep();
    auto* beam = dynamic_cast<LaserProjectile*>(activeShots(d->projectilePooler.get()).front());
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->scaler->localScale().y, 0);
    EXPECT_EQ(beam->scaler->localScale().x, 1);
    float width = 0, lastChange = 0;
    while (beam->owner()->activeSelf()) {
        const float before = beam->scaler->localScale().y;
        battleStep();
        if (!beam->owner()->activeSelf()) break;
        width = beam->scaler->localScale().y;
        lastChange = width - before;
        if (std::fabs(beam->lifetime() - 1) < 1e-3f) {
            EXPECT_NEAR(width, 1, 0.2f);  // mid-life: about R
        }
        EXPECT_GE(width, 0);
        EXPECT_LT(width, 2);
    }
    EXPECT_GT(width, 1);            // swollen toward 2R near the end
    EXPECT_LT(lastChange, 0.05f);   // and barely moving as its weight falls to 0
}

TEST_F(BeamsTest, AForkedBoltStretchesToARandomEnemyAndFlipsItsFrames) {
    const std::vector<Enemy*> enemies = {enemyAt({2, 0, 0}), enemyAt({0, 3, 0}), enemyAt({-4, 0, 0})};
    train(SpellId::ForkedLightning, 164, 0);  // one bolt more per listed enemy
    SpellStat s = stat(1);
    s.duration = 0.35f;
    SpellDirector* d = cast(SpellId::ForkedLightning, s, 0.5f);
    // Base 1 × (1 + 3 enemies listed at the last rebuild).
    EXPECT_EQ(d->statProjectileCount().valueInt(), 4);
    battleStep();
    const auto bolts = activeShots(d->projectilePooler.get());
    ASSERT_EQ(bolts.size(), 4u);
    auto* bolt = dynamic_cast<ForkLightningProjectile*>(bolts.front());
    ASSERT_NE(bolt, nullptr);
    // Its right axis to one of the enemies' centres, its x scale the distance, its z scale 0.
    const engine::SceneObject& o = *bolt->owner();
    const engine::Vector3 end = o.position() + o.rotation() * engine::Vector3{o.localScale().x, 0, 0};
    bool toAnEnemy = false;
    for (const Enemy* e : enemies) toAnEnemy |= (end - SpellTargets::centreOf(*e)).length() < 1e-3f;
    EXPECT_TRUE(toAnEnemy);
    EXPECT_EQ(o.localScale().z, 0);
    // A frame each step, wrapping after the last.
    const auto& frames = dynamic_cast<ForkLightningDirector*>(d)->frames();
    ASSERT_EQ(frames.size(), 2u);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        battleStep();
        if (o.activeSelf()) shown.push_back(bolt->sprite->sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{frames[0], frames[1], frames[0]}));
    battleStep();
    EXPECT_FALSE(o.activeSelf());  // 0.35 s of life
    // Every enemy was hit by the bolts that reached it, and stunned.
    for (const Enemy* e : enemies)
        if (hits(e) > 0) {
            EXPECT_TRUE(e->effects()->isEffectActivating(EffectType::Stun));
        }
}

TEST_F(BeamsTest, ForkedBoltStuns) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> trainings;
        bool stun;
        float value;
    };
    const Case cases[] = {
        {"value1 + the trained time at 100", {205}, true, 100},
        {"trained not to stun", {184}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (std::int32_t id : c.trainings) train(SpellId::EvilForkedLightning, id, 0, 1);
        Enemy* e = enemyAt({2, 0, 0});
        cast(SpellId::EvilForkedLightning, stat(1), 0.5f, 6);
        battleSteps(3);
        ASSERT_EQ(hits(e), 1);
        EXPECT_EQ(e->effects()->isEffectActivating(EffectType::Stun), c.stun);
        if (c.stun) {
            EXPECT_FLOAT_EQ(e->effects()->getEffectValue(EffectType::Stun), c.value);
        }
    }
}

TEST_F(BeamsTest, AChainRunsBackAlongTheRoadOneSegmentATenthAfterTheFirstEnds) {
    // The road is 40 long; the first enemy stands 0.2 from its start, so segment 1 wraps to its end.
    Enemy* e = enemyOnRoad(0.2f);
    train(SpellId::ChainLightning, 188, 0, 5);  // stun 5 s
    SpellStat s = stat(1, 0, 100);
    s.duration = 0.5f;  // a segment lives half of it
    SpellDirector* d = cast(SpellId::ChainLightning, s, 4);
    auto* chain = dynamic_cast<ChainLightningDirector*>(d);
    ASSERT_NE(chain, nullptr);
    struct Seen {
        std::int32_t index;
        float launched, ended = -1;
        engine::Vector3 end;
    };
    std::vector<Seen> seen;
    std::vector<ProjectileModel*> live;
    for (int i = 0; i < 20; ++i) {
        battleStep();
        for (ProjectileModel* p : activeShots(d->projectilePooler.get())) {
            bool known = false;
            for (ProjectileModel* q : live) known |= q == p;
            if (known) continue;
            live.push_back(p);
            seen.push_back({p->projectileIndex(), now, -1, dynamic_cast<ChainLightningProjectile*>(p)->end()});
        }
        for (std::size_t k = 0; k < live.size(); ++k)
            if (live[k] && !live[k]->owner()->activeSelf()) {
                for (Seen& x : seen)
                    if (x.index == live[k]->projectileIndex() && x.ended < 0) x.ended = now;
                live[k] = nullptr;
            }
    }
    ASSERT_EQ(seen.size(), 4u);
    const float road = player->roadLength();
    const float distances[] = {0.2f, road - 0.3f, road - 0.8f, road - 1.3f};
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(seen[k].index, static_cast<std::int32_t>(k));
        expectNear(seen[k].end, player->splineComputer->evaluateAtDistance(distances[k]));
        if (k > 0) {
            EXPECT_GE(seen[k].launched - seen[k - 1].launched, 0.1f - 1e-4f);
        }
    }
    EXPECT_GE(seen[1].launched - seen[0].ended, 0.1f - 1e-4f);
    EXPECT_NEAR(seen[0].ended - seen[0].launched, 0.3f, 1e-4f);  // half of 0.5, in whole steps
    EXPECT_FALSE(chain->isSub());
    // Segment 0 reaches the enemy: stunned for the trained time.
    EXPECT_GE(hits(e), 1);
    EXPECT_TRUE(e->effects()->isEffectActivating(EffectType::Stun));
}

}  // namespace
}  // namespace Quorin::test

/*
 * Drives the dragon and poison cloud directors through battle steps of chosen lengths and compares
 * angles, scales, hit counts and effects with values worked out by hand. Trainings are applied
 * before the spell is learned, and the buffs are then read from the director or from the enemy
 * hit. Where one test needs two independent spells, it tears the bench down and sets it up again.
 */
#include "Game/SpellDirector/TurningFlyers.h"

#include <gtest/gtest.h>

#include "Engine/SkeletonAnimation.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class TurningFlyersTest : public SpellTestBench {};

TEST_F(TurningFlyersTest, DragonsFireAlongTheirTurningFacing) {
    struct Case {
        SpellId id;
        engine::Vector3 firstShot;  // at angle 0
        float angleAfter;           // after 2.5 s
        float scaleAtZero, scaleAfter;
    };
    // The two dragons start opposite each other and turn opposite ways, so both face right after
    // 2.5 s: up turned by -90 and down turned by 90 both give (1, 0, 0). A quarter turn in 2.5 s
    // averages 36 degrees a second.
    const Case cases[] = {
        {SpellId::BabyDragon, {0, 1, 0}, -90, -1, 1},
        {SpellId::ChaosDragon, {0, -1, 0}, 90, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(toString(c.id)));
        TearDown();
        SetUp();
        auto* d = dynamic_cast<DragonDirector*>(learn(spell(c.id, stat(1, 0, 0))));
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(d->facingScaleX(0), c.scaleAtZero);
        battleStep(2.5f);  // fires at angle 0, then turns
        EXPECT_NEAR(d->projectileDirectionAngle(), c.angleAfter, 1e-4f);
        EXPECT_FLOAT_EQ(d->dragonTransform->localScale().x, c.scaleAfter);
        battleStep(0.01f);  // a shot at 2.5 s of turning leaves toward the right
        const auto shots = activeShots(d->projectilePooler.get());
        ASSERT_EQ(shots.size(), 2u);
        // The first shot still has its launch direction, although the dragon has turned since.
        EXPECT_NEAR(shots[0]->direction().x, c.firstShot.x, 1e-5f);
        EXPECT_NEAR(shots[0]->direction().y, c.firstShot.y, 1e-5f);
        EXPECT_NEAR(shots[1]->direction().x, 1, 1e-5f);
        EXPECT_NEAR(shots[1]->direction().y, 0, 1e-5f);
        // The shot's nose points along its flight.
        EXPECT_NEAR((shots[1]->owner()->rotation() * engine::Vector3{0, 1, 0}).x, 1, 1e-5f);
    }
}

TEST_F(TurningFlyersTest, EachDragonCountsItsOwnTrainingAsACountBuff) {
    train(124, SpellId::BabyDragon, 0, 1);   // baby dragon count buff 1
    train(160, SpellId::ChaosDragon, 0, 0, 2);  // chaos dragon count buff 2
    // The buff is a fraction on top of the base count: 2 × (1 + 1) = 4 here and 2 × (1 + 2) = 6
    // below. Both trainings are active in both checks, so a buff leaking to the other dragon would
    // change the numbers.
    EXPECT_EQ(learn(spell(SpellId::BabyDragon, stat(2)))->statProjectileCount().valueInt(), 4);
    EXPECT_EQ(learn(spell(SpellId::ChaosDragon, stat(2)))->statProjectileCount().valueInt(), 6);
}

TEST_F(TurningFlyersTest, OnlyASetUpAtLevelSixWearsTheAwakenedSkin) {
    auto* awakened = dynamic_cast<DragonDirector*>(learn(spell(SpellId::BabyDragon, stat(1)), 6));
    ASSERT_NE(awakened, nullptr);
    EXPECT_EQ(awakened->dragonSkeletal->shownSkin(), DragonDirector::kAwakenedSkin);
    TearDown();
    SetUp();
    auto* raised = dynamic_cast<DragonDirector*>(learn(spell(SpellId::BabyDragon, stat(1)), 5));
    raised->upgradeLevel();
    EXPECT_TRUE(raised->isAwakened());
    // Reaching level 6 by upgrade awakens the dragon but leaves its skin as it was set up at level
    // 5.
    EXPECT_EQ(raised->dragonSkeletal->skinName(), engine::SkeletonAnimation::kDefaultSkin);
}

TEST_F(TurningFlyersTest, APoisonCloudGrowsAlongItsCurveForTwoSecondsThenStays) {
    SpellStat s = stat(1);
    s.projectileSpeed = 0;
    SpellDirector* d = learn(spell(SpellId::PoisonCloud, s, 10));
    auto* cloud = dynamic_cast<PoisonCloudDirector*>(d);
    ASSERT_NE(cloud, nullptr);
    // Growth over two seconds is mapped to the curve's range from 0 to 1, so each 0.25 s step
    // advances it by 0.125 and the scale by 0.125 × 3 = 0.375.
    cloud->scaleUpCurve = engine::KeyframeCurve::linear(0, 0, 1, 3);
    battleStep(0.25f);
    auto* p = dynamic_cast<PoisonCloudProjectile*>(activeShots(d->projectilePooler.get()).front());
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->owner()->localScale().x, 0);
    for (float expected : {0.375f, 0.75f, 1.125f, 1.5f, 1.875f, 2.25f, 2.625f, 3.0f, 3.0f, 3.0f}) {
        battleStep(0.25f);
        EXPECT_NEAR(p->owner()->localScale().x, expected, 1e-4f) << now;
    }
    // The clock stops at 2 even though ten steps, 2.5 s in all, have passed since launch.
    EXPECT_FLOAT_EQ(p->growTime(), 2);
}

TEST_F(TurningFlyersTest, APoisonCloudHitsInPulsesAndSlows) {
    Enemy* e = enemyAt({0, -0.3f, 0});
    SpellStat s = stat(1);
    s.projectileSpeed = 0;
    // A certain critical hit, so that the training is the only thing that can make the
    // projectile's flag false.
    s.critRate = 1;
    s.penetration = -1;
    train(174, SpellId::PoisonCloud);       // never critical
    train(127, SpellId::PoisonCloud, 0, 1);  // slow buff 1
    train(155, SpellId::PoisonCloud, 0, 0.2f);  // pulse delay 0.2
    auto asset = spell(SpellId::PoisonCloud, s, 0.3f);
    for (auto& u : asset->listUpgradeAsset) {
        u.value2 = 0.2f;
        u.value3 = 1.5f;
    }
    SpellDirector* d = learn(asset);
    // A flat curve gives the cloud full size from the start, so growth cannot delay a hit.
    dynamic_cast<PoisonCloudDirector*>(d)->scaleUpCurve = engine::KeyframeCurve::linear(0, 1, 1, 1);
    battleStep(0.125f);
    auto* p = activeShots(d->projectilePooler.get()).front();
    EXPECT_FALSE(p->isCritHit());
    // A pulse at the first step past 0.5 s (value1 0.3 + 0.2) since the last, on for three steps:
    // one hit per pulse, at 0.75, 1.375, 2 and 2.625.
    for (int i = 0; i < 20; ++i) battleStep(0.125f);
    // Steps of 0.125 are exact in binary, and the first one past 0.5 s is 0.625. From the launch
    // at 0.125 the last pulse falls at 2.625, exactly on the twentieth step; one step fewer would
    // count three hits.
    EXPECT_EQ(hits(e), 4);
    // The slow value of 0.2 raised by the buff of 1: 0.2 × (1 + 1) = 0.4.
    EXPECT_FLOAT_EQ(e->effects()->getEffectValue(EffectType::Slow), 0.4f);
}

}  // namespace
}  // namespace Quorin::test

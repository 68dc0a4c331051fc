/*
 * Checks the rules shots and explosions share: penetration, critical rolls, trigger windows,
 * lifetime and the heading used without a target. Tests learn a spell on the bench, step the
 * battle and compare damage taken, random draws and the live objects in the poolers. A battle step
 * is 0.1 s by default and shots fly at speed 2, so a shot covers 0.2 units a step and the expected
 * counts follow from that. The last test drives a trigger pulse by hand, without any spell.
 */
#include "Game/SpellDirector/ProjectileModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Collider2D.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class ProjectileModelTest : public SpellTestBench {
protected:
    // Listed enemies whose centres stand on the x axis at x = 1, 2, 3, …: the first is the target,
    // so a flyer from the origin passes through them all.
    std::vector<Enemy*> row(int n, float spacing = 1) {
        std::vector<Enemy*> out;
        // The position is lowered by 0.3 because the centre sits that much above it; index 0 gives
        // a centre at (1, 0).
        for (int i = 0; i < n; ++i) out.push_back(enemyAt({spacing * static_cast<float>(i + 1), -0.3f, 0}));
        return out;
    }
};

// Penetration n lets a shot hit n + 1 enemies and end on the last: 0 hits one, 2 hits three. With
// -1 it hits all four and flies on.
TEST_F(ProjectileModelTest, PenetrationDecidesWhichHitEndsTheShot) {
    struct Case {
        int penetration;
        std::vector<std::int64_t> hits;
        bool alive;
    };
    const Case cases[] = {{0, {1, 0, 0, 0}, false}, {2, {1, 1, 1, 0}, false}, {-1, {1, 1, 1, 1}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.penetration);
        TearDown();
        SetUp();
        std::vector<Enemy*> enemies = row(4);
        SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(1, 0, 100, c.penetration)));
        battleSteps(25);  // 2.5 s at speed 2: past x = 4
        for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(hits(enemies[i]), c.hits[i]) << i;
        EXPECT_EQ(activeShots(d->projectilePooler.get()).size(), c.alive ? 1u : 0u);
    }
}

// Both enemies share one spot, so their contacts arrive in the same physics step. The sum is
// checked because either of them may be the one hit.
TEST_F(ProjectileModelTest, TwoEnemiesEnteringInOneStepWithPenetrationZeroTakeOneHit) {
    Enemy* a = enemyAt({1, -0.3f, 0});
    Enemy* b = enemyAt({1, -0.3f, 0});
    learn(spell(SpellId::MagicArrow, stat(1, 0, 100, 0)));
    battleSteps(15);
    EXPECT_EQ(hits(a) + hits(b), 1);
}

TEST_F(ProjectileModelTest, OneCritRollPerShotSharedByItsHitsAndOneMorePerExplosion) {
    SpellStat s = stat(1, 0, 100, -1);
    s.critRate = 0.5f;
    s.critDamage = 1;  // a critical hit takes 2
    // Four seeds vary the roll; whichever way it falls, every enemy in the row must show the same
    // result.
    for (int attempt = 0; attempt < 4; ++attempt) {
        SCOPED_TRACE(attempt);
        TearDown();
        SetUp();
        BattleRandom::begin(static_cast<std::uint64_t>(attempt));
        std::vector<Enemy*> enemies = row(4);
        SpellDirector* d = learn(spell(SpellId::MagicArrow, s));
        // Read after learning, so only draws made during the flight are counted.
        const auto draws = BattleRandom::gameplay().drawCount();
        battleSteps(25);
        EXPECT_EQ(BattleRandom::gameplay().drawCount(), draws + 1);
        const bool crit = activeShots(d->projectilePooler.get()).front()->isCritHit();
        // The count grows with damage, so a critical hit adds 2 to it where a plain one adds 1.
        for (Enemy* e : enemies) EXPECT_EQ(hits(e), crit ? 2 : 1);
    }
}

TEST_F(ProjectileModelTest, ExplodingOnHitSpendsPenetrationAndDealsOnlyTheExplosionsHit) {
    Enemy* first = enemyAt({1, -0.3f, 0});
    Enemy* near = enemyAt({1.3f, -0.3f, 0});
    Enemy* far = enemyAt({4, -0.3f, 0});
    SpellTemplateAsset tmpl;
    tmpl.explodeOnProjectileHit = true;
    tmpl.hasExplosion = true;
    // The blast centres on x = 1, so the enemy at 1.3 is within reach and the one at 4 is not.
    tmpl.explosion.radius = 0.5f;
    SpellDirector* d = learn(spell(SpellId::Fireball, stat(1, 0, 100, 0)), 1, tmpl);
    const auto draws = BattleRandom::gameplay().drawCount();
    battleSteps(30);
    EXPECT_EQ(BattleRandom::gameplay().drawCount(), draws + 2);  // the shot's roll, then the explosion's own
    // The shot ended at its first contact; the blast at the first enemy hit both near ones once.
    EXPECT_EQ(activeShots(d->projectilePooler.get()).size(), 0u);
    // A value of 2 would mean the shot's own contact had dealt damage on top of the explosion.
    EXPECT_EQ(hits(first), 1);
    EXPECT_EQ(hits(near), 1);
    EXPECT_EQ(hits(far), 0);
    const auto blasts = activeShots(d->explosionPooler.get());
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0]->owner()->position().x, 1, 1e-5f);
}

TEST_F(ProjectileModelTest, AnExplosionsTriggerIsOnForThreeStepsFromTheFirstStepPastItsDelay) {
    struct Case {
        float delay;
        std::vector<bool> on;  // after each step
    };
    // With steps of 0.1 s, a delay of 0.25 is still unpassed at 0.1 and 0.2; the trigger comes on
    // at 0.3, stays on at 0.4 and 0.5 and is off at 0.6.
    const Case cases[] = {{0, {true, true, true, false, false, false}},
                          {0.25f, {false, false, true, true, true, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        TearDown();
        SetUp();
        SpellTemplateAsset tmpl;
        tmpl.hasExplosion = true;
        tmpl.explosion.delayToEnableCollider = c.delay;
        // A projectile count of 0 keeps the spell from firing, so the explosion taken from the
        // pooler by hand is the only one.
        SpellDirector* d = learn(spell(SpellId::Missile, stat(0, 0, 100)), 1, tmpl);
        auto* blast = dynamic_cast<SpellExplosion*>(d->getExplosionFromPooler({}));
        ASSERT_NE(blast, nullptr);
        blast->setData(d, 0);
        EXPECT_FALSE(blast->colliderTrigger->activeSelf());
        for (std::size_t i = 0; i < c.on.size(); ++i) {
            battleStep();
            EXPECT_EQ(blast->colliderTrigger->activeSelf(), c.on[i]) << i;
        }
    }
}

TEST_F(ProjectileModelTest, ALifetimeOfZeroEndsTheObjectAtTheNextStep) {
    SpellStat s = stat(1, 0, 100);
    s.duration = 0;
    SpellTemplateAsset tmpl;
    tmpl.hasExplosion = true;
    SpellDirector* d = learn(spell(SpellId::Missile, s), 1, tmpl);
    battleStep();
    ASSERT_EQ(activeShots(d->projectilePooler.get()).size(), 1u);
    // Started by hand next to the live missile, so one step shows that both kinds of object end at
    // a lifetime of 0.
    ProjectileModel* blast = d->getExplosionFromPooler({});
    blast->setData(d, 0);
    battleStep();
    EXPECT_EQ(activeShots(d->projectilePooler.get()).size(), 0u);
    EXPECT_FALSE(blast->isLive());
    // The missile exploded on its way out; that explosion, of no duration either, ends next.
    EXPECT_EQ(d->tickingCount(), 1u);
    battleStep();
    EXPECT_EQ(d->tickingCount(), 0u);
    EXPECT_EQ(activeShots(d->explosionPooler.get()).size(), 0u);
}

TEST_F(ProjectileModelTest, AFlyerWithNoEnemyListedHeadsForTheRoadsStart) {
    SpellDirector* d = learn(spell(SpellId::Pistol, stat(1)));
    battleStep();
    const auto shots = activeShots(d->projectilePooler.get());
    ASSERT_EQ(shots.size(), 1u);
    // Shots leave from the origin, so the heading is simply the spawning point scaled to length 1.
    const engine::Vector3 expected = player->spawningPoint().normalized();
    EXPECT_NEAR(shots[0]->direction().x, expected.x, 1e-5f);
    EXPECT_NEAR(shots[0]->direction().y, expected.y, 1e-5f);
    // The launching step does not move the shot; this second one gives it its first 0.2 units.
    battleStep();
    EXPECT_NEAR(shots[0]->owner()->position().x, expected.x * 0.2f, 1e-5f);  // speed 2 × 0.1 s
}

// Counts the enters its trigger reports.
class EnterCounter : public engine::Component {
public:
    int enters = 0;

protected:
    void onTriggerEnter2D(engine::Collider2D&) override { ++enters; }
};

TEST_F(ProjectileModelTest, ATriggerPulseHitsAnEnemyInsideOncePerPulse) {
    enemyAt({0, 0, 0});
    engine::SceneObject* zone = engine::SceneObject::create("Zone").get();
    auto* counter = zone->addComponent<EnterCounter>();
    engine::Handle<engine::SceneObject> trigger = engine::SceneObject::create("Trigger", zone);
    auto* collider = trigger->addComponent<engine::Collider2D>();
    collider->setCircle(1);
    // The collider reports to the parent zone, so the counter stays on an active object while the
    // trigger child is switched on and off.
    collider->setReportTo(zone);
    trigger->setActive(false);
    TriggerPulse pulse;
    std::vector<float> pulses;
    for (int i = 0; i < 20; ++i) {
        battleStep();
        const bool wasOn = trigger->activeSelf();
        // An interval of 0.45 s with steps of 0.1 s rounds up to 0.5 s between pulses: past 0.45
        // is 0.5, past 0.95 is 1.0.
        pulse.step(*trigger, 0.45f, now);
        if (!wasOn && trigger->activeSelf()) pulses.push_back(now);
    }
    // The fourth pulse switches on in the last round, after that round's battle step, so one more
    // physics step is needed for its enter to be reported.
    engine::Physics2D::step();
    // On for three steps, then off until strictly after the last pulse + 0.45.
    ASSERT_EQ(pulses.size(), 4u);
    EXPECT_NEAR(pulses[0], 0.5f, 1e-4f);
    EXPECT_NEAR(pulses[1], 1.0f, 1e-4f);
    EXPECT_NEAR(pulses[2], 1.5f, 1e-4f);
    EXPECT_NEAR(pulses[3], 2.0f, 1e-4f);
    EXPECT_EQ(counter->enters, 4);
}

}  // namespace
}  // namespace Quorin::test

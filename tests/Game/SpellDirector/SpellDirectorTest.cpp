/*
 * Checks how a spell director turns its stat record, the player's buffs and the battle clock into
 * attacks and shots. Stats are worked out when the player rebuilds them, not when they are read.
 * Once the clock passes the next attack time, a new attack takes one of three records, and that
 * record spaces its shots over later steps. Loops over cases rebuild the bench with TearDown() and
 * SetUp(), which replaces the player, so pointers from an earlier case must not be used again.
 */
#include "Game/SpellDirector/SpellDirector.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "Game/SpellDirector/ProjectileModel.h"
#include "tests/Game/SpellDirector/SpellTestBench.h"

namespace Quorin::test {
namespace {

class SpellDirectorTest : public SpellTestBench {
protected:
    // Battle times of the steps that fired, one entry per shot, over `steps` steps.
    std::vector<float> shotTimes(SpellDirector* d, int steps) {
        std::vector<float> times;
        // Starts from the current count, so earlier releases are left out. releaseCount() goes up
        // once per release: three shots in one step at interval 0 count once. Entries therefore
        // match shots one to one for a projectileCount of 1, as the caller uses.
        std::int64_t seen = d->releaseCount();
        for (int i = 0; i < steps; ++i) {
            battleStep();
            for (; seen < d->releaseCount(); ++seen) times.push_back(now);
        }
        return times;
    }
};

// A buff scales its stat by 1 + buff: cooldown 2 with -0.2 gives 2 × 0.8 = 1.6, interval 0.1 with
// 1 gives 0.2. Counts and crit rate add instead: 2 + 1 + 0.5 = 3.5 and 0.1 + 0.2 = 0.3.
TEST_F(SpellDirectorTest, StatsAreBasePlusCountTimesOnePlusBuff) {
    struct Case {
        const char* name;
        std::function<void(Player&, SpellGroup)> buff;
        // countBase is checked apart from count, because count buffs go into the base and leave
        // the stat's own buff at 0.
        float cooldown, count, countBase, range, critRate, interval;
    };
    const Case cases[] = {
        {"no buff", [](Player&, SpellGroup) {}, 2, 2, 2, 1, 0.1f, 0.1f},
        {"cooldown 20 % shorter", [](Player& p, SpellGroup) { p.equipmentBuff().spellStat().stat().cooldown = -0.2f; },
         1.6f, 2, 2, 1, 0.1f, 0.1f},
        {"cooldown buff -1 gives 0", [](Player& p, SpellGroup) { p.waveBonusBuff().spellStat().stat().cooldown = -1; },
         0, 2, 2, 1, 0.1f, 0.1f},
        {"counts add to the base",
         [](Player& p, SpellGroup g) {
             p.equipmentBuff().spellStat().stat().projectileCount = 1;
             p.spellTrainingBuff().groupStat().pullStatBuff(g).projectileCount = 0.5f;
         },
         2, 3.5f, 3.5f, 1, 0.1f, 0.1f},
        {"own group's training counts", [](Player& p, SpellGroup g) { p.spellTrainingBuff().groupStat().pullStatBuff(g).range = 0.5f; },
         2, 2, 2, 1.5f, 0.1f, 0.1f},
        {"another group's adds nothing",
         [](Player& p, SpellGroup) { p.spellTrainingBuff().groupStat().pullStatBuff(SpellGroup::Laser).range = 0.5f; }, 2, 2,
         2, 1, 0.1f, 0.1f},
        {"crit rate sums", [](Player& p, SpellGroup) { p.equipmentBuff().spellStat().stat().critRate = 0.2f; }, 2, 2, 2,
         1, 0.3f, 0.1f},
        {"interval buff", [](Player& p, SpellGroup) { p.waveBonusBuff().spellStat().stat().projectileInterval = 1; }, 2,
         2, 2, 1, 0.1f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SpellStat s = stat(2, 0.1f, 2);
        s.critRate = 0.1f;
        SpellDirector* d = learn(spell(SpellId::MagicArrow, s));
        c.buff(*player, SpellGroup::MagicArrow);
        // The director already holds the stats built by learn(), so a buff set afterwards shows
        // only after this call.
        player->updateAllSpellStats();
        EXPECT_FLOAT_EQ(d->statCooldown().value(), c.cooldown);
        EXPECT_FLOAT_EQ(d->statProjectileCount().value(), c.count);
        EXPECT_FLOAT_EQ(d->statProjectileCount().baseValue(), c.countBase);
        EXPECT_FLOAT_EQ(d->statProjectileCount().buff(), 0);
        EXPECT_FLOAT_EQ(d->statRange().value(), c.range);
        EXPECT_FLOAT_EQ(d->critRate(), c.critRate);
        EXPECT_FLOAT_EQ(d->projectileInterval().value(), c.interval);
        EXPECT_FLOAT_EQ(d->damage(), 1);
    }
}

TEST_F(SpellDirectorTest, StatsChangeOnlyWhenRebuilt) {
    SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(1, 0, 2)));
    player->equipmentBuff().spellStat().stat().cooldown = -0.5f;
    EXPECT_FLOAT_EQ(d->statCooldown().value(), 2);  // not per shot or per step
    battleSteps(3);
    EXPECT_FLOAT_EQ(d->statCooldown().value(), 2);
    // Rebuilding applies the waiting buff: 2 × (1 - 0.5) = 1.
    player->updateAllSpellStats();
    EXPECT_FLOAT_EQ(d->statCooldown().value(), 1);
}

TEST_F(SpellDirectorTest, AttacksOnTheFirstStepThenStrictlyAfterTheCooldown) {
    SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(1, 0, 0.3f)));
    // lowest() is the most negative finite float, so the clock is already past it and the first
    // step fires.
    EXPECT_EQ(d->nextAttackTime(), std::numeric_limits<float>::lowest());
    EXPECT_FLOAT_EQ(d->cooldownLeftFraction(now), 0);  // the lowest float reads as ready
    const std::vector<float> times = shotTimes(d, 10);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_FLOAT_EQ(times[0], 0.1f);
    // Due at 0.4: fires at the first step strictly later.
    EXPECT_GT(times[1], 0.4f - 1e-4f);
    // Summed 0.1f steps carry rounding, so a shot due on a step's time may leave then or one step
    // later. The tolerance of 0.11 admits both gaps, 0.3 and 0.4.
    EXPECT_NEAR(times[1] - times[0], 0.3f, 0.11f);
    EXPECT_GE(d->cooldownLeftFraction(now), 0);
    EXPECT_LE(d->cooldownLeftFraction(now), 1);

    // Disabled and enabled again: the next attack time stays.
    const float next = d->nextAttackTime();
    // Toggling the director must not grant an early attack, so the stored time has to survive it.
    d->setEnabled(false);
    d->setEnabled(true);
    EXPECT_EQ(d->nextAttackTime(), next);
}

TEST_F(SpellDirectorTest, ACooldownOfZeroOrLessFiresAtMostOncePerStep) {
    for (float cooldown : {0.0f, -1.0f}) {
        SCOPED_TRACE(cooldown);
        TearDown();
        SetUp();
        SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(1, 0, cooldown)));
        battleSteps(3);
        EXPECT_EQ(d->releaseCount(), 3);
        // Steps in which the clock does not move (a frozen game) start nothing.
        for (int i = 0; i < 5; ++i) battleStep(0);
        EXPECT_EQ(d->releaseCount(), 3);
    }
}

TEST_F(SpellDirectorTest, ShotPacing) {
    struct Case {
        const char* name;
        float count;
        float interval;
        std::vector<float> times;  // battle times of the shots
        std::int64_t sounds;
    };
    // The interval runs from the shot actually fired: at 0.15, a shot at 0.1 makes the next due at
    // 0.25, which leaves at 0.3; the one after is due at 0.45 and leaves at 0.5. Fractional counts
    // are cut, not rounded.
    const Case cases[] = {
        {"interval 0: every shot in the starting step, one sound", 3, 0, {0.1f, 0.1f, 0.1f}, 1},
        {"interval 0.15: one shot per step strictly after the last + 0.15", 3, 0.15f, {0.1f, 0.3f, 0.5f}, 3},
        {"count 2.9 fires 2", 2.9f, 0, {0.1f, 0.1f}, 1},
        {"count 2.9 stepped fires 2", 2.9f, 0.05f, {0.1f, 0.2f}, 2},
        {"count below 1: no shot, still the sound", 0.5f, 0, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A cooldown of 100 keeps the eight steps to one attack. With no enemies about and a life
        // of 5 s the shots stay out, so growth of the active count equals shots fired.
        SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(c.count, c.interval, 100)));
        const auto before = activeShots(d->projectilePooler.get()).size();
        std::vector<float> times;
        std::int64_t sounds = 0;
        for (int i = 0; i < 8; ++i) {
            const std::size_t shotsBefore = activeShots(d->projectilePooler.get()).size();
            battleStep();
            for (std::size_t k = shotsBefore; k < activeShots(d->projectilePooler.get()).size(); ++k)
                times.push_back(now);
            // Releases stand for sounds here, which is why the shots are counted from the pool: a
            // count of 0.5 gives one release and no shot.
            sounds = d->releaseCount();
        }
        ASSERT_EQ(times.size(), c.times.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 1e-4f) << i;
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(before, 0u);
        // Shot indices in order.
        const auto shots = activeShots(d->projectilePooler.get());
        for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(shots[i]->projectileIndex(), static_cast<int>(i)) << shots.size() << " " << i;
    }
}

TEST_F(SpellDirectorTest, AttacksOverlapOnThreeReusedRecordsAndEndAfterTheirLastShot) {
    // Cooldown 0.05, five shots 0.15 apart: attacks run side by side.
    SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(5, 0.15f, 0.05f)));
    battleStep();  // attack 1 on record 0
    EXPECT_TRUE(d->attackInfos()[0].running);
    battleStep();  // attack 2 on record 1
    battleStep();  // attack 3 on record 2
    EXPECT_TRUE(d->attackInfos()[1].running);
    EXPECT_TRUE(d->attackInfos()[2].running);
    // Attack 1 fired at 0.1 and, due at 0.25, again at 0.3.
    EXPECT_EQ(d->attackInfos()[0].firedCount, 2);
    battleStep();  // attack 4 reuses record 0 and resets it
    // The records go round in turn, so attack 4 takes record 0 when attack 1 has fired two of its
    // five shots, and the rest of attack 1 is dropped. The count of 1 is attack 4's own first
    // shot.
    EXPECT_EQ(d->attackInfos()[0].firedCount, 1);
    EXPECT_NEAR(d->attackInfos()[0].lastFireTime, now, 1e-5f);

    // A record whose attack fired all its shots stops: raising the count later tops nothing up.
    TearDown();
    // d belongs to the bench just torn down; the second half works on e alone.
    SetUp();
    SpellStat s = stat(2, 0.05f, 100);
    auto asset = spell(SpellId::MagicArrow, s);
    SpellDirector* e = learn(asset);
    battleSteps(3);
    EXPECT_EQ(e->releaseCount(), 2);
    EXPECT_FALSE(e->attackInfos()[0].running);
    player->equipmentBuff().spellStat().stat().projectileCount = 3;
    player->updateAllSpellStats();
    battleSteps(3);
    EXPECT_EQ(e->releaseCount(), 2);
}

TEST_F(SpellDirectorTest, ACountRaisedDuringAnAttackDoesNotTopItUp) {
    SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(2, 0.15f, 100)));
    battleStep();
    EXPECT_EQ(d->releaseCount(), 1);
    player->equipmentBuff().spellStat().stat().projectileCount = 3;
    player->updateAllSpellStats();
    battleSteps(10);
    // The attack keeps the count of 2 it started with, although the stat now reads 5. The next
    // attack is 100 s away, so it cannot blur the result.
    EXPECT_EQ(d->releaseCount(), 2);
}

TEST_F(SpellDirectorTest, LevelSixFiresFromTheAwakenedPoolWithoutGrowingIt) {
    SpellTemplateAsset tmpl;
    tmpl.poolSize = 4;
    SpellDirector* d = learn(spell(SpellId::MagicArrow, stat(2, 0, 0.3f)), 5, tmpl);
    EXPECT_FALSE(d->isAwakened());
    battleStep();
    EXPECT_EQ(activeShots(d->projectilePooler.get()).size(), 2u);
    EXPECT_EQ(activeShots(d->projectileAwakenedPooler.get()).size(), 0u);
    d->upgradeLevel();
    EXPECT_TRUE(d->isAwakened());
    EXPECT_EQ(d->spellLevel(), 6);
    // Shots live 5 s and leave every 0.3 s: the pools reuse what went inactive.
    battleSteps(200);
    EXPECT_GT(activeShots(d->projectileAwakenedPooler.get()).size(), 0u);
    EXPECT_EQ(activeShots(d->projectilePooler.get()).size(), 0u);
    // 200 steps are 20 s, four shot lifetimes, so the size taken here already covers the steady
    // load. Growth after this point would mean that inactive shots are not reused.
    const std::size_t made = d->projectileAwakenedPooler->pool.size();
    battleSteps(200);
    EXPECT_EQ(d->projectileAwakenedPooler->pool.size(), made);
    // The plain pool put out just the two shots of level 5 and keeps its configured size.
    EXPECT_EQ(d->projectilePooler->pool.size(), 4u);
}

TEST_F(SpellDirectorTest, ALevelPastTheLastRecordIsReportedAndKeepsTheLastRecord) {
    auto asset = spell(SpellId::MagicArrow, stat(1));
    // The other records deal 1, so the damage tells which record is in use.
    asset->listUpgradeAsset.back().spellStat.damage = 6;
    SpellDirector* d = learn(asset, 6);
    std::vector<std::string> errors;
    // The bench turns logging off, so it is switched on for this one call.
    engine::Log::setEnabled(true);
    engine::Log::setSink([&](engine::Log::Level level, std::string_view, std::string_view message) {
        // The message is only a view, so it is copied into a string to outlast the callback.
        if (level == engine::Log::Level::Error) errors.emplace_back(message);
    });
    d->upgradeLevel();
    // The sink refers to the local errors and must be gone before this test returns.
    engine::Log::setSink({});
    engine::Log::setEnabled(false);
    EXPECT_EQ(d->spellLevel(), 7);
    EXPECT_EQ(d->currentUpgradeAsset(), &asset->listUpgradeAsset.back());
    EXPECT_FLOAT_EQ(d->damage(), 6);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no level 7"), std::string::npos);
}

}  // namespace
}  // namespace Quorin::test

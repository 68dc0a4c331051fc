/*
 * Drives the timed reward counters with a hand-set clock and temporary preferences, and compares
 * the count left and the seconds to the next refill. Two kinds of counter are covered: fixed-hour
 * ones, which refill when a new day or week begins, and interval ones, which gain a step after
 * each stretch of time up to a limit. A counter is stored as a stamp and a remaining count;
 * counting rewrites them, and a snapshot works out the present state from them and the clock. The
 * rule table is static, so lateInit has to run again whenever quest content changes.
 */
#include "Helper/TimedRewardManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/DateUtility.h"
#include "tests/Engine/LogCapture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::PrefStore;
using Id = TimedRewardId;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;

class TimedRewardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::set({2024, 3, 15, 10, 0, 0});  // a Friday
        TimedRewardManager::lateInit();     // built-in rules only
        // lateInit stamps the start of the idle reward, so the wipe has to come after it: each
        // test then begins without a single stamp. Saving makes that hold after a reopen too.
        PrefStore::deleteAll();
        PrefStore::save();
    }
    void TearDown() override {
        // A quest registry made inside a test is gone by now, so this rebuild drops its rules and
        // the next test finds the built-in ones. The temporary store is still there, as the
        // fixture's members are destroyed after TearDown.
        TimedRewardManager::lateInit();
        Clock::useSystemTime();
    }

    // With timing on, the countdown is given even while something can be taken, e.g. {4, 20 min}.
    // With it off, the seconds are 0 as long as the count is above 0.
    static RewardSnapshot snap(Id id, bool timing = true) { return TimedRewardManager::getRewardSnapshot(id, timing); }
    // Writes both stored values of a counter directly, past the manager, so a test can place the
    // start of a timer anywhere, even after the present time.
    static void stamp(Id id, const DateTime& at, int remaining) {
        DateUtility::saveDateTime(TimedRewardManager::stampKey(id), at);
        PrefStore::setInt(TimedRewardManager::remainingKey(id), remaining);
        PrefStore::save();
    }

    test::TempPrefStore prefs;
};

TEST_F(TimedRewardManagerTest, BuiltInTableHoldsTheRulesInOrder) {
    const auto rules = TimedRewardManager::builtInRules();
    ASSERT_EQ(rules.size(), 33u);
    EXPECT_EQ(rules.front().rewardId, Id::DailyLogin);
    EXPECT_EQ(rules.back().rewardId, Id::QuickCumulativeReward);
    const TimedRewardInfo* stamina = TimedRewardManager::getRewardInfo(Id::Stamina);
    ASSERT_NE(stamina, nullptr);
    EXPECT_EQ(stamina->timedStyle, TimedStyle::Interval);
    EXPECT_EQ(stamina->timedHourEachStep, 0.5f);
    EXPECT_EQ(stamina->stepLimit, 6);
    EXPECT_EQ(TimedRewardManager::getRewardInfo(Id::TimeDungeonTicket)->timedCycle, TimedCycle::Weekly);
    EXPECT_EQ(TimedRewardManager::getRewardInfo(Id::QdLogin), nullptr);  // no quest content

    const std::vector<Id> ids{Id::GoldenKeyPack1, Id::CumulativeReward, Id::QdLogin, Id::MythicHero1};
    // GoldenKeyPack1 gives 5, CumulativeReward 64 and MythicHero1 1; QdLogin has no rule here and
    // adds nothing.
    EXPECT_EQ(TimedRewardManager::getStepLimitCount(ids), 5 + 64 + 1);
    EXPECT_EQ(TimedRewardManager::getDisplayTimedCycle(TimedCycle::Daily), "Daily");
    EXPECT_EQ(TimedRewardManager::getDisplayTimedCycle(TimedCycle::Weekly), "Weekly");
    // A value outside the enumerators yields an empty text.
    EXPECT_EQ(TimedRewardManager::getDisplayTimedCycle(static_cast<TimedCycle>(7)), "");
}

TEST_F(TimedRewardManagerTest, DailyCountersRefillAtMidnightAndSurviveARestart) {
    // Without a stamp a daily counter reads as full.
    EXPECT_EQ(snap(Id::DailyLogin, false), (RewardSnapshot{1, 0}));
    // From 10:00 to midnight there are 14 hours.
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::DailyLogin, 1), (RewardSnapshot{0, 14 * kHour}));
    EXPECT_EQ(snap(Id::DailyLogin, false), (RewardSnapshot{0, 14 * kHour}));

    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::GoldenKeyPack1, 1), (RewardSnapshot{4, 0}));
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::GoldenKeyPack1, 1).availableCount, 3);
    // Counting more than is left stops at 0.
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::ResultDouble, 5), (RewardSnapshot{0, 14 * kHour}));

    // No save is called here, so the counts below survive only because counting saves them itself.
    prefs.reopen();
    Clock::set({2024, 3, 15, 23, 59, 59});
    EXPECT_EQ(snap(Id::DailyLogin), (RewardSnapshot{0, 1}));
    EXPECT_EQ(snap(Id::GoldenKeyPack1).availableCount, 3);
    Clock::set({2024, 3, 16, 0, 0, 1});
    EXPECT_EQ(snap(Id::DailyLogin).availableCount, 1);
    EXPECT_EQ(snap(Id::GoldenKeyPack1).availableCount, 5);
    EXPECT_EQ(snap(Id::ResultDouble).availableCount, 3);
}

TEST_F(TimedRewardManagerTest, WeeklyCountersRefillOnMondayAlsoAcrossTheNewYear) {
    // Weeks run from Monday to Sunday. 2024-12-30 is a Monday, so its week lasts until Sunday
    // 2025-01-05, and a comparison by year or by week number within the year would split it.
    // 2020-12-31 is a Thursday whose week ends on 2021-01-03.
    const struct {
        DateTime counted, sameWeek, nextWeek;
    } cases[] = {
        {{2024, 3, 17, 22}, {2024, 3, 17, 23, 59, 59}, {2024, 3, 18, 0, 0, 1}},  // Sunday to Monday
        {{2024, 12, 30, 9}, {2025, 1, 5, 23}, {2025, 1, 6, 0, 0, 1}},          // a week over the New Year
        {{2025, 1, 2, 9}, {2025, 1, 5, 12}, {2025, 1, 13, 8}},                 // its January days
        {{2020, 12, 31, 9}, {2021, 1, 3, 12}, {2021, 1, 4, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // The dates of the cases do not run in order; a stamp left from January 2025 would lie in
        // the future for the case of December 2020 and keep it empty.
        PrefStore::deleteAll();
        Clock::set(c.counted);
        EXPECT_EQ(TimedRewardManager::countToNextReward(Id::MythicHero1, 1).availableCount, 0);
        Clock::set(c.sameWeek);
        EXPECT_EQ(snap(Id::MythicHero1).availableCount, 0) << DateUtility::toDateInt(c.counted);
        Clock::set(c.nextWeek);
        EXPECT_EQ(snap(Id::MythicHero1).availableCount, 1) << DateUtility::toDateInt(c.counted);
    }
    // Sunday 22:00 is two hours before the Monday refill.
    Clock::set({2024, 3, 17, 22});
    EXPECT_EQ(TimedRewardManager::clearRemainingReward(Id::HeartBundle), (RewardSnapshot{0, 2 * kHour}));
}

TEST_F(TimedRewardManagerTest, ADayStartingLaterBelongsToYesterdayUntilItsHour) {
    PersistenceAsset registry;
    auto quest = std::make_shared<QuestAsset>();
    // For a fixed-hour rule the number 5 is the hour at which its day starts, and 2 is the limit.
    quest->timedInfo = {Id::QdLogin, TimedStyle::FixedHour, 5, 2, TimedCycle::Daily};
    registry.listQuestAsset.push_back(quest);
    TimedRewardManager::lateInit();
    ASSERT_NE(TimedRewardManager::getRewardInfo(Id::QdLogin), nullptr);
    TimedRewardManager::lateInit();  // rebuilt, not doubled
    EXPECT_EQ(TimedRewardManager::getStepLimitCount(std::vector<Id>{Id::QdLogin}), 2);

    Clock::set({2024, 3, 15, 4, 0, 0});
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::QdLogin, 1), (RewardSnapshot{1, 0}));
    // 04:00 is before the start hour, so the count is booked on the day before, 14 March.
    EXPECT_EQ(PrefStore::getInt(TimedRewardManager::stampKey(Id::QdLogin)), 20240314);
    // At exactly 05:00:00 the old day still holds, so the remaining 1 is read; the refill to 2
    // shows one second later.
    Clock::set({2024, 3, 15, 5, 0, 0});
    EXPECT_EQ(snap(Id::QdLogin).availableCount, 1);
    // The countdown still runs to midnight, whatever the start hour.
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::QdLogin, 1), (RewardSnapshot{0, 19 * kHour}));
    Clock::set({2024, 3, 15, 5, 0, 1});
    EXPECT_EQ(snap(Id::QdLogin).availableCount, 2);
}

TEST_F(TimedRewardManagerTest, APeriodStampedInTheFutureReadsEmptyUntilItComes) {
    // A Wednesday, in the week that starts on Monday 18 March. The Friday five days earlier
    // belongs to the week before, so both the daily and the weekly stamp lie ahead of it.
    Clock::set({2024, 3, 20, 12});
    TimedRewardManager::countToNextReward(Id::NormalChestAd, 1);
    TimedRewardManager::countToNextReward(Id::MythicRelic1, 1);
    Clock::set({2024, 3, 15, 12});  // set back five days
    EXPECT_EQ(snap(Id::NormalChestAd).availableCount, 0);
    EXPECT_EQ(snap(Id::MythicRelic1).availableCount, 0);
    Clock::set({2024, 3, 20, 12});
    // The stored count was not touched by the reads in the past: 2 of 3 are left, as after the
    // counting.
    EXPECT_EQ(snap(Id::NormalChestAd).availableCount, 2);
    Clock::set({2024, 3, 21, 0, 0, 1});
    EXPECT_EQ(snap(Id::NormalChestAd).availableCount, 3);
    // 21 March is a new day but still the same week, so only the daily counter has refilled.
    EXPECT_EQ(snap(Id::MythicRelic1).availableCount, 0);
}

// The table of stores with the clock moved is in TimedStoresClockTest; these are the rules under it.
TEST_F(TimedRewardManagerTest, ADayBeforeTheLatestWriteIsClosedByEachCountersOwnDayStart) {
    Clock::set({2024, 3, 15, 4, 0, 0});
    // This is the latest write the following checks compare with. It falls on 15 March for a day
    // starting at midnight, but on 14 March for one starting at 05:00.
    TimedRewardManager::countToNextReward(Id::GoldPack1, 1);
    EXPECT_FALSE(TimedRewardManager::isPeriodClosed(TimedCycle::Daily));
    // 20:00 the evening before: a day starting at midnight is closed, one starting at 05:00 is
    // still the day of that write.
    Clock::set({2024, 3, 14, 20, 0, 0});
    EXPECT_TRUE(TimedRewardManager::isPeriodClosed(TimedCycle::Daily));
    EXPECT_FALSE(TimedRewardManager::isPeriodClosed(TimedCycle::Daily, 5));
    EXPECT_FALSE(TimedRewardManager::isPeriodClosed(TimedCycle::Weekly));
    // GoldPack2 was never counted and has no stamp, yet it reads 0, because the whole day is
    // closed and not just the counters stamped later.
    EXPECT_EQ(snap(Id::GoldPack2).availableCount, 0);
    // Counting or clearing in a closed day writes nothing, so the later stamp stays.
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::GoldPack1, 1).availableCount, 0);
    TimedRewardManager::clearRemainingReward(Id::GoldPack2);
    EXPECT_EQ(PrefStore::getInt(TimedRewardManager::stampKey(Id::GoldPack1)), 20240315);
    EXPECT_FALSE(PrefStore::hasKey(TimedRewardManager::stampKey(Id::GoldPack2)));
    Clock::set({2024, 3, 15, 4, 0, 1});
    // The attempts in the closed day cost nothing: GoldPack1 has the 2 left from its one count and
    // GoldPack2 its full 3.
    EXPECT_EQ(snap(Id::GoldPack1).availableCount, 2);
    EXPECT_EQ(snap(Id::GoldPack2).availableCount, 3);
}

TEST_F(TimedRewardManagerTest, IntervalCountersAccrueStepsUpToTheirLimit) {
    const DateTime now = Clock::now();
    // A step is 30 minutes. 2 h 10 min holds 4 whole steps with 10 minutes over, so 20 minutes are
    // left. Behind the stamp the division rounds down: -65 minutes is -3 steps, so 3 held become
    // 0, and 25 minutes into that step leave 5.
    const struct {
        std::int64_t stampedAgo;  // seconds
        int remaining;
        RewardSnapshot expected;
    } cases[] = {
        {2 * kHour + 10 * kMinute, 0, {4, 20 * kMinute}},
        {29 * kMinute, 0, {0, 1 * kMinute}},
        {31 * kMinute, 0, {1, 29 * kMinute}},
        {10 * kHour, 0, {6, 30 * kMinute}},  // capped; a full counter shows one step
        {45 * kMinute, 3, {4, 15 * kMinute}},
        // The clock went back past the stamp: every step begun back there comes off, and the next
        // step is never more than one step away.
        {-20 * kMinute, 3, {2, 20 * kMinute}},
        {-65 * kMinute, 3, {0, 5 * kMinute}},
        {-5 * kHour, 3, {0, 30 * kMinute}},
    };
    for (const auto& c : cases) {
        // The sign is turned because stampedAgo counts backwards; a negative value puts the stamp
        // after now.
        stamp(Id::Stamina, now.addSeconds(static_cast<double>(-c.stampedAgo)), c.remaining);
        EXPECT_EQ(snap(Id::Stamina), c.expected) << c.stampedAgo << " " << c.remaining;
    }
}

TEST_F(TimedRewardManagerTest, CountingAnIntervalCounterMovesItsTimer) {
    const DateTime now = Clock::now();
    stamp(Id::Stamina, now.addSeconds(-(2 * kHour + 10 * kMinute)), 0);
    // The four steps are used up, but the 10 minutes already run towards the fifth are kept: the
    // stamp moves to 10 minutes ago instead of to now.
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::Stamina, 4), (RewardSnapshot{0, 20 * kMinute}));
    EXPECT_EQ(DateUtility::getSavedDateTime(TimedRewardManager::stampKey(Id::Stamina), {}),
              now.addSeconds(-10 * kMinute));

    // A full counter restarts from now when counted: one of six leaves five.
    stamp(Id::Stamina, now.addSeconds(-10 * kHour), 0);
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::Stamina, 1), (RewardSnapshot{5, 30 * kMinute}));
    EXPECT_EQ(DateUtility::getSavedDateTime(TimedRewardManager::stampKey(Id::Stamina), {}), now);
    Clock::advance(30 * kMinute);
    EXPECT_EQ(snap(Id::Stamina).availableCount, 6);

    // ... and taking all of a full counter earns nothing for the time spent at the cap.
    Clock::set(now);
    stamp(Id::Stamina, now.addSeconds(-10 * kHour), 0);
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::Stamina, 6), (RewardSnapshot{0, 30 * kMinute}));
    EXPECT_EQ(snap(Id::Stamina, false).availableCount, 0);

    // Clearing restarts the timer with nothing pending.
    stamp(Id::Stamina, now.addSeconds(-2 * kHour), 2);
    // Two held and four accrued in two hours are all dropped, and the timer starts again from now,
    // so the first new step needs the full 30 minutes.
    EXPECT_EQ(TimedRewardManager::clearRemainingReward(Id::Stamina), (RewardSnapshot{0, 30 * kMinute}));
    Clock::advance(29 * kMinute + 59);
    EXPECT_EQ(snap(Id::Stamina, false).availableCount, 0);
    Clock::advance(1);
    EXPECT_EQ(snap(Id::Stamina, false).availableCount, 1);
}

TEST_F(TimedRewardManagerTest, TheIdleRewardStartsAtStartUpAndFillsIn16Hours) {
    // SetUp wiped the stamp written by its own lateInit, so the start has to be made again here.
    TimedRewardManager::lateInit();
    EXPECT_TRUE(PrefStore::hasKey(TimedRewardManager::stampKey(Id::CumulativeReward)));
    prefs.reopen();  // the start was saved
    EXPECT_EQ(snap(Id::CumulativeReward).availableCount, 0);
    // 64 steps of 15 minutes make 16 hours; one second short of that, the last step is still
    // missing.
    Clock::advance(16 * kHour - 1);
    EXPECT_EQ(snap(Id::CumulativeReward).availableCount, 63);
    Clock::advance(1);
    EXPECT_EQ(snap(Id::CumulativeReward).availableCount, 64);
    Clock::advance(30 * kHour);
    // Past the cap the time is not banked, and the countdown shows one whole step.
    EXPECT_EQ(snap(Id::CumulativeReward), (RewardSnapshot{64, 15 * kMinute}));
    // A second start-up leaves a running timer alone.
    TimedRewardManager::lateInit();
    EXPECT_EQ(snap(Id::CumulativeReward).availableCount, 64);
}

TEST_F(TimedRewardManagerTest, AnIntervalTimerStartsAtTheFirstTimingOnly) {
    EXPECT_EQ(snap(Id::Stamina, false), (RewardSnapshot{0, 30 * kMinute}));  // nothing held: timed, started
    Clock::advance(kHour);
    // One hour gives two steps. The countdown is 0 because something can be taken and timing is
    // off.
    EXPECT_EQ(snap(Id::Stamina, false), (RewardSnapshot{2, 0}));
}

TEST_F(TimedRewardManagerTest, AnUnreadableStartTimeIsReportedAndRestarted) {
    // The last text has the right shape but names a day that does not exist, so it must be refused
    // as well.
    for (const char* text : {"15.03.2024 09:00", "garbage", "02/30/2024 10:00:00"}) {
        engine::test::LogCapture log(false);
        // The previous round moved the clock on by an hour.
        Clock::set({2024, 3, 15, 10, 0, 0});
        PrefStore::setString(TimedRewardManager::stampKey(Id::Stamina), text);
        PrefStore::setInt(TimedRewardManager::remainingKey(Id::Stamina), 2);
        PrefStore::save();
        // Although 2 are stored, the count reads 0 while the start time cannot be read, and the
        // log names the counter.
        EXPECT_EQ(TimedRewardManager::getAvailableRewardCount(*TimedRewardManager::getRewardInfo(Id::Stamina)), 0);
        ASSERT_FALSE(log.lines.empty()) << text;
        EXPECT_NE(log.lines.front().find("Stamina"), std::string::npos);
        // The next timing starts a new timer, so steps come again.
        EXPECT_EQ(snap(Id::Stamina, false), (RewardSnapshot{0, 30 * kMinute}));
        Clock::advance(kHour);
        EXPECT_EQ(snap(Id::Stamina, false).availableCount, 4) << text;  // the old remainder is kept
    }
    // Counting such a counter restarts it from now too.
    engine::test::LogCapture log;
    PrefStore::setString(TimedRewardManager::stampKey(Id::Stamina), "x");
    // The stored remainder does not help here: the result is 0 with a full step to wait.
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::Stamina, 1), (RewardSnapshot{0, 30 * kMinute}));
    EXPECT_EQ(DateUtility::getSavedDateTime(TimedRewardManager::stampKey(Id::Stamina), {}), Clock::now());
    EXPECT_FALSE(log.lines.empty());
}

// Rules come from content too: a step length of 0, below 0, not a number or huge must not divide
// by zero, loop or overflow. No step ever comes; what is held stays countable.
TEST_F(TimedRewardManagerTest, AnIntervalRuleWithoutAUsableStepNeverAccrues) {
    for (float hours : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        PersistenceAsset registry;
        auto quest = std::make_shared<QuestAsset>();
        quest->timedInfo = {Id::QdLogin, TimedStyle::Interval, hours, 3, TimedCycle::Daily};
        registry.listQuestAsset.push_back(quest);
        // Takes in the rule of this round; the registry of the previous round is already
        // destroyed.
        TimedRewardManager::lateInit();
        PrefStore::deleteAll();
        EXPECT_EQ(snap(Id::QdLogin).availableCount, 0) << hours;
        // With 400 days behind the stamp, a step length wrongly taken as usable would fill the
        // counter to 3 instead of leaving the 2 held.
        stamp(Id::QdLogin, Clock::now().addDays(-400), 2);
        const RewardSnapshot held = snap(Id::QdLogin);
        EXPECT_EQ(held.availableCount, 2) << hours;
        EXPECT_GE(held.secondsToNext, 0) << hours;
        EXPECT_EQ(TimedRewardManager::countToNextReward(Id::QdLogin, 1).availableCount, 1) << hours;
        EXPECT_EQ(TimedRewardManager::clearRemainingReward(Id::QdLogin).availableCount, 0) << hours;
    }
}

TEST_F(TimedRewardManagerTest, LimitLabelShowsCycleMarkerCountAndLimit) {
    // The count is coloured by whether something is left: 2 of 3 is green, 0 of 1 is red.
    TimedRewardManager::countToNextReward(Id::QuickCumulativeReward, 1);
    EXPECT_EQ(TimedRewardManager::getStringRewardLimitTimedCycle(Id::QuickCumulativeReward),
              "Daily limit: <color=#7CE85A>2</color>/3");
    TimedRewardManager::countToNextReward(Id::MythicRelic1, 1);
    EXPECT_EQ(TimedRewardManager::getStringRewardLimitTimedCycle(Id::MythicRelic1),
              "Weekly limit: <color=#FF5A5A>0</color>/1");
}

TEST_F(TimedRewardManagerTest, AnIdWithoutARuleIsReportedAndChangesNothing) {
    engine::test::LogCapture log;
    // Each of the four calls logs one line and returns an empty result, and no stamp is created
    // for the unknown id.
    EXPECT_EQ(snap(Id::QwWinStage3), (RewardSnapshot{}));
    EXPECT_EQ(TimedRewardManager::countToNextReward(Id::QwWinStage3, 1), (RewardSnapshot{}));
    EXPECT_EQ(TimedRewardManager::clearRemainingReward(Id::None), (RewardSnapshot{}));
    EXPECT_EQ(TimedRewardManager::getStringRewardLimitTimedCycle(Id::None), "");
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_FALSE(PrefStore::hasKey(TimedRewardManager::stampKey(Id::QwWinStage3)));
}

}  // namespace
}  // namespace Quorin

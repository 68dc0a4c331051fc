/*
 * Checks the gold and magic runes paid for idle time and for a quick reward, both built on an
 * hourly rate that depends on the reached stage index. Most tests pass the index and the number of
 * quarter hours directly. The last one uses the forms without arguments, which take them from
 * StageProgress and the idle counter, and so it needs a store, a fixed clock and both start-up
 * calls first.
 */
#include "Helper/QuickRewardCalculator.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Helper/StageProgress.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

struct Amounts {
    int gold;
    int magicRunes;
};

void expectPair(const Pair<int, int>& actual, Amounts expected) {
    EXPECT_EQ(actual.value1, expected.gold);
    EXPECT_EQ(actual.value2, expected.magicRunes);
}

TEST(QuickRewardCalculatorTest, PerHourGrowsWithTheReachedStage) {
    const struct {
        int reachedIndex;
        // The figures fit a rise of 15 percent of the base per index: 310 * (1 + 41 * 0.15) =
        // 2216.5, truncated to 2216.
        Amounts perHour;
    } cases[] = {{0, {310, 540}}, {10, {775, 1350}}, {41, {2216, 3861}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reachedIndex);
        expectPair(QuickRewardCalculator::getRewardPerHour(c.reachedIndex), c.perHour);
    }
}

TEST(QuickRewardCalculatorTest, IdleRewardCountsQuarterHoursUpToSixteenHours) {
    const struct {
        int reachedIndex, steps;
        // Four steps make an hour, so 12 steps pay 3 * 310 = 930 gold. Steps are held between 0
        // and 64: 65 pays as 64 does and -3 pays nothing.
        Amounts reward;
    } cases[] = {
        {0, 12, {930, 1620}},   // three hours
        {0, 64, {4960, 8640}},  // the most the counter holds
        {0, 0, {0, 0}},
        {0, 65, {4960, 8640}},
        {0, -3, {0, 0}},
        {10, 1, {193, 337}},  // 775 / 4 and 1350 / 4, truncated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reachedIndex << " / " << c.steps);
        expectPair(QuickRewardCalculator::getCurrentReward(c.reachedIndex, c.steps), c.reward);
    }
}

TEST(QuickRewardCalculatorTest, QuickRewardIsFiveHoursWorth) {
    expectPair(QuickRewardCalculator::getOneTimeQuickReward(0), {1550, 2700});
    // The hourly rate is truncated before it is multiplied: 5 * 2216 = 11080, whereas 5 * 2216.5
    // would give 11082.
    expectPair(QuickRewardCalculator::getOneTimeQuickReward(41), {11080, 19305});
}

TEST(QuickRewardCalculatorTest, CorruptReachedIndexHoldsToTheIntRange) {
    // An index this large takes the product far past int, and the result must stop at the maximum
    // instead of wrapping to a negative reward.
    const Pair<int, int> huge = QuickRewardCalculator::getOneTimeQuickReward(2'000'000'000);
    EXPECT_EQ(huge.value1, 2147483647);
    EXPECT_EQ(huge.value2, 2147483647);
}

// The plain forms read the reached stage and the idle counter, whose timer start-up starts.
TEST(QuickRewardCalculatorTest, ReadsTheReachedStageAndTheIdleCounter) {
    test::TempPrefStore store;
    // The clock is set before lateInit() so that the idle timer starts at nine and the first read
    // is zero.
    engine::Clock::set(*engine::DateTime::make(2024, 3, 13, 9));
    StageProgress::init();
    TimedRewardManager::lateInit();
    expectPair(QuickRewardCalculator::getCurrentReward(), {0, 0});
    engine::Clock::advance(3 * 3600);
    expectPair(QuickRewardCalculator::getCurrentReward(), {930, 1620});
    // The idle reward collected so far is paid at the stage reached when it is read, not the stage
    // at which the time passed.
    StageProgress::setReached(10);
    expectPair(QuickRewardCalculator::getRewardPerHour(), {775, 1350});
    expectPair(QuickRewardCalculator::getOneTimeQuickReward(), {3875, 6750});
    engine::Clock::advance(24 * 3600);
    expectPair(QuickRewardCalculator::getCurrentReward(), {775 * 16, 1350 * 16});  // sixteen hours at most
    TimedRewardManager::clearRemainingReward(TimedRewardId::CumulativeReward);
    expectPair(QuickRewardCalculator::getCurrentReward(), {0, 0});  // taken
    // The stage and the clock are static state, so both are put back for the tests that follow.
    StageProgress::setReached(0);
    engine::Clock::useSystemTime();
}

}  // namespace
}  // namespace Quorin

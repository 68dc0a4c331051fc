#include "Helper/QuickRewardCalculator.h"

#include <gtest/gtest.h>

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
    expectPair(QuickRewardCalculator::getOneTimeQuickReward(41), {11080, 19305});
}

TEST(QuickRewardCalculatorTest, CorruptReachedIndexHoldsToTheIntRange) {
    const Pair<int, int> huge = QuickRewardCalculator::getOneTimeQuickReward(2'000'000'000);
    EXPECT_EQ(huge.value1, 2147483647);
    EXPECT_EQ(huge.value2, 2147483647);
}

}  // namespace
}  // namespace Quorin

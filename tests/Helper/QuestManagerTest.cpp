/*
 * Drives quests through QuestManager and reads them back as an available count, which falls from
 * the step limit to 1 when the reward can be claimed and to 0 once it has been. The counts are
 * TimedRewardManager's, so some tests set them there to reach a starting point, while milestones
 * are kept apart as bit masks under dated keys. The fixture fixes the clock at a Wednesday noon,
 * and tests reach a new day or week by advancing it. restart() reopens the store to show what was
 * really committed.
 */
#include "Helper/QuestManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/PrefStore.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Helper/QuestTestSupport.h"

namespace Quorin::test {
namespace {

using Id = TimedRewardId;

using QuestManagerTest = QuestTest;

TEST_F(QuestManagerTest, AQuestCountsToItsLimitIsClaimedOnceAndStartsOverNextPeriod) {
    const Id quest = Id::QdWinStage2;  // 3 steps
    // The limit is one more than the steps, which leaves a value for ready: 4 at the start, 4 - 3
    // = 1 after three steps, 0 after the claim.
    EXPECT_EQ(available(quest), 4);
    EXPECT_FALSE(QuestManager::isReadyClaim(QuestManager::getRewardSnapshot(quest)));
    EXPECT_EQ(QuestManager::setQuestRewardClaimed(quest), std::nullopt) << "not ready";
    EXPECT_EQ(available(quest), 4);

    for (int i = 0; i < 3; ++i) QuestManager::countStepForQuest(quest, 1);
    EXPECT_EQ(available(quest), 1);
    EXPECT_TRUE(QuestManager::isReadyClaim(QuestManager::getRewardSnapshot(quest)));
    // A further step must not take 1 down to 0, because 0 reads as claimed and the reward could no
    // longer be collected.
    QuestManager::countStepForQuest(quest, 1);
    EXPECT_EQ(available(quest), 1) << "a complete quest stays ready";

    const auto claimed = QuestManager::setQuestRewardClaimed(quest);
    ASSERT_TRUE(claimed.has_value());
    EXPECT_EQ(claimed->availableCount, 0);
    EXPECT_EQ(claimed->secondsToNext, 12 * 3600) << "noon: twelve hours to the next day";
    EXPECT_TRUE(QuestManager::isClaimed(QuestManager::getRewardSnapshot(quest)));
    QuestManager::countStepForQuest(quest, 2);
    EXPECT_EQ(QuestManager::setQuestRewardClaimed(quest), std::nullopt) << "claimed once";
    EXPECT_EQ(available(quest), 0);

    engine::Clock::advance(12 * 3600 + 1);  // a quest day that starts at hour 0 begins just after midnight
    EXPECT_EQ(available(quest), 4);
}

TEST_F(QuestManagerTest, StepsBeyondCompletionAreNotCounted) {
    const struct {
        // Counting stops at 1: from 3, five steps would give -2 but leave 1. Zero or negative
        // steps change nothing, and a claimed quest stays at 0 instead of rising back to 1.
        std::int32_t before, steps, after;
    } cases[] = {{3, 5, 1}, {4, 2, 2}, {4, 0, 4}, {4, -2, 4}, {2, 1, 1}, {1, 1, 1}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " - " << c.steps);
        TimedRewardManager::clearRemainingReward(Id::QdPlayStage2);
        engine::Clock::advance(24 * 3600);  // a fresh day: 4
        // This call can go below ready, which countStepForQuest does not: for before = 0 it takes
        // 4 - 0 = 4 and sets up the claimed case.
        TimedRewardManager::countToNextReward(Id::QdPlayStage2, 4 - c.before);
        ASSERT_EQ(available(Id::QdPlayStage2), c.before);
        QuestManager::countStepForQuest(Id::QdPlayStage2, c.steps);
        EXPECT_EQ(available(Id::QdPlayStage2), c.after);
    }
}

TEST_F(QuestManagerTest, CompletedStepsAreHeldToTheQuestsSteps) {
    // The login quest has one step and a limit of 2, so 10 is cut to 1 and the count is 2 - 1 = 1.
    QuestManager::setCompletedStepsForQuest(Id::QdLogin, 10);
    EXPECT_EQ(available(Id::QdLogin), 1);
    TimedRewardManager::clearRemainingReward(Id::QdBlackMarket1);
    engine::Clock::advance(24 * 3600);
    QuestManager::setCompletedStepsForQuest(Id::QdBlackMarket1, 2);
    // The steps are taken off the current count rather than stored as a total, so repeating the
    // call matters: 3 - 2 = 1 the first time, then 0, which reads as claimed.
    QuestManager::setCompletedStepsForQuest(Id::QdBlackMarket1, 2);
    EXPECT_EQ(available(Id::QdBlackMarket1), 0) << "goes past ready";
}

TEST_F(QuestManagerTest, EachHookCountsItsQuestsOnce) {
    using Q = std::set<Id>;
    const Q playDungeon = {Id::QdPlayDungeon1, Id::QdPlayDungeon2, Id::QwPlayDungeon5};
    const Q playStage = {Id::QdPlayStage1, Id::QdPlayStage2};
    const Q winStage = {Id::QdWinStage1, Id::QdWinStage2, Id::QwWinStage3, Id::QwWinStage7, Id::QwWinStage10};
    const Q special = {Id::QdOpenSpecialChest1, Id::QwOpenSpecialChest3, Id::QwOpenSpecialChest5};
    const Q normal = {Id::QdOpenNormalChest1, Id::QwOpenNormalChest5, Id::QwOpenNormalChest8, Id::QwOpenNormalChest12};
    const Q market = {Id::QdBlackMarket1, Id::QwBlackMarket5, Id::QwBlackMarket10, Id::QwBlackMarket15};
    // The ids test both ends of each range: 1 and 999 count as stages, 1000 and 9999 as dungeons,
    // while 0 and 10000 count nothing. Dungeon quests count on entering, so a dungeon win adds
    // nothing, and a premium chest counts for the normal chest quests.
    const struct {
        const char* name;
        std::function<void()> hook;
        Q counted;
    } cases[] = {
        {"enter stage 1", [] { QuestManager::onEnterGame(1); }, playStage},
        {"enter stage 999", [] { QuestManager::onEnterGame(999); }, playStage},
        {"enter dungeon 1000", [] { QuestManager::onEnterGame(1000); }, playDungeon},
        {"enter dungeon 9999", [] { QuestManager::onEnterGame(9999); }, playDungeon},
        {"enter tower 10000", [] { QuestManager::onEnterGame(10000); }, {}},
        {"enter nothing 0", [] { QuestManager::onEnterGame(0); }, {}},
        {"win stage 42", [] { QuestManager::onGameWin(42); }, winStage},
        {"win dungeon 1001", [] { QuestManager::onGameWin(1001); }, {}},
        {"win tower", [] { QuestManager::onGameWin(10001); }, {}},
        {"special chest", [] { QuestManager::onOpenChest(PackageType::SpecialChest); }, special},
        {"normal chest", [] { QuestManager::onOpenChest(PackageType::NormalChest); }, normal},
        {"premium chest", [] { QuestManager::onOpenChest(PackageType::PremiumChest); }, normal},
        {"black market", [] { QuestManager::onBlackMarketPurchase(); }, market},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Clock::advance(7 * 24 * 3600);  // a fresh week: every quest full
        // Taken after the clock moves, so the weekly refill is not mistaken for an effect of the
        // hook.
        const auto before = allAvailable();
        c.hook();
        const auto after = allAvailable();
        for (const auto& [id, n] : before) {
            SCOPED_TRACE(std::string(toString(id)));
            // Quests outside the expected set are compared too, so a hook that counts one too many
            // fails just like one that misses a quest.
            EXPECT_EQ(after.at(id), c.counted.contains(id) ? n - 1 : n);
        }
    }
}

// A won battle counts five quests; the file refuses the third and the app dies: none is counted.
TEST_F(QuestManagerTest, AHooksQuestsAreCountedInOneCommit) {
    const auto before = allAvailable();
    {
        test::RefusedKey refused(store.file(), TimedRewardManager::remainingKey(Id::QwWinStage3));
        QuestManager::onGameWin(42);
    }
    // Reopening makes the comparison read the file, where a partly written group of counts would
    // show.
    restart();
    EXPECT_EQ(allAvailable(), before);
}

TEST_F(QuestManagerTest, MilestonesAreKeptPerDayAndPerWeek) {
    EXPECT_FALSE(QuestManager::isClaimedMilestone(TimedCycle::Weekly, 2));
    QuestManager::setClaimedMilestone(TimedCycle::Weekly, 0);
    EXPECT_TRUE(QuestManager::isClaimedMilestone(TimedCycle::Weekly, 0));
    EXPECT_FALSE(QuestManager::isClaimedMilestone(TimedCycle::Weekly, 2));
    QuestManager::setClaimedMilestone(TimedCycle::Weekly, 2);
    // Setting the same milestone twice must leave its bit alone. Bits 0 and 2 give 1 + 4 = 5, the
    // weekly value checked below; adding instead of or-ing would give 9. Daily milestone 1 alone
    // gives 2.
    QuestManager::setClaimedMilestone(TimedCycle::Weekly, 2);
    EXPECT_TRUE(QuestManager::isClaimedMilestone(TimedCycle::Weekly, 2));
    EXPECT_FALSE(QuestManager::isClaimedMilestone(TimedCycle::Daily, 0)) << "the cycles are apart";
    QuestManager::setClaimedMilestone(TimedCycle::Daily, 1);

    restart();
    EXPECT_EQ(committed().at("QuestMilestoneWeekly202411"), "5");  // Wednesday 2024-03-13 is in week 11
    EXPECT_EQ(committed().at("QuestMilestoneDaily20240313"), "2");
    EXPECT_TRUE(QuestManager::isClaimedMilestone(TimedCycle::Daily, 1));

    engine::Clock::advance(12 * 3600);  // Thursday: a new day, the same week
    EXPECT_FALSE(QuestManager::isClaimedMilestone(TimedCycle::Daily, 1));
    EXPECT_TRUE(QuestManager::isClaimedMilestone(TimedCycle::Weekly, 2));
    // From Thursday 00:00 this lands exactly on Monday 00:00, so the first moment of the week
    // already uses a new key.
    engine::Clock::advance(4 * 24 * 3600);  // Monday
    EXPECT_FALSE(QuestManager::isClaimedMilestone(TimedCycle::Weekly, 2));
    EXPECT_TRUE(committed().contains("QuestMilestoneWeekly202411")) << "old keys stay";

    const auto entries = committed().size();
    // Indexes below 0 or from 31 up are ignored. No daily milestone has been set on this Monday,
    // so an accepted one would add an entry and change the size.
    for (int bad : {-1, 31, 40}) {
        QuestManager::setClaimedMilestone(TimedCycle::Daily, bad);
        EXPECT_FALSE(QuestManager::isClaimedMilestone(TimedCycle::Daily, bad));
    }
    EXPECT_EQ(committed().size(), entries);
}

TEST_F(QuestManagerTest, MilestoneTablesHoldTheirRewards) {
    const struct {
        TimedCycle cycle;
        std::vector<std::tuple<int, RewardType, int>> rows;
    } cases[] = {
        {TimedCycle::Daily,
         {{2, RewardType::Diamond, 100}, {5, RewardType::GoldDungeonTicket, 2}, {8, RewardType::SoulDungeonTicket, 2}}},
        {TimedCycle::Weekly,
         {{5, RewardType::Diamond, 200}, {10, RewardType::TimeDungeonTicket, 7}, {15, RewardType::GoldenKey, 1}}},
    };
    for (const auto& c : cases) {
        const auto milestones = QuestManager::milestones(c.cycle);
        // The size check has to stop the test, since the loop uses the same index on the expected
        // rows.
        ASSERT_EQ(milestones.size(), c.rows.size());
        for (std::size_t i = 0; i < milestones.size(); ++i) {
            EXPECT_EQ(milestones[i].requiredPoints, std::get<0>(c.rows[i]));
            EXPECT_EQ(milestones[i].reward.rewardType, std::get<1>(c.rows[i]));
            EXPECT_EQ(milestones[i].reward.amount, std::get<2>(c.rows[i]));
            EXPECT_EQ(milestones[i].reward.itemId, 0);
            EXPECT_FALSE(milestones[i].reward.randomAmount);
        }
    }
}

TEST_F(QuestManagerTest, ProgressSurvivesARestart) {
    QuestManager::countStepForQuest(Id::QwWinStage10, 4);
    QuestManager::countStepForQuest(Id::QdLogin, 1);
    // One step brings the login quest from 2 to 1, so this claim succeeds and stores 0. The clock
    // stands still over the restart, so the count is still in its period.
    QuestManager::setQuestRewardClaimed(Id::QdLogin);
    restart();
    EXPECT_EQ(available(Id::QwWinStage10), 11 - 4);
    EXPECT_TRUE(QuestManager::isClaimed(QuestManager::getRewardSnapshot(Id::QdLogin)));
}

}  // namespace
}  // namespace Quorin::test

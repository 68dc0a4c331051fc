/*
 * Turns game events into steps on the quest counters kept by TimedRewardManager, and keeps the
 * milestone claims itself in PrefStore. An event handler picks the quest ids and passes them
 * through countEach to countStepForQuest, which stops at a count of 1; setQuestRewardClaimed then
 * takes the last step to 0. Milestone claims run apart from those counters, as bits of a mask
 * whose key changes with the day or week.
 */
#include "Helper/QuestManager.h"

#include <algorithm>
#include <initializer_list>

#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/GameSession.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

namespace {

constexpr const char* kLogTopic = "quest";
// Bit 30 is the highest below the sign bit of the int32 mask, so a mask with every index claimed
// stays positive.
constexpr std::int32_t kMaxMilestoneIndex = 30;

const QuestMilestone kDaily[] = {
    {2, PackageItem(RewardType::Diamond, 100, 0)},
    {5, PackageItem(RewardType::GoldDungeonTicket, 2, 0)},
    {8, PackageItem(RewardType::SoulDungeonTicket, 2, 0)},
};
const QuestMilestone kWeekly[] = {
    {5, PackageItem(RewardType::Diamond, 200, 0)},
    {10, PackageItem(RewardType::TimeDungeonTicket, 7, 0)},
    {15, PackageItem(RewardType::GoldenKey, 1, 0)},
};

// A missing record is logged and reads as 0, the same as a claimed quest, so counting does nothing
// and a claim is refused.
std::int32_t availableCount(TimedRewardId id) {
    const TimedRewardInfo* info = TimedRewardManager::getRewardInfo(id);
    if (!info) {
        engine::Log::error(kLogTopic, "no quest record for " + std::string(toString(id)));
        return 0;
    }
    return TimedRewardManager::getAvailableRewardCount(*info);
}

// One game event counts all its quests in one commit.
void countEach(std::initializer_list<TimedRewardId> ids) {
    // Has to be a named local ahead of the loop, so that its scope spans every count.
    engine::PrefStore::Batch batch;
    for (TimedRewardId id : ids) QuestManager::countStepForQuest(id, 1);
}

// Guards the shifts below: a negative index would make them undefined.
bool validIndex(std::int32_t index) { return index >= 0 && index <= kMaxMilestoneIndex; }

}  // namespace

void QuestManager::countStepForQuest(TimedRewardId id, std::int32_t steps) {
    const std::int32_t n = availableCount(id);
    // With n = 4 and steps = 10, min(10, 3) counts 3 and leaves 1, ready to claim. The n > 1 test
    // leaves ready and claimed quests alone.
    if (n > 1 && steps > 0) TimedRewardManager::countToNextReward(id, std::min(steps, n - 1));
}

void QuestManager::setCompletedStepsForQuest(TimedRewardId id, std::int32_t steps) {
    const TimedRewardInfo* info = TimedRewardManager::getRewardInfo(id);
    if (!info) {
        engine::Log::error(kLogTopic, "no quest record for " + std::string(toString(id)));
        return;
    }
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs low <=
    // high. With a stepLimit of 5, steps = 9 is held to 4.
    TimedRewardManager::countToNextReward(id, std::clamp(steps, 0, std::max(info->stepLimit - 1, 0)));
}

RewardSnapshot QuestManager::getRewardSnapshot(TimedRewardId id) { return TimedRewardManager::getRewardSnapshot(id, false); }

std::optional<RewardSnapshot> QuestManager::setQuestRewardClaimed(TimedRewardId id) {
    // Exactly 1 is required, so a second claim finds 0 and pays nothing more.
    if (availableCount(id) != 1) {
        engine::Log::info(kLogTopic, "quest " + std::string(toString(id)) + " is not ready to claim");
        return std::nullopt;
    }
    return TimedRewardManager::countToNextReward(id, 1);
}

std::string QuestManager::milestoneKey(TimedCycle timedCycle) {
    const int period = timedCycle == TimedCycle::Weekly ? DateUtility::getNowWeekInt() : DateUtility::getNowDateInt();
    // The cycle's name keeps the daily and weekly masks apart even if their period numbers were
    // equal.
    return std::string(kMilestoneKeyPrefix) + std::string(toString(timedCycle)) + std::to_string(period);
}

bool QuestManager::isClaimedMilestone(TimedCycle timedCycle, std::int32_t index) {
    if (!validIndex(index)) return false;
    // A day or week the clock was set back into pays nothing: its quests may read as claimed.
    if (TimedRewardManager::isPeriodClosed(timedCycle)) return true;
    // An absent key reads as 0, which means nothing is claimed yet in this period.
    const std::int32_t mask = engine::PrefStore::getInt(milestoneKey(timedCycle), 0);
    return (mask & (std::int32_t{1} << index)) != 0;
}

void QuestManager::setClaimedMilestone(TimedCycle timedCycle, std::int32_t index) {
    if (!validIndex(index)) {
        engine::Log::error(kLogTopic, "no milestone " + std::to_string(index));
        return;
    }
    if (TimedRewardManager::isPeriodClosed(timedCycle)) return;
    const std::string key = milestoneKey(timedCycle);
    // The OR keeps the bits already set, and repeating an index changes nothing. With index 0
    // claimed the mask is 1; claiming index 2 makes it 1 | 4 = 5.
    engine::PrefStore::setInt(key, engine::PrefStore::getInt(key, 0) | (std::int32_t{1} << index));
    TimedRewardManager::noteWrite();
    engine::PrefStore::save();
}

std::span<const QuestMilestone> QuestManager::dailyMilestones() { return kDaily; }
std::span<const QuestMilestone> QuestManager::weeklyMilestones() { return kWeekly; }

std::span<const QuestMilestone> QuestManager::milestones(TimedCycle timedCycle) {
    switch (timedCycle) {
        case TimedCycle::Daily: return dailyMilestones();
        case TimedCycle::Weekly: return weeklyMilestones();
    }
    // A value outside the two cycles gives an empty span, so a loop over it does nothing.
    return {};
}

void QuestManager::onEnterGame(std::int32_t stageId) {
    switch (GameSession::getPlayMode(stageId)) {
        case PlayMode::Dungeon:
            // One entry steps the daily and weekly quests together, as each has its own counter
            // and limit.
            countEach({TimedRewardId::QdPlayDungeon1, TimedRewardId::QdPlayDungeon2, TimedRewardId::QwPlayDungeon5});
            break;
        case PlayMode::Stage: countEach({TimedRewardId::QdPlayStage1, TimedRewardId::QdPlayStage2}); break;
        default: break;
    }
}

void QuestManager::onGameWin(std::int32_t stageId) {
    if (GameSession::getPlayMode(stageId) != PlayMode::Stage) return;
    countEach({TimedRewardId::QdWinStage1, TimedRewardId::QdWinStage2, TimedRewardId::QwWinStage3,
               TimedRewardId::QwWinStage7, TimedRewardId::QwWinStage10});
}

void QuestManager::onOpenChest(PackageType packageType) {
    // Every package type other than SpecialChest counts as a normal chest.
    if (packageType == PackageType::SpecialChest)
        countEach({TimedRewardId::QdOpenSpecialChest1, TimedRewardId::QwOpenSpecialChest3,
                   TimedRewardId::QwOpenSpecialChest5});
    else
        countEach({TimedRewardId::QdOpenNormalChest1, TimedRewardId::QwOpenNormalChest5,
                   TimedRewardId::QwOpenNormalChest8, TimedRewardId::QwOpenNormalChest12});
}

void QuestManager::onBlackMarketPurchase() {
    countEach({TimedRewardId::QdBlackMarket1, TimedRewardId::QwBlackMarket5, TimedRewardId::QwBlackMarket10,
               TimedRewardId::QwBlackMarket15});
}

}  // namespace Quorin

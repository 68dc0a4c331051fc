#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Helper/RewardSnapshot.h"

namespace Quorin {

// A payout for completing enough quests of one cycle in one day or week.
struct QuestMilestone {
    std::int32_t requiredPoints = 0;  // completed (ready or claimed) quests of the cycle needed
    PackageItem reward;
};

// The daily and weekly quests and their milestones. A quest is the timed counter of its quest
// record (TimedRewardManager): with L its stepLimit and n its available count, n >= 2 is in
// progress (L - n of L - 1 steps done), n = 1 complete and ready to claim, n = 0 claimed.
// Counting never takes a quest below 1; only the claim does. Milestone claims are one bit mask
// per cycle and period, under a key that holds the period, so a new day or week starts clear.
// Main thread only.
class QuestManager {
public:
    // Counts min(steps, n - 1) steps while the quest is in progress; nothing once complete.
    static void countStepForQuest(TimedRewardId id, std::int32_t steps);
    // Counts `steps`, held to 0 .. stepLimit - 1, off the counter; does not stop at 1.
    static void setCompletedStepsForQuest(TimedRewardId id, std::int32_t steps);
    // Without timing.
    static RewardSnapshot getRewardSnapshot(TimedRewardId id);
    static bool isReadyClaim(const RewardSnapshot& snapshot) { return snapshot.availableCount == 1; }
    static bool isClaimed(const RewardSnapshot& snapshot) { return snapshot.availableCount == 0; }
    // A ready quest becomes claimed; its snapshot is returned. Otherwise nothing changes (logged)
    // and none is returned.
    static std::optional<RewardSnapshot> setQuestRewardClaimed(TimedRewardId id);

    // Whether milestone `index` of the cycle is claimed in the current day (Daily) or week
    // (Weekly). An index outside 0 .. 30 is never claimed; every milestone of a closed period
    // (TimedRewardManager::isPeriodClosed) is.
    static bool isClaimedMilestone(TimedCycle timedCycle, std::int32_t index);
    // Sets its bit in the current period's mask, saved. An index outside 0 .. 30, or a closed
    // period, writes nothing.
    static void setClaimedMilestone(TimedCycle timedCycle, std::int32_t index);
    static std::span<const QuestMilestone> dailyMilestones();
    static std::span<const QuestMilestone> weeklyMilestones();
    static std::span<const QuestMilestone> milestones(TimedCycle timedCycle);

    // Game events, each counting one step on its quests in one commit. A stage id's play mode
    // decides which.
    static void onEnterGame(std::int32_t stageId);
    static void onGameWin(std::int32_t stageId);
    static void onOpenChest(PackageType packageType);
    static void onBlackMarketPurchase();

    // Saved key of a milestone mask: the prefix, the cycle's value name and the period
    // (DateUtility::getNowDateInt for Daily, getNowWeekInt for Weekly) with nothing between.
    // Fixed once chosen.
    static constexpr std::string_view kMilestoneKeyPrefix = "QuestMilestone";
    static std::string milestoneKey(TimedCycle timedCycle);
};

}  // namespace Quorin

/*
 * Computes gold and rune rewards from the reached stage. The overloads without arguments read the
 * player's progress and pass it to those with arguments, which depend on their inputs alone and
 * all start from the hourly rate.
 */
#include "Helper/QuickRewardCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Saturate.h"
#include "Helper/StageProgress.h"
#include "Helper/TimedRewardManager.h"

namespace Quorin {

namespace {

int times(int amount, int factor) {
    // Widened before multiplying, so a large amount is clamped to the int range instead of
    // overflowing.
    const long long product = static_cast<long long>(amount) * factor;
    return engine::saturatingCast<int>(product);
}

}  // namespace

Pair<int, int> QuickRewardCalculator::getRewardPerHour() { return getRewardPerHour(StageProgress::reachedIndex()); }

Pair<int, int> QuickRewardCalculator::getCurrentReward() {
    // A plain read: the counter's timer is started at start-up, not here.
    const TimedRewardInfo* idle = TimedRewardManager::getRewardInfo(TimedRewardId::CumulativeReward);
    // Without a counter record the steps are 0 and the reward is (0, 0).
    const std::int32_t steps = idle ? TimedRewardManager::getAvailableRewardCount(*idle) : 0;
    return getCurrentReward(StageProgress::reachedIndex(), steps);
}

Pair<int, int> QuickRewardCalculator::getOneTimeQuickReward() { return getOneTimeQuickReward(StageProgress::reachedIndex()); }

Pair<int, int> QuickRewardCalculator::getRewardPerHour(std::int32_t reachedIndex) {
    // Index 0 gives factor 1; index 10 gives 2.5, so 775 gold and 1350 runes.
    const float f = static_cast<float>(reachedIndex) * kGrowthPerStage + 1.f;
    return {engine::saturatingCast<int>(static_cast<float>(kGoldPerHour) * f), engine::saturatingCast<int>(static_cast<float>(kMagicRunePerHour) * f)};
}

Pair<int, int> QuickRewardCalculator::getCurrentReward(std::int32_t reachedIndex, std::int32_t steps) {
    const Pair<int, int> perHour = getRewardPerHour(reachedIndex);
    const float n = static_cast<float>(std::clamp(steps, 0, kMaxSteps));
    // Scales the hourly amount after its truncation: 775 gold over 3 steps is 775 x 0.25 x 3 =
    // 581.25, paid as 581.
    return {engine::saturatingCast<int>(static_cast<float>(perHour.value1) * kStepHours * n),
            engine::saturatingCast<int>(static_cast<float>(perHour.value2) * kStepHours * n)};
}

Pair<int, int> QuickRewardCalculator::getOneTimeQuickReward(std::int32_t reachedIndex) {
    const Pair<int, int> perHour = getRewardPerHour(reachedIndex);
    return {times(perHour.value1, kQuickRewardMultiplier), times(perHour.value2, kQuickRewardMultiplier)};
}

}  // namespace Quorin

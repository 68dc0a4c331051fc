#pragma once

#include <cstdint>

#include "Framework/Utility/Pair.h"

namespace Quorin {

// The idle reward and the quick reward, as (gold, magic runes), growing with the stage the player
// has reached. Amounts are computed in single precision and truncated.
class QuickRewardCalculator {
public:
    static constexpr std::int32_t kGoldPerHour = 310;
    static constexpr std::int32_t kMagicRunePerHour = 540;
    static constexpr float kGrowthPerStage = 0.15f;
    static constexpr float kStepHours = 0.25f;
    static constexpr std::int32_t kMaxSteps = 64;
    static constexpr std::int32_t kQuickRewardMultiplier = 5;

    // At the stage progress's reached index.
    static Pair<int, int> getRewardPerHour();
    // After the quarter hours the idle reward's counter (CumulativeReward) holds.
    static Pair<int, int> getCurrentReward();
    static Pair<int, int> getOneTimeQuickReward();

    // Per hour at a reached stage index: base x (index x 0.15 + 1).
    static Pair<int, int> getRewardPerHour(std::int32_t reachedIndex);
    // The idle reward after `steps` quarter hours (held to 0 .. kMaxSteps).
    static Pair<int, int> getCurrentReward(std::int32_t reachedIndex, std::int32_t steps);
    // Five hours' worth, bought at once.
    static Pair<int, int> getOneTimeQuickReward(std::int32_t reachedIndex);
};

}  // namespace Quorin

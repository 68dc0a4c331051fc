#pragma once

#include "AssetData/Vocabulary/Vocabulary.h"

#include <cstdint>

namespace Quorin {

// The rule of one timed counter. For Interval, timedHourEachStep is the hours per step; for a
// daily FixedHour counter the hour at which its day begins (a weekly one ignores it).
struct TimedRewardInfo {
    TimedRewardId rewardId = TimedRewardId::None;
    TimedStyle timedStyle = TimedStyle::FixedHour;
    float timedHourEachStep = 0;
    std::int32_t stepLimit = 0;
    TimedCycle timedCycle = TimedCycle::Daily;
};

}  // namespace Quorin

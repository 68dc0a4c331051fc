#pragma once

#include <cstdint>

namespace Quorin {

// What a timed counter holds right now. secondsToNext is the wait until the next step or period,
// 0 when it was not asked for.
struct RewardSnapshot {
    std::int32_t availableCount = 0;
    std::int64_t secondsToNext = 0;

    bool operator==(const RewardSnapshot&) const = default;
};

}  // namespace Quorin

#pragma once

#include <cstdint>

namespace Quorin {

// The state of one claimable reward.
enum class ClaimStatus : std::int32_t {
    InProgress = 0,  // not yet earned
    ReadyClaim = 1,
    Claimed = 2,
};

}  // namespace Quorin

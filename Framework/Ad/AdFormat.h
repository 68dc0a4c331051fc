#pragma once

#include <cstdint>

namespace Quorin {

// The ad formats the ad manager serves.
enum class AdFormat : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    AppOpen = 3,
};

}  // namespace Quorin

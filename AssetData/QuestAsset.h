#pragma once

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/TimedRewardInfo.h"

#include <cstdint>
#include <string>

namespace Quorin {

// A daily or weekly quest: a FixedHour counter whose stepLimit is the steps to complete plus one.
struct QuestAsset {
    std::string title;
    std::string description;
    TimedRewardInfo timedInfo;
    PackageItem packageItem;

    std::int32_t questValue() const { return timedInfo.stepLimit - 1; }
};

}  // namespace Quorin

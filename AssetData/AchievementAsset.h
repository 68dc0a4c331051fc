/*
 * Holds one achievement's texts, target value and reward as plain public data, while the index
 * that orders it is set separately through an accessor pair and starts at 0.
 */
#pragma once

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"

#include <cstdint>
#include <string>

namespace Quorin {

struct AchievementAsset {
    AchievementId achievementId = AchievementId::None;
    std::string title;
    std::string description;
    std::string icon;  // resource name
    std::int32_t completeValue = 0;
    PackageItem reward;

    // Not authored.
    std::int32_t sortingIndex() const { return sortingIndex_; }
    void setSortingIndex(std::int32_t index) { sortingIndex_ = index; }

private:
    std::int32_t sortingIndex_ = 0;
};

}  // namespace Quorin

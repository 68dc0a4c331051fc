#pragma once

#include "AssetData/IdAsset.h"
#include "AssetData/Vocabulary/PackageItem.h"
#include "Framework/Utility/ValueFormation.h"

#include <string>
#include <vector>

namespace Quorin {

// One hero or relic of a collection (rewardType Hero or Relic, itemId its id).
struct CollectionCell : PackageItem {
    std::int32_t unlockedLevel = 0;  // the item level at which the cell starts to count
    std::int32_t levelRange = 0;     // item levels per further collection level

    CollectionCell() = default;
    CollectionCell(RewardType rewardType, std::int32_t amount, std::int32_t itemId)
        : PackageItem(rewardType, amount, itemId) {}
};

struct CollectionAsset : IdAsset {
    std::string displayName;
    std::int32_t maxLevel = 0;
    std::vector<CollectionCell> listCell;
    StringValueIncrement effectIncrement;
};

}  // namespace Quorin

#pragma once

#include "AssetData/BuffFormation.h"
#include "AssetData/Vocabulary/PackageItem.h"

#include <vector>

namespace Quorin {

// One item of a soul ritual.
struct SoulRitualAsset {
    BuffFormation buffFormation;
    BuffAffectedTarget affectedTarget;
    PackagePricing pricing;
    PackageItem chestReward;
};

// The items of one ritual; item number n is entry n - 1.
struct ListSoulRitualAsset {
    std::vector<SoulRitualAsset> listAsset;
};

}  // namespace Quorin

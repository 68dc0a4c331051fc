#pragma once

#include "AssetData/BuffFormation.h"
#include "AssetData/Vocabulary/PackageItem.h"

#include <vector>

namespace Quorin {

// One node of a research tree; nodes are numbered 1, 2, ... in pre-order.
struct ResearchAsset {
    BuffFormation buffFormation;
    BuffAffectedTarget affectedTarget;
    PackagePricing pricing;
    bool isListSerial = false;  // the children must be researched in list order
    std::vector<ResearchAsset> listChildAsset;
};

}  // namespace Quorin

#pragma once

#include "AssetData/IdAsset.h"
#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Utility/ValueFormation.h"

#include <string>

namespace Quorin {

struct TowerAsset : IdAsset {
    std::string displayName;
    std::string description;
    StringFormation effect;
    PackagePricing pricing;                       // what unlocking the tower costs
    PackageType packageType = PackageType::None;  // the purchasable package that unlocks it
};

}  // namespace Quorin

#pragma once

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"

#include <string>
#include <vector>

namespace Quorin {

// A purchasable or grantable package, found by its packageType.
struct ProductPackageAsset {
    PackageType packageType = PackageType::None;
    PackagePricing packagePricing;
    std::vector<PackageItem> listPackage;

    const std::string& pid() const { return packagePricing.pid; }
};

struct PackageIcon {
    PackageType type = PackageType::None;
    std::string icon;  // resource name
};

}  // namespace Quorin

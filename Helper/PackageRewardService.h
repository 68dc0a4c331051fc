#pragma once

#include <cstdint>
#include <memory>

#include "AssetData/ProductPackageAsset.h"

namespace Quorin {

// Turns reward packages into reward lines and grants them into the stores; charges prices that
// are not paid with real money. Stateless, main thread only.
class PackageRewardService {
public:
    // The first product package of the registry with that type; none without one or without a
    // registry.
    static std::shared_ptr<ProductPackageAsset> getPackageAsset(PackageType packageType);
    // The amount of the package's first Diamond (or Gold) line; 0 without one.
    static std::int32_t getDiamondAmount(const ProductPackageAsset& packageAsset);
    static std::int32_t getGoldAmount(const ProductPackageAsset& packageAsset);
};

}  // namespace Quorin

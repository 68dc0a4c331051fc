#include "Helper/PackageRewardService.h"

#include "AssetData/PersistenceAsset.h"

namespace Quorin {

namespace {

std::int32_t firstAmountOf(const ProductPackageAsset& packageAsset, RewardType rewardType) {
    for (const PackageItem& line : packageAsset.listPackage)
        if (line.rewardType == rewardType) return line.amount;
    return 0;
}

}  // namespace

std::shared_ptr<ProductPackageAsset> PackageRewardService::getPackageAsset(PackageType packageType) {
    const PersistenceAsset* registry = PersistenceAsset::instance();
    return registry ? registry->getProductPackage(packageType) : nullptr;
}

std::int32_t PackageRewardService::getDiamondAmount(const ProductPackageAsset& packageAsset) {
    return firstAmountOf(packageAsset, RewardType::Diamond);
}

std::int32_t PackageRewardService::getGoldAmount(const ProductPackageAsset& packageAsset) {
    return firstAmountOf(packageAsset, RewardType::Gold);
}

}  // namespace Quorin

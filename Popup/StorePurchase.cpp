#include "Popup/StorePurchase.h"

#include <cstdio>

#include "AssetData/EnumNames.h"
#include "Engine/Log.h"
#include "Framework/Ad/PurchaseManager.h"
#include "Helper/PackageRewardService.h"

namespace Quorin {

// The purchase flow's own buy and price operations are not there yet: the record is stored, as
// the flow would store it, and nothing is paid.
void StorePurchase::buy(PackageType packageType) { buy(PackagePurchaseRecord(packageType, 0, 0)); }

void StorePurchase::buy(const PackagePurchaseRecord& goodCache) {
    const auto package = PackageRewardService::getPackageAsset(goodCache.packageType);
    if (!package || package->packagePricing.pid.empty()) return;
    PurchaseManager::cachePurchasingGood(goodCache);
    engine::Log::info(kLogTopic, "no store to pay " + package->packagePricing.pid + " for " +
                                     std::string(toString(goodCache.packageType)));
}

std::string StorePurchase::localizedPrice(PackageType packageType) {
    const auto package = PackageRewardService::getPackageAsset(packageType);
    if (!package) return std::string(kPricePlaceholder);
    const int hundredths = package->packagePricing.price;
    char text[32];
    std::snprintf(text, sizeof text, "$%d.%02d", hundredths / 100, hundredths % 100);
    return text;
}

}  // namespace Quorin

#include "Popup/StorePurchase.h"

#include "Framework/Ad/PurchaseManager.h"

namespace Quorin {

void StorePurchase::buy(PackageType packageType) { PurchaseManager::buyProduct(packageType); }

// The purchase flow buys by package type only; the record with the item replaces the one it
// stored, before any answer of the store can read it.
void StorePurchase::buy(const PackagePurchaseRecord& goodCache) {
    const PackagePricing* pricing =
        PurchaseManager::packagePricing ? PurchaseManager::packagePricing(goodCache.packageType) : nullptr;
    if (!pricing || !PurchaseManager::isValidPid(pricing->pid)) return;
    PurchaseManager::buyProduct(goodCache.packageType);
    PurchaseManager::cachePurchasingGood(goodCache);
}

std::string StorePurchase::localizedPrice(PackageType packageType) {
    return PurchaseManager::getFormattedLocalizedPrice(packageType);
}

}  // namespace Quorin

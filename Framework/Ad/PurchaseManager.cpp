#include "Framework/Ad/PurchaseManager.h"

#include "Engine/PrefStore.h"

namespace Quorin {

namespace {
constexpr const char* kCachedPurchasingGoodKey = "iap.cachedPurchasingGood";
}

void PurchaseManager::cachePurchasingGood(PackageType packageType) {
    cachePurchasingGood(PackagePurchaseRecord(packageType, 0, 0));
}

void PurchaseManager::cachePurchasingGood(const PackagePurchaseRecord& goodCache) {
    engine::PrefStore::setInt(kCachedPurchasingGoodKey, goodCache.serialize());
    engine::PrefStore::save();
}

PackagePurchaseRecord PurchaseManager::getCachedPurchasingGood() {
    return PackagePurchaseRecord().deserialize(engine::PrefStore::getInt(kCachedPurchasingGoodKey, 0));
}

}  // namespace Quorin

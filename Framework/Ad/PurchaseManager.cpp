#include "Framework/Ad/PurchaseManager.h"

#include "Engine/PrefStore.h"
#include "Framework/Utility/PrefsIntArray.h"

namespace Quorin {

namespace {
// Saved keys: fixed once chosen.
constexpr const char* kCachedPurchasingGoodKey = "iap.cachedPurchasingGood";
constexpr const char* kAdFreeKey = "iap.adFree";
constexpr const char* kOneTimePrefix = "iap.oneTime.";
}  // namespace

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

void PurchaseManager::refreshNoAdsFlag() { isPurchasedNoAds = checkIsPurchasedNoAds(); }

bool PurchaseManager::checkIsPurchasedNoAds() { return PrefsIntArray::GetBool(kAdFreeKey, false); }

void PurchaseManager::setPurchasedAdFree() {
    PrefsIntArray::SetBool(kAdFreeKey, true);
    engine::PrefStore::save();
    refreshNoAdsFlag();
}

bool PurchaseManager::isOneTimeProductPurchased(const std::string& pid) {
    return PrefsIntArray::GetBool(kOneTimePrefix + pid, false);
}

void PurchaseManager::setPurchasedOneTimeProduct(const std::string& pid) {
    PrefsIntArray::SetBool(kOneTimePrefix + pid, true);
    engine::PrefStore::save();
    refreshNoAdsFlag();
}

}  // namespace Quorin

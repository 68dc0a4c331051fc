#include "Framework/Ad/PurchaseManager.h"

#include "AssetData/EnumNames.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {
// Saved keys: fixed once chosen.
constexpr const char* kCachedPurchasingGoodKey = "iap.cachedPurchasingGood";
constexpr const char* kAdFreeKey = "iap.adFree";
constexpr const char* kOneTimePrefix = "iap.oneTime.";
constexpr const char* kPurchasedCountPrefix = "iap.purchasedCount.";
constexpr const char* kClaimedCount30LegendKey = "iap.legend30.claimedCount";
constexpr const char* kLastDayClaimed30LegendKey = "iap.legend30.lastDayClaimed";

std::string purchasedCountKey(PackageType packageType) {
    return kPurchasedCountPrefix + std::string(toString(packageType));
}

void setAndSave(const std::string& key, std::int32_t value) {
    engine::PrefStore::setInt(key, value);
    engine::PrefStore::save();
}
}  // namespace

void PurchaseManager::buyProduct(PackageType packageType) {
    const PackagePricing* pricing = packagePricing ? packagePricing(packageType) : nullptr;
    if (!pricing || !isValidPid(pricing->pid)) return;
    cachePurchasingGood(packageType);
    engine::Log::info("iap", "purchase started: " + pricing->pid);
}

std::string PurchaseManager::getFormattedLocalizedPrice(PackageType packageType) {
    const PackagePricing* pricing = packagePricing ? packagePricing(packageType) : nullptr;
    if (!pricing) return std::string(kNoPriceText);
    return StringUtility::FormatString(kPriceFormat, static_cast<double>(pricing->price) / 100.0);
}

std::int32_t PurchaseManager::getPurchasedCount(PackageType packageType) {
    return engine::PrefStore::getInt(purchasedCountKey(packageType), 0);
}

std::int32_t PurchaseManager::increasePurchasedCount(PackageType packageType) {
    const std::int32_t count = getPurchasedCount(packageType) + 1;
    setAndSave(purchasedCountKey(packageType), count);
    return count;
}

std::int32_t PurchaseManager::getClaimedCount30LegendPack() {
    return engine::PrefStore::getInt(kClaimedCount30LegendKey, 0);
}

void PurchaseManager::setClaimedCount30LegendPack(std::int32_t count) { setAndSave(kClaimedCount30LegendKey, count); }

std::int32_t PurchaseManager::getLastDayClaimed30LegendPack() {
    return engine::PrefStore::getInt(kLastDayClaimed30LegendKey, 0);
}

void PurchaseManager::setLastDayClaimed30LegendPack(std::int32_t day) { setAndSave(kLastDayClaimed30LegendKey, day); }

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

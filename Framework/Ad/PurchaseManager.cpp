/*
 * Keeps the purchase facts in the preference store and starts payments through ZulIap. A purchase
 * runs through buyWith: the pricing gives the product id, the record of what is bought is written,
 * and startPurchase follows only once that record is saved. The ad-free answer is also cached in
 * isPurchasedNoAds, which refreshNoAdsFlag renews after a write. The pricing lookup must be bound
 * before anything can be bought or priced here.
 */
#include "Framework/Ad/PurchaseManager.h"

#include "Engine/Application.h"
#include "Engine/Log.h"
#include "Engine/PrefStore.h"
#include "Framework/Ad/AdAnalytics.h"
#include "Framework/Ad/ZulIap.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Framework/Utility/StringUtility.h"

namespace Quorin {

namespace {
// Saved keys: fixed once chosen. {0}: the package type's value name.
constexpr const char* kCachedPurchasingGoodKey = "iap.cachedPurchasingGood";
constexpr const char* kAdFreeKey = "iap.adFree";
constexpr const char* kOneTimePrefix = "iap.oneTime.";
constexpr const char* kSubscriptionPrefix = "iap.subscription.";
constexpr std::string_view kPurchasedCountPattern = "iap.purchasedCount.{0}";  // as the shop wrote it
constexpr std::string_view kLastDayPattern = "iap.lastPurchaseDay.{0}";
constexpr const char* kLegendPackClaimedCountKey = "iap.legend30.claimedCount";
constexpr const char* kLegendPackLastDayKey = "iap.legend30.lastDayClaimed";
constexpr float kRestoreAnswerDelay = 1;

// The type's name is part of the saved key, so renaming a PackageType value would lose its count
// and day.
std::string keyOf(std::string_view pattern, PackageType type) {
    return StringUtility::FormatString(pattern, std::string(toString(type)));
}

void setSaved(const std::string& key, int value) {
    engine::PrefStore::setInt(key, value);
    engine::PrefStore::save();
}

// Null both for an unbound lookup and for a type without a package, so callers need one test.
const PackagePricing* pricingOf(PackageType type) {
    return PurchaseManager::packagePricing ? PurchaseManager::packagePricing(type) : nullptr;
}

void buyWith(const PackagePricing* pricing, const PackagePurchaseRecord& record) {
    if (!pricing || !PurchaseManager::isValidPid(pricing->pid)) return;
    // The record goes first: what was bought is later read from the store, not handed along with
    // the payment.
    PurchaseManager::cachePurchasingGood(record);
    // cachePurchasingGood returns no result, so changes still unsaved after its save are the sign
    // that it failed.
    if (engine::PrefStore::hasUnsavedChanges()) {
        // Paid without its record, a tower pack would not know its tower: take no money.
        engine::Log::report(engine::Log::Level::Error, "PurchaseManager",
                            "purchase of " + pricing->pid + " not started: its record was not saved");
        EventBus::TriggerEvent(PurchaseFailedEvent(pricing->pid));
        return;
    }
    PurchaseManager::startPurchase(pricing->pid);
}

}  // namespace

void PurchaseManager::buyProduct(PackageType packageType) {
    buyWith(pricingOf(packageType), PackagePurchaseRecord(packageType, 0, 0));
}

void PurchaseManager::buyProduct(const PackagePurchaseRecord& goodCache) {
    buyWith(pricingOf(goodCache.packageType), goodCache);
}

void PurchaseManager::cachePurchasingGood(PackageType packageType) {
    cachePurchasingGood(PackagePurchaseRecord(packageType, 0, 0));
}

void PurchaseManager::cachePurchasingGood(const PackagePurchaseRecord& goodCache) {
    setSaved(kCachedPurchasingGoodKey, goodCache.serialize());
}

// An absent key gives 0, which splits into item 0, extra value 0 and type value 0.
PackagePurchaseRecord PurchaseManager::getCachedPurchasingGood() {
    return PackagePurchaseRecord().deserialize(engine::PrefStore::getInt(kCachedPurchasingGoodKey, 0));
}

void PurchaseManager::startPurchase(const std::string& pid) {
    if (ZulIap* iap = ZulIap::instance())
        iap->buyProduct(pid);
    else
        EventBus::TriggerEvent(PurchaseFailedEvent(pid));  // no payment can start
    AdAnalytics::logEventBeginCheckout(pid);
}

std::string PurchaseManager::getFormattedLocalizedPrice(PackageType packageType) {
    const PackagePricing* pricing = pricingOf(packageType);
    if (!pricing) return std::string(kNoPriceText);
    // The store item can be missing or carry an empty price; both fall through to the package's
    // own price.
    if (const KelvraSDKNS::ShopItem* item = ZulIap::getShopItem(pricing->pid); item && !item->formattedPrice.empty())
        return item->formattedPrice;
    // A price of 499 becomes 4.99 and shows as $4.99; dividing by 100.0 keeps the cents that
    // integer division would drop.
    return StringUtility::FormatString(kPriceFormat, static_cast<double>(pricing->price) / 100.0);
}

std::int32_t PurchaseManager::getPurchasedCount(PackageType packageType) {
    return engine::PrefStore::getInt(keyOf(kPurchasedCountPattern, packageType), 0);
}

std::int32_t PurchaseManager::increasePurchasedCount(PackageType packageType) {
    const std::int32_t count = getPurchasedCount(packageType) + 1;
    setSaved(keyOf(kPurchasedCountPattern, packageType), count);
    return count;
}

std::int32_t PurchaseManager::getLastDayPurchasedPackage(PackageType packageType) {
    return engine::PrefStore::getInt(keyOf(kLastDayPattern, packageType), 0);
}

void PurchaseManager::setLastDayPurchasedPackage(std::int32_t day, PackageType packageType) {
    setSaved(keyOf(kLastDayPattern, packageType), day);
}

bool PurchaseManager::isOneTimeProduct(const std::string& pid) { return ZulIap::isOneTimeProduct(pid); }

bool PurchaseManager::isSubscriptionProduct(const std::string& pid) { return ZulIap::isSubscriptionProduct(pid); }

// Reads the mark saved per product id, not the store's product list, so it can answer before the
// list arrives.
bool PurchaseManager::isOneTimeProductPurchased(const std::string& pid) {
    return PrefsIntArray::GetBool(kOneTimePrefix + pid, false);
}

void PurchaseManager::setPurchasedOneTimeProduct(const std::string& pid) {
    PrefsIntArray::SetBool(kOneTimePrefix + pid, true);
    engine::PrefStore::save();
    refreshNoAdsFlag();
}

bool PurchaseManager::isSubscriptionProductPurchased(const std::string& pid) {
    return PrefsIntArray::GetBool(kSubscriptionPrefix + pid, false);
}

void PurchaseManager::setPurchasedSubscription(const std::string& pid, bool isSubcribed) {
    // Read before the write, or old and new would always match and the event would never be
    // raised.
    const bool old = isSubscriptionProductPurchased(pid);
    PrefsIntArray::SetBool(kSubscriptionPrefix + pid, isSubcribed);
    engine::PrefStore::save();
    refreshNoAdsFlag();
    // Raised last, so a listener that reads the mark already finds the new value. Marking an
    // active subscription active again saves but raises nothing.
    if (old != isSubcribed) EventBus::TriggerEvent(SubscriptionChangedEvent(pid));
}

// isAdsFree reads only the cached flags, so a change of the stored one counts from this call on.
void PurchaseManager::refreshNoAdsFlag() { isPurchasedNoAds = checkIsPurchasedNoAds(); }

bool PurchaseManager::checkIsPurchasedNoAds() { return PrefsIntArray::GetBool(kAdFreeKey, false); }

void PurchaseManager::setPurchasedAdFree() {
    PrefsIntArray::SetBool(kAdFreeKey, true);
    engine::PrefStore::save();
    // Must follow the write: the refresh reads the stored flag back.
    refreshNoAdsFlag();
}

std::int32_t PurchaseManager::getClaimedCount30LegendPack() { return engine::PrefStore::getInt(kLegendPackClaimedCountKey, 0); }

void PurchaseManager::setClaimedCount30LegendPack(std::int32_t count) { setSaved(kLegendPackClaimedCountKey, count); }

std::int32_t PurchaseManager::getLastDayClaimed30LegendPack() { return engine::PrefStore::getInt(kLegendPackLastDayKey, 0); }

void PurchaseManager::setLastDayClaimed30LegendPack(std::int32_t day) { setSaved(kLegendPackLastDayKey, day); }

void PurchaseManager::restorePurchases(std::function<void(bool)> callback) {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhone) {
        if (ZulIap* iap = ZulIap::instance()) iap->restorePurchases();
        // The callback does not wait for the store: true says nothing about what was restored.
        if (callback) callback(true);
        return;
    }
    if (!callback) return;
    // The callback moves into the timer's closure because the parameter is gone when the timer
    // fires.
    StringUtility::scheduledCallback(kRestoreAnswerDelay, [callback = std::move(callback)] { callback(true); });
}

}  // namespace Quorin

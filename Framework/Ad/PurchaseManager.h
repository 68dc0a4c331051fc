#pragma once

#include <string>

#include "Framework/Ad/PackagePurchaseRecord.h"

namespace Quorin {

// The static store of what the game knows about purchases: the pending purchase, which
// PurchaseSuccessEvent reads, the ad-free flag and the one-time product marks. Product lookup,
// counts and prices come with the purchase flow. Every write is saved at once.
class PurchaseManager {
public:
    // Stores a record of that type with item id 0 and extra value 0, saved at once.
    static void cachePurchasingGood(PackageType packageType);
    static void cachePurchasingGood(const PackagePurchaseRecord& goodCache);
    // A new record decoded from the stored int (absent: type None). Never fails.
    static PackagePurchaseRecord getCachedPurchasingGood();

    // Loads the cached ad-free flag from the store (the purchase flow calls it when it starts).
    static void init() { refreshNoAdsFlag(); }
    static void refreshNoAdsFlag();
    // The stored ad-free flag.
    static bool checkIsPurchasedNoAds();
    // Stores the ad-free flag, then refreshes the cached one: isAdsFree holds from now on.
    static void setPurchasedAdFree();
    // The ad-free pack or the VIP pack is recorded (cached flags; nothing sets the VIP pack).
    static bool isAdsFree() { return isPurchasedVipPack || isPurchasedNoAds; }

    // Whether the one-time store product was bought; false when never written.
    static bool isOneTimeProductPurchased(const std::string& pid);
    static void setPurchasedOneTimeProduct(const std::string& pid);

    static inline bool isPurchasedNoAds = false;
    static inline bool isPurchasedVipPack = false;
};

}  // namespace Quorin

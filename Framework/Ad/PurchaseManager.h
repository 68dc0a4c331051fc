#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "AssetData/PackageItem.h"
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

    // The pricing of the first product package of that type; none without one. The content lies
    // above this layer, which binds the lookup (StoreBindings); unbound, no package is known.
    static inline const PackagePricing* (*packagePricing)(PackageType packageType) = nullptr;

    // A product id is present and not empty.
    static bool isValidPid(const std::string& pid) { return !pid.empty(); }
    // Remembers what is being bought (saved at once) when the type has a product package with a
    // valid product id; otherwise nothing. The payment itself is the purchase flow's, which
    // completes this: until it is built no payment starts and no PurchaseSuccessEvent comes.
    static void buyProduct(PackageType packageType);
    // The package's price in hundredths as money (kPriceFormat); kNoPriceText without a package.
    static std::string getFormattedLocalizedPrice(PackageType packageType);
    static std::int32_t getPurchasedCount(PackageType packageType);
    // Reads, adds one and stores (saved at once); the new count.
    static std::int32_t increasePurchasedCount(PackageType packageType);

    // The 30-day pack: the days claimed so far of the running pack (0: none running) and the
    // date (yyyymmdd) of the last claim. Saved at once.
    static std::int32_t getClaimedCount30LegendPack();
    static void setClaimedCount30LegendPack(std::int32_t count);
    static std::int32_t getLastDayClaimed30LegendPack();
    static void setLastDayClaimed30LegendPack(std::int32_t day);

    static constexpr std::string_view kPriceFormat = "${0:0.00}";
    static constexpr std::string_view kNoPriceText = "--";

    static inline bool isPurchasedNoAds = false;
    static inline bool isPurchasedVipPack = false;
};

}  // namespace Quorin

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "AssetData/Vocabulary/PackageItem.h"
#include "AssetData/Vocabulary/Vocabulary.h"
#include "Framework/Ad/PackagePurchaseRecord.h"

namespace Quorin {

// The static store of what the game knows about purchases: the product id of each package type,
// what is being bought (a PackagePurchaseRecord, which PurchaseSuccessEvent reads), the purchase
// count and last purchase day per package type, the ad-free flag, the one-time and subscription
// marks, the 30-day pack's claims, and the shown price. Every write is saved at once (inside a
// PrefStore::Batch, with the rest of the player's step). The payment itself runs through ZulIap.
class PurchaseManager {
public:
    // {0}: the package's price in hundredths, as money.
    static constexpr std::string_view kPriceFormat = "${0:0.00}";
    // No product package of that type.
    static constexpr std::string_view kNoPriceText = "--";

    // The pricing of the first product package of that type; none without one. The content lies
    // above this layer, which binds the lookup (StoreBindings); unbound, no package is known.
    static inline const PackagePricing* (*packagePricing)(PackageType packageType) = nullptr;
    // The type of the first product package sold under that product id; None for none (bound
    // like packagePricing).
    static inline PackageType (*packageTypeOfPid)(const std::string& pid) = nullptr;
    static PackageType packageTypeOf(const std::string& pid) {
        return packageTypeOfPid ? packageTypeOfPid(pid) : PackageType::None;
    }

    // Starts buying the package: stores what is bought and starts the payment. Nothing (no event)
    // for a type without a product package or with an empty product id; PurchaseFailedEvent, and
    // no payment, when the record of what is bought cannot be saved.
    static void buyProduct(PackageType packageType);
    // The same for a record that carries an item (a tower row passes its tower id).
    static void buyProduct(const PackagePurchaseRecord& goodCache);
    static bool isValidPid(const std::string& pid) { return !pid.empty(); }

    // Stores a record of that type with item id 0 and extra value 0, saved at once.
    static void cachePurchasingGood(PackageType packageType);
    static void cachePurchasingGood(const PackagePurchaseRecord& goodCache);
    // A new record decoded from the stored int (absent: type None). Never fails.
    static PackagePurchaseRecord getCachedPurchasingGood();
    // Hands the product id to ZulIap and logs the checkout. Without a purchase bridge the
    // purchase fails at once (PurchaseFailedEvent).
    static void startPurchase(const std::string& pid);

    // The store's localized price when its product list has it, else the package's own price
    // in kPriceFormat, else kNoPriceText.
    static std::string getFormattedLocalizedPrice(PackageType packageType);

    static std::int32_t getPurchasedCount(PackageType packageType);
    // Adds 1, saves, returns the new count.
    static std::int32_t increasePurchasedCount(PackageType packageType);
    // Date integers (year × 10000 + month × 100 + day); 0 when never bought.
    static std::int32_t getLastDayPurchasedPackage(PackageType packageType);
    static void setLastDayPurchasedPackage(std::int32_t day, PackageType packageType);

    // As the store's product list says (ZulIap); nothing is one-time before the list arrives.
    static bool isOneTimeProduct(const std::string& pid);
    static bool isSubscriptionProduct(const std::string& pid);

    // Whether the one-time store product was bought; false when never written.
    static bool isOneTimeProductPurchased(const std::string& pid);
    static void setPurchasedOneTimeProduct(const std::string& pid);
    static bool isSubscriptionProductPurchased(const std::string& pid);
    // Stores the mark; raises SubscriptionChangedEvent only when it changed.
    static void setPurchasedSubscription(const std::string& pid, bool isSubcribed);

    // Loads the cached ad-free flag from the store (IapMeta calls it when it starts).
    static void init() { refreshNoAdsFlag(); }
    static void refreshNoAdsFlag();
    // The stored ad-free flag.
    static bool checkIsPurchasedNoAds();
    // Stores the ad-free flag, then refreshes the cached one: isAdsFree holds from now on.
    static void setPurchasedAdFree();
    // The ad-free pack or the VIP pack is recorded (cached flags; nothing sets the VIP pack).
    static bool isAdsFree() { return isPurchasedVipPack || isPurchasedNoAds; }

    static std::int32_t getClaimedCount30LegendPack();
    static void setClaimedCount30LegendPack(std::int32_t count);
    static std::int32_t getLastDayClaimed30LegendPack();
    static void setLastDayClaimed30LegendPack(std::int32_t day);

    // On iOS asks the store to restore, then reports true at once; elsewhere reports true 1 s later.
    static void restorePurchases(std::function<void(bool)> callback);

    static inline bool isPurchasedNoAds = false;
    static inline bool isPurchasedVipPack = false;
};

}  // namespace Quorin

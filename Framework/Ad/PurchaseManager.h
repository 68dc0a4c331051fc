#pragma once

#include "Framework/Ad/PackagePurchaseRecord.h"

namespace Quorin {

// The static store of what the game knows about purchases. For now only the pending purchase,
// which PurchaseSuccessEvent reads; product lookup, counts, the ad-free flag and prices come
// with the purchase flow.
class PurchaseManager {
public:
    // Stores a record of that type with item id 0 and extra value 0, saved at once.
    static void cachePurchasingGood(PackageType packageType);
    static void cachePurchasingGood(const PackagePurchaseRecord& goodCache);
    // A new record decoded from the stored int (absent: type None). Never fails.
    static PackagePurchaseRecord getCachedPurchasingGood();
};

}  // namespace Quorin

#pragma once

#include <string>

#include "AssetData/Vocabulary.h"
#include "Framework/Ad/PackagePurchaseRecord.h"

namespace Quorin {

// The one road from the ritual and tower screens' purchase buttons to the in-app purchase flow,
// and the price they show for a store product.
class StorePurchase {
public:
    static void buy(PackageType packageType);
    // The record travels with the purchase (a tower's id, for one).
    static void buy(const PackagePurchaseRecord& goodCache);
    static std::string localizedPrice(PackageType packageType);
};

}  // namespace Quorin

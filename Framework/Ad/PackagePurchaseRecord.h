#pragma once

#include <cstdint>

#include "AssetData/Vocabulary/Vocabulary.h"

namespace Quorin {

// What is being bought, packed into one decimal int for the preference store:
// itemId × 10000 + extraValue × 100 + packageType.
class PackagePurchaseRecord {
public:
    PackagePurchaseRecord() = default;
    PackagePurchaseRecord(PackageType packageType, std::int32_t itemId, std::int32_t extraValue)
        : packageType(packageType), itemId(itemId), extraValue(extraValue) {}

    std::int32_t serialize() const;
    // Integer arithmetic on the stored value; returns this record.
    PackagePurchaseRecord& deserialize(std::int32_t data);

    PackageType packageType = PackageType::None;
    std::int32_t itemId = 0;      // the tower id for the tower pack, 0 otherwise
    std::int32_t extraValue = 0;  // stored and logged, never read
};

}  // namespace Quorin

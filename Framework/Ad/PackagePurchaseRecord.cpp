/*
 * Packs by decimal places: item 12, extra value 3 and type value 7 become 120307, which
 * deserialize splits back.
 */
#include "Framework/Ad/PackagePurchaseRecord.h"

namespace Quorin {

// Extra value and type value must each stay within 0..99, or they spill into the next field.
std::int32_t PackagePurchaseRecord::serialize() const {
    return itemId * 10000 + extraValue * 100 + static_cast<std::int32_t>(packageType);
}

PackagePurchaseRecord& PackagePurchaseRecord::deserialize(std::int32_t data) {
    itemId = data / 10000;
    extraValue = (data % 10000) / 100;
    packageType = static_cast<PackageType>(data % 100);
    return *this;
}

}  // namespace Quorin

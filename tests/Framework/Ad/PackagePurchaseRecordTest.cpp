/*
 * Checks that a purchase record and its packed decimal integer convert into each other without
 * loss.
 */
#include "Framework/Ad/PackagePurchaseRecord.h"

#include <gtest/gtest.h>

namespace Quorin {
namespace {

TEST(PackagePurchaseRecordTest, PacksAndUnpacksDecimalDigits) {
    struct Case {
        std::int32_t packed;
        PackageType type;
        std::int32_t itemId, extraValue;
    };
    // The two lowest digits are the type, the hundreds hold extraValue and the ten-thousands
    // itemId: 123 = 1 * 100 + 23, and 70029 = 7 * 10000 + 29.
    const Case cases[] = {
        {0, PackageType::None, 0, 0},
        {5, PackageType::Gold1, 0, 0},
        {123, PackageType::ExclusiveGrowthBundle, 0, 1},
        {70029, PackageType::EternalTower, 7, 0},
    };
    for (const auto& c : cases) {
        PackagePurchaseRecord r;
        r.deserialize(c.packed);
        EXPECT_EQ(r.packageType, c.type) << c.packed;
        EXPECT_EQ(r.itemId, c.itemId) << c.packed;
        EXPECT_EQ(r.extraValue, c.extraValue) << c.packed;
        EXPECT_EQ(PackagePurchaseRecord(c.type, c.itemId, c.extraValue).serialize(), c.packed);
    }
}

}  // namespace
}  // namespace Quorin

/*
 * Checks that the ad-free flag and one-time product marks take effect at once and are on disk
 * without a separate save, by reopening the store and loading again.
 */
#include "Framework/Ad/PurchaseManager.h"

#include <gtest/gtest.h>

#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

TEST(PurchaseManagerTest, AdFreeFlagAndOneTimeMarksAreSavedAtOnce) {
    test::TempPrefStore prefs;
    PurchaseManager::init();
    EXPECT_FALSE(PurchaseManager::isAdsFree());
    EXPECT_FALSE(PurchaseManager::isOneTimeProductPurchased("pass.mage"));

    PurchaseManager::setPurchasedOneTimeProduct("pass.mage");
    PurchaseManager::setPurchasedAdFree();
    EXPECT_TRUE(PurchaseManager::isAdsFree());  // no restart needed

    prefs.reopen();  // nothing unsaved survives this
    // Clears the copy in memory, so the flag can come back only from the store through init.
    PurchaseManager::isPurchasedNoAds = false;
    PurchaseManager::init();
    EXPECT_TRUE(PurchaseManager::isAdsFree());
    EXPECT_TRUE(PurchaseManager::isOneTimeProductPurchased("pass.mage"));
    EXPECT_FALSE(PurchaseManager::isOneTimeProductPurchased("pass.king"));

    PurchaseManager::isPurchasedNoAds = false;
}

}  // namespace
}  // namespace Quorin

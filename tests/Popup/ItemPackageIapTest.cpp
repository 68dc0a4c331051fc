#include "Popup/ItemPackageIap.h"

#include <gtest/gtest.h>

#include <optional>

#include "Framework/Utility/DateUtility.h"
#include "Helper/TimedRewardManager.h"
#include "Meta/IapMeta.h"
#include "Popup/PopupOpenChest.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

using Id = TimedRewardId;

class ItemPackageIapTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        package(PackageType::Diamond3, iap("quorin.diamond3", 999), {PackageItem(RewardType::Diamond, 1100, 0)});
        package(PackageType::MythicHero1, iap("quorin.mythichero1", 2999), {});
        package(PackageType::CurrencyBundle, iap("quorin.currencybundle", 1499), {});
        package(PackageType::HeartBundle, PackagePricing(PriceCurrency::Iap, 299), {});  // no product id
        engine::SceneObject::create("IapMeta")->addComponent<IapMeta>();
    }
    // What the purchase flow does when the store reports the pending product bought: the grant
    // hears it (and counts it) with the cells.
    static void purchaseSucceeds(PackageType type) {
        PurchaseManager::cachePurchasingGood(type);
        PurchaseSuccessEvent::trigger();
    }
    static PackageType pending() { return PurchaseManager::getCachedPurchasingGood().packageType; }
    static engine::SceneObject* look(const char* name) { return engine::SceneObject::create(name).get(); }
};

TEST_F(ItemPackageIapTest, ATapStartsThePurchaseOnlyForAValidProduct) {
    auto* diamonds = cell<ItemPackageIapDiamondShop>(PackageType::Diamond3);
    auto* noPid = cell<ItemPackageIap>(PackageType::HeartBundle);
    noPid->onClickButtonPurchase();
    EXPECT_EQ(pending(), PackageType::None);
    diamonds->onClickButtonPurchase();
    EXPECT_EQ(pending(), PackageType::Diamond3);
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Diamond3), "$9.99");
    EXPECT_EQ(PurchaseManager::getFormattedLocalizedPrice(PackageType::Gold1), "--");
}

TEST_F(ItemPackageIapTest, TheDoubleBannerGoesWithTheFirstPurchase) {
    auto* item = make<ItemPackageIapDiamondShop>(PackageType::Diamond3);
    auto* banner = item->owner()->addComponent<ItemNode>();
    banner->itemPositive = engine::SceneObject::create("On", item->owner());
    banner->itemNegative = engine::SceneObject::create("Off", item->owner());
    item->nodeBannerDouble = banner;
    on(item);
    EXPECT_TRUE(banner->isPositive());
    purchaseSucceeds(PackageType::Diamond1);  // another product
    step();
    EXPECT_TRUE(banner->isPositive());
    purchaseSucceeds(PackageType::Diamond3);
    step();
    EXPECT_FALSE(banner->isPositive());
}

// A weekly limit of one, counted by the purchase's grant and shown by the cell, even while its
// page is hidden; with none left the tap shows the toast and starts nothing.
TEST_F(ItemPackageIapTest, ALimitedProductCountsItsPurchaseAndThenRefuses) {
    auto* item = make<ItemPackageIapDailyLimit>(PackageType::MythicHero1);
    item->timedRewardId = Id::MythicHero1;
    item->textLimit = engine::SceneObject::create("Limit")->addComponent<engine::Text>();
    on(item);
    EXPECT_EQ(item->textLimit->text, "Weekly limit: <color=#7CE85A>1</color>/1");
    item->owner()->setActive(false);
    item->onClickButtonPurchase();
    EXPECT_EQ(pending(), PackageType::MythicHero1);
    purchaseSucceeds(PackageType::MythicHero1);
    EXPECT_EQ(TimedRewardManager::getRewardSnapshot(Id::MythicHero1, false).availableCount, 0);
    EXPECT_EQ(item->textLimit->text, "Weekly limit: <color=#FF5A5A>0</color>/1");
    PurchaseManager::cachePurchasingGood(PackageType::None);
    item->onClickButtonPurchase();
    EXPECT_EQ(pending(), PackageType::None);
    EXPECT_EQ(toasts().size(), 1u);
}

// One chest a day for 30 days from the purchase (its first day). A day is claimed once: not again
// the same date, nor on a date the clock was set back to, and the 30th claim ends the pack.
TEST_F(ItemPackageIapTest, TheThirtyDayPackClaimsEachDateOnce) {
    auto* item = make<ItemPackageIap30Legend>(PackageType::CurrencyBundle);
    item->groupLeftCount = look("Left");
    item->buttonBuy = look("Buy");
    item->buttonClaim = look("Claim");
    item->buttonClaimed = look("Claimed");
    item->textLeftCountValue = engine::SceneObject::create("Days")->addComponent<engine::Text>();
    on(item);
    EXPECT_TRUE(item->buttonBuy->activeSelf());
    EXPECT_FALSE(item->groupLeftCount->activeSelf());

    purchaseSucceeds(PackageType::CurrencyBundle);
    EXPECT_EQ(PurchaseManager::getClaimedCount30LegendPack(), 1);
    EXPECT_FALSE(item->buttonBuy->activeSelf());
    EXPECT_TRUE(item->buttonClaimed->activeSelf());
    EXPECT_EQ(item->textLeftCountValue->text, "29 days left");
    item->onClickButtonClaim();  // the same day
    EXPECT_EQ(PurchaseManager::getClaimedCount30LegendPack(), 1);
    EXPECT_EQ(hub->shownPopup<PopupOpenChest>(), nullptr);

    moveClock(1);
    item->refreshState();
    EXPECT_TRUE(item->buttonClaim->activeSelf());
    moveClock(-2);  // set back while the claim button stands
    item->onClickButtonClaim();
    EXPECT_EQ(PurchaseManager::getClaimedCount30LegendPack(), 1);
    EXPECT_TRUE(item->buttonClaimed->activeSelf());

    moveClock(2);
    item->onClickButtonClaim();
    EXPECT_EQ(PurchaseManager::getClaimedCount30LegendPack(), 2);
    PopupOpenChest* chest = hub->shownPopup<PopupOpenChest>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->packageType, PackageType::CurrencyBundle);
    EXPECT_EQ(chest->count, 1);
    closeShown(chest);

    for (int day = 3; day <= 30; ++day) {
        moveClock(1);
        item->onClickButtonClaim();
        item->onClickButtonClaim();
    }
    EXPECT_EQ(PurchaseManager::getClaimedCount30LegendPack(), 0);
    EXPECT_TRUE(item->buttonBuy->activeSelf());
    EXPECT_FALSE(item->buttonClaim->activeSelf());
    EXPECT_EQ(PurchaseManager::getLastDayClaimed30LegendPack(), DateUtility::getNowDateInt());
}

// A day's claim and its contents are one commit, the opening only shows them: killed before it
// ends, the restart finds the claim and the gold; with the commit refused, neither.
TEST_F(ItemPackageIapTest, AThirtyDayClaimGrantsItsContentInTheClaimCommit) {
    for (const auto& p : registry.listProductPackage)
        if (p->packageType == PackageType::CurrencyBundle) p->listPackage = {PackageItem(RewardType::Gold, 300, 0)};
    auto* item = cell<ItemPackageIap30Legend>(PackageType::CurrencyBundle);
    purchaseSucceeds(PackageType::CurrencyBundle);
    ASSERT_EQ(PurchaseManager::getClaimedCount30LegendPack(), 1);
    GoldCurrency::setValue(0, true);
    moveClock(1);
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "killed");
        {
            std::optional<RefusedKey> refuse;
            if (refused) refuse.emplace(store.file(), GoldCurrency::instance().mPrefKey().key);
            item->onClickButtonClaim();
        }
        PopupOpenChest* chest = hub->shownPopup<PopupOpenChest>();
        ASSERT_NE(chest, nullptr);
        restart();
        EXPECT_EQ(PurchaseManager::getClaimedCount30LegendPack(), refused ? 1 : 2);
        EXPECT_EQ(GoldCurrency::value(), refused ? 0 : 300);
        closeShown(chest);
        item->refreshState();
    }
}

}  // namespace
}  // namespace Quorin::test

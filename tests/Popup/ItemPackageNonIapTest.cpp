#include "Popup/ItemPackageNonIap.h"

#include <gtest/gtest.h>

#include "Helper/TimedRewardManager.h"
#include "Popup/PopupOpenChest.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

using Id = TimedRewardId;
using Lines = std::vector<std::pair<RewardType, int>>;

class ItemPackageNonIapTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        package(PackageType::Gold1, PackagePricing(PriceCurrency::Diamond, 100), {PackageItem(RewardType::Gold, 5000, 0)});
        package(PackageType::NormalChest, PackagePricing(PriceCurrency::Gold, 2000),
                {PackageItem(RewardType::Diamond, 10, 0)});
        package(PackageType::SpecialChest, PackagePricing(PriceCurrency::Diamond, 900), {});
    }
    ItemPackageNonIapDailyLimit* limited(PackageType type, Id counter) {
        auto* item = make<ItemPackageNonIapDailyLimit>(type);
        item->timedRewardId = counter;
        return on(item);
    }
    ItemGetFreePerDay* freePerDay() {
        auto* item = make<ItemGetFreePerDay>(PackageType::NormalChest);
        item->timedRewardId = Id::NormalChestAd;
        item->rewardInfo = *TimedRewardManager::getRewardInfo(Id::NormalChestAd);
        auto* looks = item->owner()->addComponent<ItemNode3>();
        looks->item1 = engine::SceneObject::create("Free", item->owner());
        looks->item2 = engine::SceneObject::create("Ad", item->owner());
        looks->item3 = engine::SceneObject::create("Price", item->owner());
        item->nodePrice = looks;
        return on(item);
    }
    static TriState shownLook(const ItemGetFreePerDay& item) {
        if (item.nodePrice->item1->activeSelf()) return TriState::State1;
        return item.nodePrice->item2->activeSelf() ? TriState::State2 : TriState::State3;
    }
    // Closes every queued reward list, returning the total of each.
    std::vector<Lines> drainLists() {
        std::vector<Lines> out;
        while (PopupListPackageReward* list = shownList()) {
            out.push_back(linesOf(list));
            closeShown(list);
        }
        return out;
    }
};

// Three gold packs a day for 100 diamonds each: a purchase lands in the stores at once, the lists
// show one after another, and with the day's limit used the tap only shows the toast. The clock
// set back refuses, set forward to the next day refills.
TEST_F(ItemPackageNonIapTest, ALimitedCellSellsItsDailyCountOnceWhateverTheClock) {
    DiamondCurrency::setValue(1000, true);
    ItemPackageNonIapDailyLimit* item = limited(PackageType::Gold1, Id::GoldPack1);
    for (int i = 0; i < 3; ++i) item->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 700);
    EXPECT_EQ(GoldCurrency::value(), 15000);
    EXPECT_EQ(drainLists(), (std::vector<Lines>(3, Lines{{RewardType::Gold, 5000}})));
    EXPECT_EQ(rewarded.count, 3);
    EXPECT_EQ(item->snapshot.availableCount, 0);

    clearToasts();
    item->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 700);
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{"Limit reached. Come back later!", 1.5f}}));
    step();
    EXPECT_EQ(shownList(), nullptr);

    moveClock(1);
    item->onClick();
    item->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 500);
    moveClock(-1);  // back into the day before: closed
    item->onClick();
    moveClock(1);  // today again: one left
    item->onClick();
    item->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 400);
    EXPECT_EQ(GoldCurrency::value(), 30000);
    EXPECT_EQ(drainLists().size(), 3u);
}

// The charge, the lines and the limit's step are one commit: a store that refuses the step keeps
// the diamonds and gives no gold after a restart.
TEST_F(ItemPackageNonIapTest, APurchaseIsOneCommit) {
    DiamondCurrency::setValue(1000, true);
    ItemPackageNonIapDailyLimit* item = limited(PackageType::Gold1, Id::GoldPack1);
    {
        RefusedKey refused(store.file(), TimedRewardManager::remainingKey(Id::GoldPack1));
        item->onClick();
    }
    restart();
    EXPECT_EQ(DiamondCurrency::value(), 1000);
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_EQ(TimedRewardManager::getRewardSnapshot(Id::GoldPack1, false).availableCount, 3);
}

// A step limit of 3: the first claim of the day free, the next two by a rewarded ad (paid here by
// free-ad tickets), then the regular price; the next day starts free again, and the clock set
// back only ever sells at the price.
TEST_F(ItemPackageNonIapTest, AFreePerDayCellGivesOneFreeThenAdsThenSells) {
    GoldCurrency::setValue(5000, true);
    FreeAdTicketCurrency::setValue(2, true);
    ItemGetFreePerDay* item = freePerDay();
    EXPECT_EQ(shownLook(*item), TriState::State1);
    EXPECT_TRUE(item->hasNotification());

    item->onClick();
    EXPECT_EQ(DiamondCurrency::value(), 10);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 2);
    EXPECT_EQ(shownLook(*item), TriState::State2);
    item->onClick();
    item->onClick();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 0);
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_EQ(shownLook(*item), TriState::State3);
    EXPECT_FALSE(item->hasNotification());
    item->onClick();  // nothing left: the regular price
    EXPECT_EQ(GoldCurrency::value(), 3000);
    EXPECT_EQ(DiamondCurrency::value(), 40);
    EXPECT_EQ(drainLists().size(), 4u);

    moveClock(-1);
    item->updateUi();
    EXPECT_EQ(shownLook(*item), TriState::State3);
    item->onClick();
    EXPECT_EQ(GoldCurrency::value(), 1000);
    moveClock(2);
    item->updateUi();
    EXPECT_EQ(shownLook(*item), TriState::State1);
    item->onClick();
    EXPECT_EQ(GoldCurrency::value(), 1000);
    EXPECT_EQ(DiamondCurrency::value(), 60);
}

TEST_F(ItemPackageNonIapTest, AStackOfTwoGrantsThePackageTwiceInOneList) {
    DiamondCurrency::setValue(100, true);
    auto* item = make<ItemPackageNonIap>(PackageType::Gold1);
    item->stackCount = 2;
    on(item);
    item->onClick();
    EXPECT_EQ(GoldCurrency::value(), 10000);
    EXPECT_EQ(drainLists(), (std::vector<Lines>{{{RewardType::Gold, 10000}}}));
    item->onClick();  // short of diamonds: the store's toast, nothing queued
    EXPECT_EQ(GoldCurrency::value(), 10000);
    step();
    EXPECT_EQ(shownList(), nullptr);
}

// A chest's price and its daily limit are taken at the tap; the chest opens in the queue with the
// cell's type and stack, and its close tells the lobby.
TEST_F(ItemPackageNonIapTest, AChestIsPaidAndCountedThenOpens) {
    DiamondCurrency::setValue(2000, true);
    ItemPackageNonIapDailyLimit* item = limited(PackageType::SpecialChest, Id::SpecialChestDiamond);
    auto* chest = item->owner()->addComponent<ItemShopChest>();
    chest->onClickButtonPurchase(*item);
    chest->onClickButtonPurchase(*item);
    EXPECT_EQ(DiamondCurrency::value(), 200);
    EXPECT_EQ(TimedRewardManager::getRewardSnapshot(Id::SpecialChestDiamond, false).availableCount, 0);
    PopupOpenChest* popup = hub->shownPopup<PopupOpenChest>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->packageType, PackageType::SpecialChest);
    EXPECT_EQ(popup->count, 1);
    EXPECT_EQ(rewarded.count, 0);
    closeShown(popup);
    EXPECT_EQ(rewarded.count, 1);
    ASSERT_NE(hub->shownPopup<PopupOpenChest>(), nullptr);  // the second chest, queued
    closeShown(hub->shownPopup<PopupOpenChest>());
    clearToasts();
    chest->onClickButtonPurchase(*item);
    EXPECT_EQ(DiamondCurrency::value(), 200);
    EXPECT_EQ(toasts().size(), 1u);
}

}  // namespace
}  // namespace Quorin::test

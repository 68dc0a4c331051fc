/*
 * Buys a package on the lobby's Shop page by tapping its price, and checks the red dot on the
 * Shop's bar button. The fixture adds one product to the registry before the lobby is built, so
 * the page has a cell to show. The tests read the outcome from the currency balances, the cell's
 * texts, the reward popup and the dot's active flag.
 */
#include "Meta/ShopPageLayout.h"

#include <gtest/gtest.h>

#include <memory>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Input.h"
#include "Engine/Text.h"
#include "Game/Lobby/PageShop.h"
#include "Helper/CurrencyStore.h"
#include "Helper/StoreBindings.h"
#include "Helper/TimedRewardManager.h"
#include "Popup/ItemPackageNonIap.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Game/Lobby/LobbyFixture.h"
#include "tests/Helper/StoreTestSupport.h"

namespace Quorin::test {
namespace {

class ShopPageLayoutTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The balances are static and outlive a test, so they are reset both before and after each
        // one.
        resetAllCurrencies();
        StoreBindings::bind();
        // The product sells 5000 Gold for 100 Diamond; the price returns in the cell's text, and
        // both numbers in the balances after the purchase.
        auto gold = std::make_shared<ProductPackageAsset>();
        gold->packageType = PackageType::Gold1;
        gold->packagePricing = PackagePricing(PriceCurrency::Diamond, 100);
        gold->listPackage = {PackageItem(RewardType::Gold, 5000, 0)};
        registry.listProductPackage.push_back(gold);
    }
    void TearDown() override {
        resetAllCurrencies();
        LobbyTest::TearDown();
    }
    PersistenceAsset registry;
};

// The Shop page lists its cells from the top; a tap on a cell's price buys it like a player's.
TEST_F(ShopPageLayoutTest, ATapOnACellsPriceBuysIt) {
    DiamondCurrency::setValue(250, true);
    build();
    panel->goToPage(LobbyMainPanel::PAGE_SHOP_INDEX);
    settle();
    engine::SceneObject* page = panel->pageViews[LobbyMainPanel::PAGE_SHOP_INDEX]->owner();
    engine::SceneObject* cell = page->findChild("ShopList/Content/CellGold1");
    ASSERT_NE(cell, nullptr);
    auto* item = cell->getComponent<ItemPackageNonIapDailyLimit>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->textPrice->text, "100");
    // The coloured number is what is left today, the second one the limit; a purchase turns 3/3
    // into 2/3.
    EXPECT_EQ(item->textLimit->text, "Daily limit: <color=#7CE85A>3</color>/3");
    engine::SceneObject* button = cell->findChild("ButtonBuy");
    // Scrolled up into view, as a player would.
    static_cast<PageShop*>(panel->pageViews[LobbyMainPanel::PAGE_SHOP_INDEX].get())->listScroll->scrollBy({0, -centreOf(*button).y});
    step();
    // A click outside the page's rectangle would say nothing about buying, so the test makes sure
    // that the scroll brought the button into view.
    ASSERT_TRUE(engine::uiWorldRect(*page).contains(centreOf(*button)));
    engine::Input::click(centreOf(*button));
    step();
    // 250 - 100 leaves 150 Diamond, and the Gold balance grows from its reset state to 5000.
    EXPECT_EQ(DiamondCurrency::value(), 150);
    EXPECT_EQ(GoldCurrency::value(), 5000);
    EXPECT_NE(hub->shownPopup<PopupListPackageReward>(), nullptr);
    EXPECT_EQ(item->textLimit->text, "Daily limit: <color=#7CE85A>2</color>/3");
}

// The Shop's button carries a red dot while the day's free chest waits.
TEST_F(ShopPageLayoutTest, TheShopsDotShowsWhileAFreeClaimWaits) {
    build();
    step(2);
    engine::SceneObject* dot = barItem(LobbyMainPanel::PAGE_SHOP_INDEX)->findChild("Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_TRUE(dot->activeSelf());
    // With the claims used up, the trigger asks for a new check, and the dot is read after two
    // more steps.
    TimedRewardManager::clearRemainingReward(TimedRewardId::NormalChestAd);
    CheckNotificationEvent::trigger();
    step(2);
    EXPECT_FALSE(dot->activeSelf());
}

}  // namespace
}  // namespace Quorin::test

/*
 * Drives the tower popup over four towers paid for in four different ways, and checks which button
 * a row shows, what a buy charges and which tower ends up equipped. SetUp fills the registry
 * before the popup opens; the tests then call the row handlers directly and read the outcome from
 * the buttons and TowerManager's static state. A diamond buy settles inside the handler, while a
 * store buy goes through PurchaseManager's cached purchase and a success event.
 */
#include "Popup/PopupTower.h"

#include <gtest/gtest.h>

#include "Engine/Button.h"
#include "Engine/SceneObject.h"
#include "Engine/Text.h"
#include "Framework/Ui/ButtonText.h"
#include "Game/Lobby/UiCurrentPickTower.h"
#include "Meta/IapMeta.h"
#include "Meta/ResearchPageLayout.h"
#include "Popup/ILvTower.h"
#include "tests/Popup/ProgressionPopupFixture.h"

namespace Quorin::test {
namespace {

// A price in Iap currency counts hundredths: 1499 shows as $14.99 on the button. The package type
// stays None except for the tower sold through the store.
std::shared_ptr<TowerAsset> tower(int id, PriceCurrency currency, int price, PackageType package = PackageType::None) {
    auto t = std::make_shared<TowerAsset>();
    t->id = id;
    t->displayName = "Tower " + std::to_string(id);
    t->effect.content = "Effect of " + std::to_string(id);
    t->pricing.priceCurrency = currency;
    t->pricing.price = price;
    t->packageType = package;
    return t;
}

// Tower 1 free (owned from the start), 2 for gold, 3 for diamonds, 4 from the store.
class PopupTowerTest : public ProgressionPopupTest {
protected:
    void SetUp() override {
        ProgressionPopupTest::SetUp();
        registry.listTower = {tower(1, PriceCurrency::Free, 0), tower(2, PriceCurrency::Gold, 2000),
                              tower(3, PriceCurrency::Diamond, 500),
                              tower(4, PriceCurrency::Iap, 1499, PackageType::EternalTower)};
        registry.listTower[3]->pricing.pid = "tower.eternal";
        addProduct(PackageType::EternalTower, "tower.eternal", 1499);
        ResearchPageLayout::registerTowerModels();
        shown = engine::SceneObject::create("Shown")->addComponent<UiCurrentPickTower>();
        hub->showPopup<PopupTower>();
        step(2);
        popup = PopupTower::instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so row() can index the
        // four rows unchecked.
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->listRows.size(), 4u);
    }
    // Ids start at 1 and follow the registry order, so row(4) is listRows[3].
    ILvTower& row(int id) { return *popup->listRows[static_cast<std::size_t>(id - 1)]; }
    // The four flags are compared as a whole, so one expectation shows both that the right button
    // is on and that the other three are off.
    struct Buttons {
        bool select, gold, diamond, iap;
        bool operator==(const Buttons&) const = default;
    };
    Buttons buttons(int id) {
        ILvTower& r = row(id);
        return {r.buttonSelect->owner()->activeSelf(), r.buttonBuyGold->owner()->activeSelf(),
                r.buttonBuyDiamond->owner()->activeSelf(), r.buttonBuyIap->owner()->activeSelf()};
    }

    UiCurrentPickTower* shown = nullptr;
    PopupTower* popup = nullptr;
};

TEST_F(PopupTowerTest, EachTowerShowsTheButtonOfItsPriceUntilOwned) {
    EXPECT_EQ(buttons(1), (Buttons{true, false, false, false}));
    EXPECT_FALSE(row(1).buttonSelect->interactable()) << "the picked tower";
    EXPECT_TRUE(row(1).frameSelecting->activeSelf());
    EXPECT_EQ(buttons(2), (Buttons{false, true, false, false}));
    EXPECT_EQ(buttons(3), (Buttons{false, false, true, false}));
    EXPECT_EQ(row(3).buttonBuyDiamond->m_Text->text, "500");
    EXPECT_EQ(buttons(4), (Buttons{false, false, false, true}));
    EXPECT_EQ(row(4).buttonBuyIap->m_Text->text, "$14.99");
    EXPECT_EQ(popup->textEffect->text, "Effect of 1");
    EXPECT_EQ(shown->shownTowerId, 1);

    // A preview of a tower not owned changes the text and the frame, not the pick.
    row(3).onClickToPreview();
    EXPECT_EQ(popup->textEffect->text, "Effect of 3");
    EXPECT_TRUE(row(3).frameSelecting->activeSelf());
    EXPECT_FALSE(row(1).frameSelecting->activeSelf());
    // The select button of row 3 is hidden, yet its handler is called: the refusal has to come
    // from the handler itself.
    row(3).onClickButtonEquip();
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 1) << "a tower not owned is not equipped";

    // One diamond short of 500: the buy must leave both the ownership and the balance alone.
    DiamondCurrency::setValue(499, true);
    row(3).onClickButtonBuy();
    EXPECT_FALSE(TowerManager::sLevel->isOwned(3));
    EXPECT_EQ(DiamondCurrency::value(), 499);

    // Exactly the price is enough, 500 - 500 = 0, and the buy equips the tower as well.
    DiamondCurrency::setValue(500, true);
    row(3).onClickButtonBuy();
    EXPECT_TRUE(TowerManager::sLevel->isOwned(3));
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 3);
    EXPECT_EQ(DiamondCurrency::value(), 0);
    EXPECT_EQ(buttons(3), (Buttons{true, false, false, false}));
    EXPECT_FALSE(row(3).buttonSelect->interactable());
    EXPECT_TRUE(row(1).buttonSelect->interactable());
    EXPECT_EQ(shown->shownTowerId, 3) << "the lobby shows the new pick";

    row(1).onClickToPreview();  // owned: equipped
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 1);
}

TEST_F(PopupTowerTest, ABuyIsOneCommit) {
    GoldCurrency::setValue(2000, true);
    {
        // With the write of the pick refused, neither the ownership nor the charge may reach the
        // store: after the restart tower 2 is unowned and the 2000 gold is still there.
        RefusedKey refused(store.file(), "CurrentPick_TowerHelper");
        row(2).onClickButtonBuy();
    }
    restartStores();
    EXPECT_FALSE(TowerManager::sLevel->isOwned(2));
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 1);
    EXPECT_EQ(GoldCurrency::value(), 2000);
}

TEST_F(PopupTowerTest, AStoreTowerIsEquippedAFrameAfterItsPurchase) {
    row(4).onClickButtonBuy();
    // Kept as a copy, since the cache is emptied below and filled again for the real purchase.
    const PackagePurchaseRecord cached = PurchaseManager::getCachedPurchasingGood();
    EXPECT_EQ(cached.packageType, PackageType::EternalTower);
    EXPECT_EQ(cached.itemId, 4);

    PurchaseManager::cachePurchasingGood(PackageType::None);
    PurchaseSuccessEvent::trigger();  // no purchase of any tower's
    step(2);
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 1);

    engine::SceneObject::create("Iap")->addComponent<IapMeta>();  // grants the bought tower
    PurchaseManager::cachePurchasingGood(cached);
    PurchaseSuccessEvent::trigger();
    // The grant is done when the trigger returns, but the pick is still 1; one frame later it is
    // 4.
    EXPECT_TRUE(TowerManager::sLevel->isOwned(4));
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 1);
    step();
    EXPECT_EQ(TowerManager::sCurrentPick->currentId, 4);
    EXPECT_EQ(buttons(4), (Buttons{true, false, false, false}));
}

}  // namespace
}  // namespace Quorin::test

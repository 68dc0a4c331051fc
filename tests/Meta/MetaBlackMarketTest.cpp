#include "Meta/MetaBlackMarket.h"

#include <gtest/gtest.h>

#include "Helper/BlackMarketStore.h"
#include "Helper/HeroManager.h"
#include "Popup/PopupBlackMarket.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

class MetaBlackMarketTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (int g = 1; g <= 6; ++g) {
            auto hero = std::make_shared<HeroAsset>();
            hero->id = g;
            hero->grade = static_cast<HeroGrade>(g);
            registry.listHero.push_back(hero);
            auto relic = std::make_shared<RelicAsset>();
            relic->id = 20 + g;
            relic->grade = static_cast<HeroGrade>(g);
            registry.listRelic.push_back(relic);
        }
    }
    MetaBlackMarket* entrance() {
        engine::SceneObject* o = engine::SceneObject::create("Market").get();
        o->setActive(false);
        auto* meta = o->addComponent<MetaBlackMarket>();
        meta->buttonBlackMarket = engine::SceneObject::create("Button", o);
        meta->textTimeLeft = engine::SceneObject::create("Time", o)->addComponent<engine::Text>();
        o->setActive(true);
        step();
        return meta;
    }
    PopupBlackMarket* open() {
        hub->showPopupBlackMarket();
        step();
        return hub->shownPopup<PopupBlackMarket>();
    }
    static std::string cache() { return engine::PrefStore::getString(std::string(BlackMarketStore::kCacheKey)); }
};

// Open for 4 hours from the show-up, closed until a check more than 6 hours after it, and shut
// while the clock stands before it.
TEST_F(MetaBlackMarketTest, TheEntranceFollowsTheWindow) {
    MetaBlackMarket* meta = entrance();
    EXPECT_TRUE(meta->buttonBlackMarket->activeSelf());
    EXPECT_EQ(meta->textTimeLeft->text, "4h 0m");
    const std::string first = cache();
    struct Case {
        double seconds;
        bool shown;
        bool renewed;
    };
    for (const Case& c : {Case{14400, false, false}, Case{21600, false, false}, Case{-3600, false, false},
                          Case{21601, true, true}}) {
        SCOPED_TRACE(c.seconds);
        engine::Clock::set(kStart.addSeconds(c.seconds));
        meta->checkShowUp();
        EXPECT_EQ(meta->buttonBlackMarket->activeSelf(), c.shown);
        EXPECT_EQ(cache() != first, c.renewed);
    }
    EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 3);
    stepSeconds(2);
    EXPECT_EQ(meta->textTimeLeft->text, "3h 59m");
}

// A row bought is sold out and paid in one commit with its cards; a reroll by ad (a ticket here)
// brings six new offers, all buyable, and one reroll less, also in one commit.
TEST_F(MetaBlackMarketTest, BuyingARowAndRerollingAreEachOneCommit) {
    DiamondCurrency::setValue(100000, true);
    GoldCurrency::setValue(1000000, true);
    PopupBlackMarket* popup = open();
    ASSERT_NE(popup, nullptr);
    ILvBlackMarket* row = popup->listItem[2].get();
    const BlackMarketPackageItem offer = row->packageItem;
    {
        RefusedKey refused(store.file(), std::string(BlackMarketStore::kPurchasedIndexKey));
        row->onClick();
    }
    restart();
    EXPECT_EQ(DiamondCurrency::value() + GoldCurrency::value(), 1100000);
    EXPECT_FALSE(BlackMarketStore::isIndexPurchased(2));
    closeShown(shownList());

    popup->refreshMarket();
    row->onClick();
    row->onClick();
    EXPECT_EQ(DiamondCurrency::value() + GoldCurrency::value(), 1100000 - offer.price);
    EXPECT_TRUE(BlackMarketStore::isIndexPurchased(2));
    EXPECT_TRUE(row->markerSoldOut->activeSelf());
    EXPECT_FALSE(row->buttonPrice->interactable());
    ASSERT_NE(shownList(), nullptr);
    EXPECT_EQ(linesOf(shownList()), (std::vector<std::pair<RewardType, int>>{{static_cast<RewardType>(offer.rewardType), offer.amount}}));
    closeShown(shownList());

    FreeAdTicketCurrency::setValue(4, true);
    const std::string before = cache();
    {
        RefusedKey refused(store.file(), std::string(BlackMarketStore::kRefreshCountLeftKey));
        popup->onClickButtonRefresh();
    }
    restart();
    EXPECT_EQ(cache(), before);
    EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 3);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 4);

    for (int left = 2; left >= 0; --left) {
        popup->onClickButtonRefresh();
        EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), left);
        EXPECT_FALSE(BlackMarketStore::isIndexPurchased(2));
        EXPECT_FALSE(row->markerSoldOut->activeSelf());
    }
    EXPECT_NE(cache(), before);
    EXPECT_FALSE(popup->buttonRefresh->interactable());
    popup->onClickButtonRefresh();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 1);
    EXPECT_EQ(BlackMarketStore::getRefreshCountLeft(), 0);
}

// The popup's rows are asked against the store at each tap: a row drawn in a window that has
// ended sells nothing, and one from before a new window neither sells its old offer nor marks the
// new one sold; the popup then shows what the store holds.
TEST_F(MetaBlackMarketTest, ATapSellsOnlyTheStoresCurrentOffer) {
    DiamondCurrency::setValue(100000, true);
    GoldCurrency::setValue(1000000, true);
    const auto wealth = [] { return DiamondCurrency::value() + GoldCurrency::value(); };
    PopupBlackMarket* popup = open();
    ASSERT_NE(popup, nullptr);
    ILvBlackMarket* row = popup->listItem[1].get();

    engine::Clock::set(kStart.addSeconds(21601));
    row->onClick();
    EXPECT_EQ(wealth(), 1100000);
    EXPECT_FALSE(BlackMarketStore::isIndexPurchased(1));
    EXPECT_EQ(shownList(), nullptr);
    EXPECT_EQ(row->packageItem, BlackMarketStore::getListPackageFromCache()[1]) << "redrawn from the store";
    row->onClick();
    EXPECT_EQ(wealth(), 1100000 - row->packageItem.price) << "the new offer sells";
    closeShown(shownList());

    engine::Clock::set(kStart.addSeconds(21601 + 14400));
    ILvBlackMarket* other = popup->listItem[2].get();
    other->onClick();
    EXPECT_EQ(wealth(), 1100000 - row->packageItem.price);
    EXPECT_FALSE(BlackMarketStore::isIndexPurchased(2));
    EXPECT_EQ(shownList(), nullptr);
    step(3);
    EXPECT_EQ(hub->shownPopup<PopupBlackMarket>(), nullptr) << "a closed window closes the popup";
}

// The popup closes itself when the window's countdown passes zero.
TEST_F(MetaBlackMarketTest, ThePopupClosesWithTheWindow) {
    BlackMarketStore::getLastShowUpTime();
    engine::Clock::set(kStart.addSeconds(14398));
    PopupBlackMarket* popup = open();
    EXPECT_EQ(popup->textTimeLeft->text, "Closes in 00:00:02");
    stepSeconds(2);
    EXPECT_EQ(popup->textTimeLeft->text, "Closes in 00:00:00");
    EXPECT_FALSE(popup->isClosing());
    stepSeconds(1);
    EXPECT_EQ(hub->shownPopup<PopupBlackMarket>(), nullptr);

    // The clock moved past the window's end while the popup counts: it closes on the store's word.
    engine::Clock::set(kStart.addSeconds(60));
    popup = open();
    ASSERT_NE(popup, nullptr);
    engine::Clock::set(kStart.addSeconds(14400));
    stepSeconds(1);
    EXPECT_EQ(hub->shownPopup<PopupBlackMarket>(), nullptr);
}

}  // namespace
}  // namespace Quorin::test

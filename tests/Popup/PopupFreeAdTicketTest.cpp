#include "Popup/PopupFreeAdTicket.h"

#include <gtest/gtest.h>

#include "Engine/Time.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/TimedRewardManager.h"
#include "Meta/FreeAdTicketMeta.h"
#include "Popup/PopupClaimReward.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

using Id = TimedRewardId;

class PopupFreeAdTicketTest : public ShopTest {
protected:
    PopupFreeAdTicket* open() {
        hub->showPopupFreeAdTicket();
        step();
        return hub->shownPopup<PopupFreeAdTicket>();
    }
    static void closeRewardedAd(bool rewardPaid = true) {
        AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::Rewarded, rewardPaid);
    }
};

// Each closed rewarded ad advances the ad row (0, 1, 2, 3 watched) until only its claim is left;
// the claim gives 2 tickets once a day, and not again with the clock set back.
TEST_F(PopupFreeAdTicketTest, ThreeAdsThenOneClaimADay) {
    auto* tracker = engine::SceneObject::create("Tracker")->addComponent<FreeAdTicketMeta>();
    PopupFreeAdTicket* popup = open();
    for (int watched = 0; watched <= 3; ++watched) {
        popup->refreshRows();
        EXPECT_EQ(popup->itemAd->textCondition->text, "Ads watched " + std::to_string(watched) + "/3");
        EXPECT_EQ(popup->itemAd->button->interactable(), watched == 3);
        closeRewardedAd(false);  // failed, or closed early: no reward, no progress
        closeRewardedAd();
    }
    EXPECT_EQ(TimedRewardManager::getRewardSnapshot(Id::FreeAdTicketWatchAd, false).availableCount, 1);
    EXPECT_TRUE(FreeAdTicketMeta::hasTicketWaiting());
    popup->onClickButtonClaimAd();
    popup->onClickButtonClaimAd();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 2);
    EXPECT_EQ(popup->itemAd->textCondition->text, "Ads watched 3/3");
    EXPECT_FALSE(popup->itemAd->button->interactable());
    EXPECT_NE(hub->shownPopup<PopupClaimReward>(), nullptr);

    moveClock(-1);
    for (int i = 0; i < 4; ++i) closeRewardedAd();
    popup->onClickButtonClaimAd();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 2);
    moveClock(2);
    popup->refreshRows();
    EXPECT_EQ(popup->itemAd->textCondition->text, "Ads watched 0/3");
    engine::SceneObject::destroy(tracker->owner());
}

// 29 minutes played shows 29 and waits; 30 enables the claim, while the counter's red notice
// waits for more than 30 minutes.
TEST_F(PopupFreeAdTicketTest, ThirtyMinutesOfPlayGiveTwoTickets) {
    const auto played = [](int seconds) {
        DateUtility::setLastOnlineDate(DateUtility::getNowDateInt());
        DateUtility::setOnlineTimeInDay(seconds - static_cast<int>(engine::Time::realtimeAsDouble()));
    };
    played(1799);
    PopupFreeAdTicket* popup = open();
    EXPECT_EQ(popup->item30Mins->textCondition->text, "Played 29/30 min");
    EXPECT_FALSE(popup->item30Mins->button->interactable());
    popup->onClickButtonClaim30Mins();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 0);
    played(1800);
    popup->refreshRows();
    EXPECT_EQ(popup->item30Mins->textCondition->text, "Played 30/30 min");
    EXPECT_TRUE(popup->item30Mins->button->interactable());
    EXPECT_FALSE(FreeAdTicketMeta::hasTicketWaiting());
    played(1801);
    EXPECT_TRUE(FreeAdTicketMeta::hasTicketWaiting());
    popup->onClickButtonClaim30Mins();
    popup->onClickButtonClaim30Mins();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 2);
    EXPECT_FALSE(popup->item30Mins->button->interactable());
    EXPECT_FALSE(FreeAdTicketMeta::hasTicketWaiting());
}

// A diamond purchase readies the purchase ticket (3 tickets); packs sell for diamonds, exactly
// affordable included.
TEST_F(PopupFreeAdTicketTest, APurchaseTicketAndDiamondPacks) {
    auto* tracker = engine::SceneObject::create("Tracker")->addComponent<FreeAdTicketMeta>();
    PopupFreeAdTicket* popup = open();
    EXPECT_EQ(popup->listItemPack[0]->textAmount->text, "x5");
    EXPECT_EQ(popup->listItemPack[0]->textPrice->text, "x300");
    EXPECT_EQ(popup->itemBuyGem->textCondition->text, "Diamond purchases 0/1");
    PurchaseManager::cachePurchasingGood(PackageType::Diamond2);
    PurchaseSuccessEvent::trigger();
    PurchaseSuccessEvent::trigger();  // only once a day
    popup->refreshRows();
    EXPECT_EQ(popup->itemBuyGem->textCondition->text, "Diamond purchases 1/1");
    popup->onClickButtonClaimBuyGem();
    EXPECT_EQ(FreeAdTicketCurrency::value(), 3);

    DiamondCurrency::setValue(300, true);
    popup->onClickButtonBuyWithDiamond(0);
    EXPECT_EQ(DiamondCurrency::value(), 0);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 8);
    EXPECT_EQ(popup->textAmount->text, "8");
    popup->onClickButtonBuyWithDiamond(1);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 8);
    engine::SceneObject::destroy(tracker->owner());
}

// Time played is saved when the application quits: added to today's, started afresh on a new day
// with only the seconds since midnight, and left alone with the clock before the saved day.
TEST_F(PopupFreeAdTicketTest, TimePlayedIsSavedAtQuit) {
    stepSeconds(100);
    const int run = static_cast<int>(engine::Time::realtimeAsDouble());
    DateUtility::setLastOnlineDate(DateUtility::getNowDateInt());
    DateUtility::setOnlineTimeInDay(600);
    FreeAdTicketMeta::saveOnlineTime();
    EXPECT_EQ(DateUtility::getPrevOnlineTimeInDay(), 600 + run);

    engine::Clock::set(engine::DateTime{2024, 3, 14, 0, 0, 30});  // past midnight
    FreeAdTicketMeta::saveOnlineTime();
    EXPECT_EQ(DateUtility::getLastOnlineDate(), 20240314);
    EXPECT_EQ(DateUtility::getPrevOnlineTimeInDay(), 30);

    engine::Clock::set(kStart);  // back a day
    FreeAdTicketMeta::saveOnlineTime();
    EXPECT_EQ(DateUtility::getLastOnlineDate(), 20240314);
    EXPECT_EQ(DateUtility::getPrevOnlineTimeInDay(), 30);
    EXPECT_EQ(DateUtility::getNowOnlineTimeInDay(), 0);
}

}  // namespace
}  // namespace Quorin::test

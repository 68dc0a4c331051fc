#include "Popup/PopupBuyStamina.h"

#include <gtest/gtest.h>

#include "Helper/StaminaStore.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

using PopupBuyStaminaTest = ShopTest;

TEST_F(PopupBuyStaminaTest, DiamondsBuyFifteenAndAShortfallBuysNothing) {
    StaminaStore::setStamina(2);
    DiamondCurrency::setValue(119, true);
    hub->showPopupBuyStamina();
    auto* popup = hub->shownPopup<PopupBuyStamina>();
    ASSERT_NE(popup, nullptr);
    step();
    EXPECT_EQ(popup->textAmountDiamond->text, "x15");
    EXPECT_EQ(popup->textDiamondPrice->text, "60");
    popup->onClickButtonBuyWithDiamond();
    EXPECT_EQ(StaminaStore::stamina(), 17);
    EXPECT_EQ(DiamondCurrency::value(), 59);
    ASSERT_NE(shownList(), nullptr);
    EXPECT_EQ(linesOf(shownList()), (std::vector<std::pair<RewardType, int>>{{RewardType::Stamina, 15}}));
    EXPECT_TRUE(popup->isClosing());
    closeShown(shownList());

    hub->showPopupBuyStamina();
    popup = hub->shownPopup<PopupBuyStamina>();  // the closed one was destroyed
    step();
    popup->onClickButtonBuyWithDiamond();
    EXPECT_EQ(StaminaStore::stamina(), 17);
    EXPECT_EQ(DiamondCurrency::value(), 59);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_EQ(toasts().size(), 1u);
}

// The ad's stamina lands when the ad pays (a ticket here), before the queue shows its list; the
// stamina popup closes as the list opens.
TEST_F(PopupBuyStaminaTest, AnAdGivesFiveAtOnceAndShowsThemInTheQueue) {
    StaminaStore::setStamina(10);
    FreeAdTicketCurrency::setValue(1, true);
    hub->showPopupBuyStamina();
    auto* popup = hub->shownPopup<PopupBuyStamina>();
    step();
    popup->onClickButtonGetAd();
    EXPECT_EQ(StaminaStore::stamina(), 15);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 0);
    restart();  // both in the store's file
    EXPECT_EQ(FreeAdTicketCurrency::value(), 0);
    StaminaStore::init();
    EXPECT_EQ(StaminaStore::stamina(), 15);
    ASSERT_NE(shownList(), nullptr);
    EXPECT_TRUE(popup->isClosing());
}

// Spending from a full tank starts the half-hour step: the countdown shows it and counts down
// each second; a full tank shows no countdown.
TEST_F(PopupBuyStaminaTest, TheCountdownShowsTheNextRecoveryStep) {
    StaminaStore::tryToConsume(3, false);
    hub->showPopupBuyStamina();
    auto* popup = hub->shownPopup<PopupBuyStamina>();
    step();
    EXPECT_TRUE(popup->nodeCountdown_Full->isPositive());
    EXPECT_EQ(popup->textCountdownTime->text, "+5 in 30:00");
    stepSeconds(1);
    EXPECT_EQ(popup->textCountdownTime->text, "+5 in 29:59");
    StaminaStore::setStamina(30);  // raises StaminaUpdatedEvent
    EXPECT_FALSE(popup->nodeCountdown_Full->isPositive());
}

}  // namespace
}  // namespace Quorin::test

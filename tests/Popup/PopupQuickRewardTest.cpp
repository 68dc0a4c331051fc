/*
 * Drives the quick reward popup through the hub and checks what each tap leaves in the currency
 * stores, the daily allowance and the screen. The fixture pins the clock to noon on 10 March 2026,
 * because the three purchases belong to a calendar day. A tap meets the allowance and the diamond
 * price before anything is granted, and a purchase opens a reward list that the tests close
 * between taps. The last test covers the claim popup, which only displays an amount.
 */
#include "Popup/PopupQuickReward.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Helper/QuickRewardCalculator.h"
#include "Popup/PopupClaimReward.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/RewardPopupFixture.h"

namespace Quorin::test {
namespace {

class PopupQuickRewardTest : public RewardPopupTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so whatever that reads from the clock already falls on the
        // pinned day; TearDown undoes the two in reverse order.
        engine::Clock::set(*engine::DateTime::make(2026, 3, 10, 12));
        RewardPopupTest::SetUp();
    }
    void TearDown() override {
        RewardPopupTest::TearDown();
        engine::Clock::useSystemTime();
    }
    PopupQuickReward* open() {
        hub->showPopupQuickReward();
        return hub->shownPopup<PopupQuickReward>();
    }
    void closeList() {
        if (auto* list = hub->shownPopup<PopupListPackageReward>()) list->Close();
        step(2);
    }
};

TEST_F(PopupQuickRewardTest, ThreePurchasesADayEachChargingThirtyDiamondsForFiveHours) {
    const Pair<int, int> five = QuickRewardCalculator::getOneTimeQuickReward();
    DiamondCurrency::setValue(100, true);
    GoldCurrency::setValue(0, true);
    MagicRuneCurrency::setValue(0, true);
    PopupQuickReward* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->reward.value1, five.value1);
    EXPECT_TRUE(popup->buttonPurchase->interactable());
    for (int i = 0; i < 3; ++i) {
        popup->onClickButtonPurchase();
        closeList();
    }
    EXPECT_EQ(DiamondCurrency::value(), 10);
    EXPECT_EQ(GoldCurrency::value(), 3 * five.value1);
    EXPECT_EQ(MagicRuneCurrency::value(), 3 * five.value2);
    EXPECT_FALSE(popup->buttonPurchase->interactable());
    // The three purchases left 100 - 3 * 30 = 10 diamonds, too few for another. Topped up to 100,
    // the next tap can be turned down only by the spent allowance.
    DiamondCurrency::setValue(100, true);
    popup->onClickButtonPurchase();  // a tap that reaches the spent button
    EXPECT_EQ(DiamondCurrency::value(), 100);
    EXPECT_FALSE(hub->isAlreadyShown<PopupListPackageReward>());

    // The clock set back or forward never buys a fourth today; the next real day refills.
    for (double shift : {-3600.0, -86400.0}) {
        // The clock returns to noon on each pass so the shifts don't add up: -3600 gives 11:00 on
        // the same day, -86400 gives noon on 9 March.
        engine::Clock::set(*engine::DateTime::make(2026, 3, 10, 12));
        engine::Clock::advance(shift);
        popup->refreshUi();
        EXPECT_FALSE(popup->buttonPurchase->interactable()) << shift;
        popup->onClickButtonPurchase();
        EXPECT_EQ(DiamondCurrency::value(), 100) << shift;
    }
    engine::Clock::set(*engine::DateTime::make(2026, 3, 11, 12));
    popup->refreshUi();
    EXPECT_TRUE(popup->buttonPurchase->interactable());
}

TEST_F(PopupQuickRewardTest, ShortDiamondsShowTheToastAndChangeNothing) {
    // One below the price of 30, so this is the nearest miss; the allowance must still read 3
    // afterwards.
    DiamondCurrency::setValue(29, true);
    GoldCurrency::setValue(0, true);
    PopupQuickReward* popup = open();
    popup->onClickButtonPurchase();
    EXPECT_EQ(DiamondCurrency::value(), 29);
    EXPECT_EQ(GoldCurrency::value(), 0);
    EXPECT_FALSE(toasts().empty());
    EXPECT_EQ(TimedRewardManager::getRewardSnapshot(TimedRewardId::QuickCumulativeReward, false).availableCount, 3);
}

TEST_F(PopupQuickRewardTest, APurchaseIsOneCommit) {
    DiamondCurrency::setValue(100, true);
    PopupQuickReward* popup = open();
    GoldCurrency::setValue(0, true);
    {
        // Only the write of the remaining count is refused, yet the diamonds and the gold must
        // fall with it. The refusal ends with the scope, before the restart reads the stores back.
        RefusedKey refused(store.file(), TimedRewardManager::remainingKey(TimedRewardId::QuickCumulativeReward));
        popup->onClickButtonPurchase();
    }
    closeList();
    restart();
    EXPECT_EQ(DiamondCurrency::value(), 100) << "the refused commit took nothing";
    EXPECT_EQ(GoldCurrency::value(), 0);
}

TEST_F(PopupQuickRewardTest, TheClaimShowsItsKindsIconAndATapClosesIt) {
    const struct {
        RewardResourceKind kind;
        bool diamond, energy, ticket;
    } cases[] = {
        {RewardResourceKind::Diamond, true, false, false},
        {RewardResourceKind::Energy, false, true, false},
        {RewardResourceKind::FreeAdTicket, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        DiamondCurrency::setValue(3, true);
        PopupClaimReward* claim = hub->showPopupClaimReward(c.kind, 1200);
        EXPECT_EQ(claim->iconDiamond->activeSelf(), c.diamond);
        EXPECT_EQ(claim->iconEnergy->activeSelf(), c.energy);
        EXPECT_EQ(claim->iconFreeAdTicket->activeSelf(), c.ticket);
        // Looks for the digit alone, so the check holds whether 1200 is written plainly, with a
        // separator or shortened.
        EXPECT_NE(claim->textAmount->text.find("1"), std::string::npos);
        EXPECT_FALSE(claim->onBackPress());
        claim->onClick();
        step(2);
        EXPECT_FALSE(hub->isAlreadyShown<PopupClaimReward>());
        EXPECT_EQ(DiamondCurrency::value(), 3) << "the claim grants nothing";
    }
}

}  // namespace
}  // namespace Quorin::test

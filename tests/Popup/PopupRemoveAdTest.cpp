/*
 * Buys the ad-free pack from its popup and follows the result. Pressing the purchase button only
 * records the good being bought; the success event then makes the grant, disables the button,
 * closes the offer and starts the claims. The claims run one after the other, so the test has to
 * close the first before it can look for the second.
 */
#include "Popup/PopupRemoveAd.h"

#include <gtest/gtest.h>

#include "Meta/IapMeta.h"
#include "Popup/PanelRemoveAd.h"
#include "Popup/PopupClaimReward.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

class PopupRemoveAdTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        package(PackageType::AdFree, iap("quorin.adfree", 499), {PackageItem(RewardType::AdFree, 1, 0)});
        engine::SceneObject::create("IapMeta")->addComponent<IapMeta>();  // the grant
    }
};

// The purchase's grant adds 3500 diamonds and 10 tickets at once; the panel shows the diamonds' claim and,
// once that closes, the tickets'; the offer closes and its button is done.
TEST_F(PopupRemoveAdTest, BuyingAdFreeAddsDiamondsAndTicketsThenShowsBothClaims) {
    PopupRemoveAd* popup = hub->showPopupBuyRemoveAdPack(true);
    step();
    EXPECT_TRUE(popup->nodeActiveAsking->isPositive());
    auto* panel = popup->owner()->getComponentInChildren<PanelRemoveAd>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textDiamondAmount->text, "x3500");
    // The price is registered as 499 and shown in dollars, so it counts cents.
    EXPECT_EQ(panel->buttonPurchase->uiText()->text, "$4.99");
    panel->onClickButtonPurchase();
    EXPECT_EQ(PurchaseManager::getCachedPurchasingGood().packageType, PackageType::AdFree);
    // The test raises the event itself, and everything up to the first claim happens here without
    // a frame step.
    PurchaseSuccessEvent::trigger();
    EXPECT_EQ(DiamondCurrency::value(), 3500);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 10);
    EXPECT_FALSE(panel->buttonPurchase->interactable());
    EXPECT_TRUE(popup->isClosing());
    PopupClaimReward* claim = hub->shownPopup<PopupClaimReward>();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->reward, RewardResourceKind::Diamond);
    EXPECT_EQ(claim->value, 3500);
    closeShown(claim);
    // Looked up again, since closing one claim is what brings the next.
    claim = hub->shownPopup<PopupClaimReward>();
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->reward, RewardResourceKind::FreeAdTicket);
    EXPECT_EQ(claim->value, 10);
    closeShown(claim);
    EXPECT_EQ(hub->shownPopup<PopupClaimReward>(), nullptr);
}

}  // namespace
}  // namespace Quorin::test

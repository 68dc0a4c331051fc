/*
 * Sets up three ticket offers and three balances, opens the ticket popup through the hub, reads
 * its panel by child path and then buys and closes by tapping. Packages and balances are in place
 * before the popup opens, so the texts read first must already reflect them. The taps go through
 * hit testing, so a covered button fails the test even if its handler works.
 */
#include "Popup/GetDungeonTicketTemplate.h"

#include <gtest/gtest.h>

#include "Engine/Input.h"
#include "Engine/UiHitTest.h"
#include "Framework/Ui/UiResourceGoldDungeonTicket.h"
#include "Framework/Ui/UiResourceTimeDungeonTicket.h"
#include "Popup/ItemPackageNonIap.h"
#include "tests/Popup/ShopFixture.h"

namespace Quorin::test {
namespace {

using GetDungeonTicketTest = ShopTest;
using engine::SceneObject;

// The offer a dungeon opens without its ticket: per kind the tickets held and the ad and diamond
// offers with their prices and limits; the diamond one buys a ticket, and the X closes it.
TEST_F(GetDungeonTicketTest, ShowsEachKindsTicketsAndOffersAndCloses) {
    using P = PackageType;
    const PackageItem gold(RewardType::GoldDungeonTicket, 1, 0), time(RewardType::TimeDungeonTicket, 1, 0);
    package(P::GoldDungeonTicketAd, PackagePricing(PriceCurrency::Ad, 0), {gold});
    package(P::GoldDungeonTicketDiamond, PackagePricing(PriceCurrency::Diamond, 50), {gold});
    package(P::TimeDungeonTicketDiamond, PackagePricing(PriceCurrency::Diamond, 80), {time});
    // The two kinds hold different amounts, 0 and 2, so that swapped counters would show up in the
    // texts.
    GoldDungeonTicketCurrency::setValue(0, true);
    TimeDungeonTicketCurrency::setValue(2, true);
    // Exactly the price of the gold offer: the purchase below must succeed at equality and leave
    // 0.
    DiamondCurrency::setValue(50, true);
    hub->showPopupGetDungeonTicket();
    // Found by key as a plain Popup; the closing check at the end has to use the same key.
    auto* popup = hub->shownPopup<Popup>(std::string(CanvasGlobal::kKeyGetDungeonTicket));
    ASSERT_NE(popup, nullptr);
    step(2);
    SceneObject* panel = popup->owner()->findChild("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->findChild("Gold")->getComponent<UiResourceGoldDungeonTicket>()->textValue->text, "0");
    EXPECT_EQ(panel->findChild("Time")->getComponent<UiResourceTimeDungeonTicket>()->textValue->text, "2");
    auto* goldAd = panel->findChild("Gold/OfferAd")->getComponent<ItemPackageNonIapDailyLimit>();
    auto* goldDiamond = panel->findChild("Gold/OfferDiamond")->getComponent<ItemPackageNonIapDailyLimit>();
    auto* timeDiamond = panel->findChild("Time/OfferDiamond")->getComponent<ItemPackageNonIapDailyLimit>();
    EXPECT_EQ(goldAd->textPrice->text, std::string(ItemPackageNonIap::kAdPriceText));
    EXPECT_EQ(goldDiamond->textPrice->text, "50");
    EXPECT_EQ(timeDiamond->textPrice->text, "80");
    EXPECT_EQ(goldDiamond->listTextRewardAmount.front()->text, "1");
    EXPECT_FALSE(goldDiamond->textLimit->text.empty());
    // Every part lies on the panel.
    const engine::Rect back = engine::uiWorldRect(*panel);
    for (const char* part : {"ButtonClose", "Gold/OfferAd", "Time/OfferDiamond/ButtonBuy", "Time/Held"}) {
        // Two opposite corners inside the panel are enough, since both shapes are upright
        // rectangles.
        const engine::Rect r = engine::uiWorldRect(*panel->findChild(part));
        EXPECT_TRUE(back.contains({r.x, r.y}) && back.contains({r.xMax(), r.yMax()})) << part;
    }

    // Clicks the centre of an object, after checking that the topmost target there is the object
    // itself or one of its children, such as a label. ASSERT_TRUE leaves only this lambda: on a
    // miss the failure is recorded, the click is skipped and the test body carries on.
    const auto tap = [](SceneObject& o) {
        const engine::Vector2 at = engine::uiWorldRect(o).center();
        SceneObject* target = engine::UiHitTest::topmostTarget(at);
        ASSERT_TRUE(target == &o || (target && target->isChildOf(&o))) << o.name();
        engine::Input::click(at);
        step();
    };
    tap(*panel->findChild("Gold/OfferDiamond/ButtonBuy"));
    EXPECT_EQ(DiamondCurrency::value(), 0);
    EXPECT_EQ(GoldDungeonTicketCurrency::value(), 1);
    // The purchase leaves a reward list on show. It is closed first so that it cannot be the
    // topmost target over the close button.
    closeShown(shownList());

    tap(*panel->findChild("ButtonClose"));
    step(3);
    EXPECT_FALSE(hub->isAlreadyShown<Popup>(std::string(CanvasGlobal::kKeyGetDungeonTicket)));
}

}  // namespace
}  // namespace Quorin::test

/*
 * Plays purchases through MetaBuyEquipment and follows the coins, the price label, the claim popup
 * and the director's pause. The holder's equipment list is the pool, the player keeps the coins
 * and the pieces, and the hub shows what opened. Popups need frames to open and close, so the
 * tests step between a click and a check of the hub, while coins, price and pause are read
 * straight after the click.
 */
#include "Meta/MetaBuyEquipment.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Toast.h"
#include "Game/BattleConstants.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupListEquipment.h"
#include "tests/Popup/BattleChoiceFixture.h"

namespace Quorin::test {
namespace {

class MetaBuyEquipmentTest : public BattleChoiceTest {
protected:
    void SetUp() override {
        BattleChoiceTest::SetUp();
        holder->listEquipmentAsset = {piece(1), piece(2, GradeColor::Red)};
        SceneObject* o = SceneObject::create("Equipment", battle).get();
        // Kept inactive until textPrice is set, so nothing that runs on activation meets a missing
        // label.
        o->setActive(false);
        meta = o->addComponent<MetaBuyEquipment>();
        meta->textPrice = SceneObject::create("Price", o)->addComponent<engine::Text>();
        o->setActive(true);
        step();
    }
    // updateCoin takes a difference, not a total: with 10 coins held, setCoins(49) passes 39, and
    // with 60 held it passes -11.
    void setCoins(int coins) { player->updateCoin(static_cast<float>(coins - player->currencyCoinInt()), false); }
    bool priceReadsAffordable() const {
        return meta->textPrice->text.find(BattleConstants::kColorAffordable) != std::string::npos;
    }
    // A failed ASSERT leaves just this helper; the calling test carries on after it.
    void claimAndClose() {
        step(2);
        auto* claim = hub->shownPopup<PopupClaimEquipment>();
        ASSERT_NE(claim, nullptr);
        claim->onClickButtonGet();
        step(2);
    }
    MetaBuyEquipment* meta = nullptr;
};

TEST_F(MetaBuyEquipmentTest, PricesRiseByTenAndShowAtOnce) {
    setCoins(1000);
    int spent = 0;
    // The three purchases cost 50 + 60 + 70 = 180, so the coins go from 1000 through 950 and 890
    // to 820.
    for (int price : {50, 60, 70}) {
        EXPECT_EQ(meta->price, price);
        EXPECT_NE(meta->textPrice->text.find(std::to_string(price)), std::string::npos);
        meta->onClickButtonBuy();
        spent += price;
        EXPECT_EQ(player->currencyCoinInt(), 1000 - spent);
        // Read before the piece is claimed and with no frame stepped, so the click itself has to
        // put the next price on the label.
        EXPECT_NE(meta->textPrice->text.find(std::to_string(price + 10)), std::string::npos);
        EXPECT_TRUE(director->isPaused());
        claimAndClose();
        EXPECT_FALSE(director->isPaused());
    }
    EXPECT_EQ(player->listEquipment().size(), 3u);
}

TEST_F(MetaBuyEquipmentTest, ShortOfCoinsOnlyAToastShowsAndThePriceColourFollowsTheCoins) {
    // One coin short of the first price of 50; the switch to 50 further down hits the exact limit,
    // which is enough to buy.
    setCoins(49);
    step();
    EXPECT_FALSE(priceReadsAffordable());
    meta->onClickButtonBuy();
    step(2);
    EXPECT_EQ(hub->shownPopup<PopupClaimEquipment>(), nullptr);
    EXPECT_TRUE(hub->toast->owner()->activeSelf());
    EXPECT_EQ(player->currencyCoinInt(), 49);
    EXPECT_EQ(meta->purchaseCount, 0);
    // No step follows, so the colour has to change with the coin update itself and not on a later
    // frame.
    setCoins(50);
    EXPECT_TRUE(priceReadsAffordable());
}

TEST_F(MetaBuyEquipmentTest, AnEmptyPoolClosesTheDropWithTheCoinsSpent) {
    // The purchase is charged before the empty pool matters: all 50 coins go, no piece arrives,
    // and the battle must not be left paused by a popup with nothing to claim.
    holder->listEquipmentAsset.clear();
    setCoins(50);
    meta->onClickButtonBuy();
    step(3);
    EXPECT_EQ(hub->shownPopup<PopupClaimEquipment>(), nullptr);
    EXPECT_EQ(player->currencyCoinInt(), 0);
    EXPECT_TRUE(player->listEquipment().empty());
    EXPECT_FALSE(director->isPaused());
}

TEST_F(MetaBuyEquipmentTest, TheInventoryOpensPaused) {
    meta->onClickButtonInventory();
    step(2);
    auto* list = hub->shownPopup<PopupListEquipment>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(director->isPaused());
    list->Close();
    step(2);
    EXPECT_FALSE(director->isPaused());
}

}  // namespace
}  // namespace Quorin::test

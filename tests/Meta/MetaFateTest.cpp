/*
 * Buys fates through MetaFate and follows the card, the spin popup, the claimed fate and the
 * pause. The holder's fate list decides what can be drawn, so each test puts a single fate there
 * to make the result certain. A purchase goes from the click through the spin to the confirm
 * button, and an equipment fate then hands over to the claim popup while the battle stays paused.
 */
#include "Meta/MetaFate.h"

#include <gtest/gtest.h>

#include "Engine/Button.h"
#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Framework/Ui/Toast.h"
#include "Game/BattleConstants.h"
#include "Popup/BattleChoiceTemplates.h"
#include "Popup/PopupClaimEquipment.h"
#include "Popup/PopupFate.h"
#include "tests/Popup/BattleChoiceFixture.h"

namespace Quorin::test {
namespace {

class MetaFateTest : public BattleChoiceTest {
protected:
    void SetUp() override {
        BattleChoiceTest::SetUp();
        SceneObject* o = SceneObject::create("Fate", battle).get();
        // Inactive until the price label is attached, so activation finds the component complete.
        o->setActive(false);
        meta = o->addComponent<MetaFate>();
        meta->textPrice = SceneObject::create("Price", o)->addComponent<engine::Text>();
        o->setActive(true);
    }
    bool priceShowsHeld() const {
        return meta->textPrice->text.find(BattleConstants::kColorAffordable) != std::string::npos;
    }
    // Buys a fate and confirms it once the spin has stopped.
    void buyAndConfirm() {
        meta->onClickButtonBuy();
        step(2);
        // The spin has to finish before the confirm button is pressed; the 0.1 s is a margin for
        // frame rounding.
        stepSeconds(BattleChoiceTemplates::kSpinSeconds + 0.1);
        ASSERT_NE(hub->shownPopup<PopupFate>(), nullptr);
        hub->shownPopup<PopupFate>()->onClickButtonConfirm();
        step(2);
    }
    MetaFate* meta = nullptr;
};

TEST_F(MetaFateTest, WithoutACardOnlyAToastShows) {
    // A fate is on offer here, so the missing card is the sole reason why nothing opens.
    holder->listFateAsset = {bonus<FateAsset>(1)};
    ASSERT_EQ(player->currencyFateCard(), 0);
    EXPECT_FALSE(priceShowsHeld());
    meta->onClickButtonBuy();
    step(2);
    EXPECT_EQ(hub->shownPopup<PopupFate>(), nullptr);
    EXPECT_TRUE(hub->toast->owner()->activeSelf());
    EXPECT_EQ(player->currencyFateCard(), 0);
    EXPECT_FALSE(director->isPaused());
}

TEST_F(MetaFateTest, ACardBuysOneFatePausedAndIsClaimed) {
    auto fate = bonus<FateAsset>(2);
    fate->value1 = 40;
    holder->listFateAsset = {fate};
    player->updateFateCard(1);
    // Checked with no step after the card arrives, so the label has to follow the card count at
    // once.
    EXPECT_TRUE(priceShowsHeld());
    // Read after the card is added and before the purchase, which leaves the fate's own payment as
    // the difference.
    const int coins = player->currencyCoinInt();
    buyAndConfirm();
    EXPECT_FALSE(priceShowsHeld());
    EXPECT_EQ(player->currencyFateCard(), 0);
    ASSERT_TRUE(meta->claimedFate);
    EXPECT_EQ(meta->claimedFate->id, 2);
    EXPECT_GT(player->currencyCoinInt(), coins);  // fate 2 pays coins
    EXPECT_EQ(hub->shownPopup<PopupFate>(), nullptr);
    EXPECT_FALSE(director->isPaused());
}

TEST_F(MetaFateTest, AnEquipmentFateKeepsTheBattlePausedUntilTheClaimIsDone) {
    // Both ids run in the same battle, so the second pass also relies on the first having closed
    // its popup and resumed the clock.
    for (int fateId : {6, 7}) {
        auto fate = bonus<FateAsset>(fateId, GradeColor::Blue);
        holder->listFateAsset = {fate};
        holder->listEquipmentAsset = {piece(11, GradeColor::Blue)};
        // Each of the four classes gets a rune next to the ordinary piece in the pool, so a draw
        // from either source finds something to give.
        for (SpellClass c : {SpellClass::Chaos, SpellClass::Magic, SpellClass::Nature, SpellClass::Physic})
            holder->mapSpellClassRuneAsset[c] = piece(100 + static_cast<int>(c), GradeColor::Purple, c);
        player->updateFateCard(1);
        buyAndConfirm();
        auto* claim = hub->shownPopup<PopupClaimEquipment>();
        ASSERT_NE(claim, nullptr) << fateId;
        EXPECT_TRUE(director->isPaused());
        const float frozen = director->time();
        stepSeconds(1);
        // Compared exactly, without a tolerance: a paused battle clock must not move by even one
        // frame.
        EXPECT_EQ(director->time(), frozen);
        claim->onClickButtonGet();
        step(2);
        EXPECT_FALSE(director->isPaused()) << fateId;
        // Some battle time has to pass first, because the strict comparison would fail on a clock
        // that has just been released.
        stepSeconds(0.1);
        EXPECT_GT(director->time(), frozen);
    }
}

}  // namespace
}  // namespace Quorin::test

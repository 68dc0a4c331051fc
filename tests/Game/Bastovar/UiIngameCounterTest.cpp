/*
 * Puts coin, gold, fate and heart widgets on a battle HUD and checks that they follow the player's
 * currencies. The set-up passes makeBattle a callback that creates the widgets; the test then lets
 * the battle initialize, changes the player's coins and fate cards, and reads the widgets back.
 * The rows of its table run on one player, so each row starts from the totals the row before it
 * left.
 */
#include "Game/Bastovar/UiIngameCounter.h"

#include <gtest/gtest.h>

#include "Engine/Text.h"
#include "tests/Meta/BattleHudFixture.h"

namespace Quorin::test {
namespace {

class UiIngameCounterTest : public BattleHudTest {
protected:
    void SetUp() override {
        BattleHudTest::SetUp();
        makeBattle([this](SceneObject& root) {
            SceneObject* hud = SceneObject::create("Hud", &root).get();
            coin = SceneObject::create("Coin", hud)->addComponent<UiIngameCoin>();
            coin->textValue = coin->owner()->addComponent<engine::Text>();
            gold = SceneObject::create("Gold", hud)->addComponent<UiIngameGold>();
            gold->textAmount = gold->owner()->addComponent<engine::Text>();
            fate = SceneObject::create("Fate", hud)->addComponent<UiIngameFate>();
            fate->textValue = fate->owner()->addComponent<engine::Text>();
            hearts = SceneObject::create("Hearts", hud)->addComponent<UiPlayerHeart>();
            // Three icons set the ceiling for the heart count, which the last case of the test
            // runs into.
            for (int i = 0; i < 3; ++i) hearts->listHeart.emplace_back(SceneObject::create("Heart", hearts->owner()));
        });
    }
    int heartsOn() const {
        int n = 0;
        // Reads each icon's own active flag, so the state of its parents does not affect the
        // count.
        for (const auto& h : hearts->listHeart) n += h->activeSelf() ? 1 : 0;
        return n;
    }

    UiIngameCoin* coin = nullptr;
    UiIngameGold* gold = nullptr;
    UiIngameFate* fate = nullptr;
    UiPlayerHeart* hearts = nullptr;
};

TEST_F(UiIngameCounterTest, EveryCounterShowsTheRunAtTheStartAndOnEveryChange) {
    EXPECT_EQ(heartsOn(), 0) << "no fate cards yet";
    stepSeconds(2);  // the battle is initialized
    EXPECT_EQ(coin->textValue->text, "0");
    EXPECT_EQ(gold->textAmount->text, "0");
    struct Case {
        float coins;  // added
        int fateCards;
        const char* coinText;
        const char* goldText;
        int hearts;
    };
    // Coins add up: 0 + 35 = 35, + 1999965 = 2000000, - 1000000 = 1000000. The coin text shows the
    // full number and the gold text the short one. Cards go 1, 2, 7, and the 7 light just the
    // three icons there are.
    for (const Case c : {Case{35, 1, "35", "35", 1}, Case{1999965, 1, "2000000", "2M", 2}, Case{-1000000, 5, "1000000", "1M", 3}}) {
        player->updateCoin(c.coins, false);
        player->updateFateCard(c.fateCards);
        // No frame is stepped between the updates and these reads, so the counters have to refresh
        // within the update calls themselves.
        EXPECT_EQ(coin->textValue->text, c.coinText);
        EXPECT_EQ(gold->textAmount->text, c.goldText) << "the gold counter follows the coin record";
        EXPECT_EQ(fate->textValue->text, std::to_string(player->currencyFateCard()));
        EXPECT_EQ(heartsOn(), c.hearts) << "hearts are the fate cards, at most the icons";
    }
}

}  // namespace
}  // namespace Quorin::test

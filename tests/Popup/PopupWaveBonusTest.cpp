/*
 * Checks the wave bonus popup: the deal, the slide-in and the handling of a pick. open() fills the
 * battle's holder with numbered bonuses, shows the popup over a paused battle and records the id
 * of whatever is picked. The tests then step time by hand, because the cards' motion and the
 * delayed close are judged at fixed moments.
 */
#include "Popup/PopupWaveBonus.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/CanvasGroup.h"
#include "Engine/Input.h"
#include "Engine/Text.h"
#include "Framework/Ui/CanvasGlobal.h"
#include "Popup/ChoiceCardMotion.h"
#include "Popup/ILvWaveBonus.h"
#include "tests/Popup/BattleChoiceFixture.h"

namespace Quorin::test {
namespace {

class PopupWaveBonusTest : public BattleChoiceTest {
protected:
    PopupWaveBonus* open(int assetCount) {
        holder->listWaveBonusAsset.clear();
        for (int id = 1; id <= assetCount; ++id) holder->listWaveBonusAsset.push_back(bonus<WaveBonusAsset>(id));
        PopupWaveBonus* popup = hub->showPopupWaveBonus();
        director->showPopupWithPausing(popup);
        // A bonus handed on twice would show as a second entry in picked.
        popup->onPickWaveBonus = [this](const WaveBonusAsset& a) { picked.push_back(a.id); };
        step(2);
        return popup;
    }
    std::vector<int> picked;
};

TEST_F(PopupWaveBonusTest, DealsDistinctBonusesAndDropsCardsLeftWithout) {
    struct Case {
        int assets;
        int cards;  // 0: the popup closed
    };
    // Three cards are the most: two bonuses leave two cards, five still give three.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{5, 3}}) {
        PopupWaveBonus* popup = open(c.assets);
        if (c.cards == 0) {
            // The pointer from open() is left alone here, as the popup closes itself when there is
            // nothing to deal.
            step();
            EXPECT_EQ(hub->shownPopup<PopupWaveBonus>(), nullptr);
            EXPECT_FALSE(director->isPaused());
            continue;
        }
        ASSERT_EQ(static_cast<int>(popup->listItem.size()), c.cards) << c.assets;
        // A set drops repeats, so its size equals the card count only when all ids differ.
        std::set<int> ids;
        for (const auto& card : popup->listItem) {
            ASSERT_TRUE(card && card->waveBonusAsset());
            ids.insert(card->waveBonusAsset()->id);
            EXPECT_EQ(card->textName->text, card->waveBonusAsset()->displayName);
        }
        EXPECT_EQ(static_cast<int>(ids.size()), c.cards);
        // Slid in from the right: the last card is home only after 0.3 + 0.1 × i + 0.3 s.
        const auto& last = *popup->listItem.back()->owner();
        EXPECT_GT(last.localPosition().x, popup->cardPositions.back());
        // With three cards this waits 1.0 s, and the last one (i = 2) is home after 0.3 + 0.2 +
        // 0.3 = 0.8 s.
        stepSeconds(0.6 + 0.1 * c.cards + 0.1);
        EXPECT_FLOAT_EQ(last.localPosition().x, popup->cardPositions.back());
        popup->Close();
        stepSeconds(0.5);
    }
}

TEST_F(PopupWaveBonusTest, APickIsHandedOnOnceAndClosesThePopupLater) {
    PopupWaveBonus* popup = open(3);
    ILvWaveBonus& card = *popup->listItem[1];
    const int id = card.waveBonusAsset()->id;
    engine::Input::pressBackKey();
    step();
    ASSERT_EQ(hub->shownPopup<PopupWaveBonus>(), popup);

    card.onClick();
    popup->listItem[0]->onClick();  // touches are off after the first pick
    EXPECT_EQ(picked, std::vector<int>{id});
    // Half a second in, scaling and fading are done while the popup and the pause still hold;
    // after a full second both are gone.
    stepSeconds(0.5);
    EXPECT_NEAR(card.owner()->localScale().x, ChoiceCardMotion::kPickedScale, 1e-3);
    EXPECT_NEAR(popup->listItem[0]->owner()->localScale().x, ChoiceCardMotion::kOtherScale, 1e-3);
    EXPECT_FLOAT_EQ(popup->listItem[0]->canvasGroup->alpha, 0);
    EXPECT_GT(card.canvasGroup->alpha, 0.9f);
    ASSERT_EQ(hub->shownPopup<PopupWaveBonus>(), popup);
    EXPECT_TRUE(director->isPaused());
    stepSeconds(0.5);
    EXPECT_EQ(hub->shownPopup<PopupWaveBonus>(), nullptr);
    EXPECT_FALSE(director->isPaused());
}

}  // namespace
}  // namespace Quorin::test

/*
 * Checks the stage map from its layout to the start of a battle. The reached index in
 * StageProgress decides whether a node is cleared, current or locked, and also whether its chest
 * can be claimed. A tap selects one node at a time and brings up the enter button, which spends
 * stamina, sets the session and lets the popup go behind a fade. Several checks reload the stores,
 * to see what was saved and not just what is held in memory.
 */
#include "Popup/PopupSelectStage.h"

#include <gtest/gtest.h>

#include "Engine/Button.h"
#include "Engine/CanvasGroup.h"
#include "Engine/Input.h"
#include "Engine/UiHitTest.h"
#include "Engine/Text.h"
#include "Popup/ILvNodeStage.h"
#include "Popup/PopupBuyStamina.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

class PopupSelectStageTest : public WorldPopupTest {
protected:
    PopupSelectStage* open() {
        hub->showPopupSelectStage();
        step(2);  // the chapters are built at the popup's first frame
        return PopupSelectStage::instance();
    }
    // Reads the live popup, so open() has to run first; at() throws for an index outside the map
    // instead of reading past it.
    ILvNodeStage* node(std::int32_t stageIndex) { return PopupSelectStage::instance()->listNode().at(stageIndex).get(); }
    bool enterShown() { return PopupSelectStage::instance()->buttonEnter->owner()->activeSelf(); }
};

TEST_F(PopupSelectStageTest, NineChaptersHoldEveryStageInItsStateWithItsChest) {
    // Reached 4 means indexes 0 to 3 are cleared, 4 is the current stage and 5 onwards are locked.
    StageProgress::setReached(4);
    const PopupSelectStage* popup = open();
    ASSERT_EQ(popup->listNode().size(), 42u);
    struct Row {
        std::int32_t index;
        TriState state;
        const char* number;
        const char* diamonds;
    };
    // The rows sit at chapter edges. The shown number restarts in each chapter (index 3 is "1"
    // again) while the stage id runs on as index + 1, and the chest holds 100 diamonds times the
    // shown number: index 41 shows "6" and 600.
    for (const Row& row : {Row{0, TriState::State3, "1", "100"}, Row{3, TriState::State3, "1", "100"},
                           Row{4, TriState::State2, "2", "200"}, Row{5, TriState::State1, "3", "300"},
                           Row{41, TriState::State1, "6", "600"}}) {
        SCOPED_TRACE(row.index);
        const ILvNodeStage* n = node(row.index);
        EXPECT_EQ(n->stageIndex(), row.index);
        EXPECT_EQ(n->stageInfo().stageId, row.index + 1);
        EXPECT_EQ(n->textStage->text, row.number);
        EXPECT_EQ(n->textRewardValue->text, row.diamonds);
        EXPECT_EQ(n->markerCleared->activeSelf(), row.state == TriState::State3);
        EXPECT_EQ(n->markerPositioning->activeSelf(), row.state == TriState::State2);
        EXPECT_EQ(n->markerLocked->activeSelf(), row.state == TriState::State1);
        EXPECT_EQ(n->buttonNode->interactable(), row.state != TriState::State1) << "locked stages take no taps";
        EXPECT_EQ(n->textStage->color, row.state == TriState::State1 ? popup->colorStageLocked : popup->colorStageUnlocked);
    }
}

TEST_F(PopupSelectStageTest, AChestPaysOnceAfterItsStageIsPassedAndMoreFurtherIntoTheMap) {
    StageProgress::setReached(5);  // map 2's first stage (index 3) and second (index 4) are passed
    open();
    DiamondCurrency::setValue(0, true);
    // Index 5 is the current stage and 6 is locked; neither may pay or open the reward list.
    for (std::int32_t index : {5, 6}) node(index)->onClickToClaimReward();  // not passed yet
    EXPECT_EQ(DiamondCurrency::value(), 0);
    EXPECT_FALSE(hub->isAlreadyShown<PopupListPackageReward>());

    node(3)->onClickToClaimReward();
    EXPECT_EQ(DiamondCurrency::value(), 100);
    EXPECT_TRUE(hub->isAlreadyShown<PopupListPackageReward>());
    // Repeated taps on chests 4 and 3 must add nothing to 100 + 200.
    node(4)->onClickToClaimReward();
    node(4)->onClickToClaimReward();
    node(3)->onClickToClaimReward();
    EXPECT_EQ(DiamondCurrency::value(), 300) << "100 and then 200, each once";

    // Reloading shows that the balance and both claimed marks (State3) were saved. Chest 2 was
    // never tapped and is still claimable (State2).
    restartStores();
    EXPECT_EQ(DiamondCurrency::value(), 300);
    for (std::int32_t index : {3, 4}) EXPECT_EQ(StageProgress::getRewardChestState(index, 0), TriState::State3);
    EXPECT_EQ(StageProgress::getRewardChestState(2, 0), TriState::State2);
}

// The store refuses the claimed mark, the last thing the claim writes: the diamonds go too.
TEST_F(PopupSelectStageTest, AClaimIsOneCommit) {
    StageProgress::setReached(5);
    open();
    DiamondCurrency::setValue(0, true);
    {
        // The inner scope ends this object's life before the stores are reloaded, so the refusal
        // covers the claim alone.
        RefusedKey refused(store.file(), "StageChestClaimed_2_0");
        node(2)->onClickToClaimReward();
    }
    // Judged from reloaded stores: had the diamonds been saved apart from the mark, the balance
    // would be 100 with the chest still open to another claim.
    restartStores();
    EXPECT_EQ(DiamondCurrency::value(), 0);
    EXPECT_EQ(StageProgress::getRewardChestState(2, 0), TriState::State2);
}

TEST_F(PopupSelectStageTest, TappingPicksAStageAndTappingItAgainLetsItGo) {
    StageProgress::setReached(4);
    PopupSelectStage* popup = open();
    EXPECT_FALSE(enterShown());
    node(4)->onClick();
    EXPECT_EQ(popup->selectedNode(), node(4));
    EXPECT_TRUE(node(4)->markerSelected->activeSelf());
    EXPECT_TRUE(enterShown());
    EXPECT_EQ(popup->textEnterStage->text, "Stage 5");
    EXPECT_EQ(popup->textEnterStamina->text, "3");
    // Picking another node moves the selection: node 4 loses its marker and the button's text
    // changes from "Stage 5" to "Stage 2", both index + 1.
    node(1)->onClick();
    EXPECT_FALSE(node(4)->markerSelected->activeSelf());
    EXPECT_EQ(popup->textEnterStage->text, "Stage 2");
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(popup->buttonEnter->alpha, 1);
    EXPECT_FLOAT_EQ(popup->buttonEnter->owner()->anchoredPosition().y, 20);
    // The second tap on the same node must clear the popup's selection and the static one in
    // ILvNodeStage alike.
    node(1)->onClick();
    EXPECT_EQ(popup->selectedNode(), nullptr);
    EXPECT_EQ(ILvNodeStage::selectedNode(), nullptr);
    // The button is checked half a second later, which leaves time for its way out before it goes
    // inactive.
    stepSeconds(0.5f);
    EXPECT_FALSE(enterShown());
}

TEST_F(PopupSelectStageTest, EnteringStageOneSpendsThreeStaminaAndLoadsTheBattle) {
    PopupSelectStage* popup = open();
    // Tapped where a player would: the first chapter's first stage, then the button it brings up.
    engine::Input::click(engine::uiWorldRect(*node(0)->owner()).center());
    step();
    ASSERT_EQ(popup->selectedNode(), node(0));
    // One below the price of 3, so entering offers stamina and leaves the session at stage 0.
    StaminaStore::setStamina(2);
    popup->onClickButtonEnter();
    EXPECT_EQ(StaminaStore::stamina(), 2) << "short: nothing spent";
    EXPECT_TRUE(hub->isAlreadyShown<PopupBuyStamina>());
    EXPECT_EQ(GameSession::stageId(), 0);
    stepSeconds(1);
    EXPECT_TRUE(hub->isAlreadyShown<PopupSelectStage>());
    EXPECT_FALSE(battleLoaded());

    // The next tap goes by screen position, so the stamina offer is closed first.
    hub->shownPopup<PopupBuyStamina>()->Close();
    step(2);
    StaminaStore::setStamina(30);
    engine::Input::click(engine::uiWorldRect(*popup->buttonEnter->owner()).center());
    step();
    // 30 - 3 = 27. The spending and the session change come at once; the popup is still up at 0.4
    // s, gone by 0.7 s, and the battle is loaded by 1.7 s.
    EXPECT_EQ(StaminaStore::stamina(), 27);
    EXPECT_EQ(GameSession::stageId(), 1);
    EXPECT_EQ(GameSession::playMode(), PlayMode::Stage);
    stepSeconds(0.4f);
    EXPECT_TRUE(hub->isAlreadyShown<PopupSelectStage>()) << "still there while the fade comes in";
    stepSeconds(0.3f);
    EXPECT_FALSE(hub->isAlreadyShown<PopupSelectStage>());
    stepSeconds(1);
    EXPECT_TRUE(battleLoaded());
}

}  // namespace
}  // namespace Quorin::test

/*
 * Drives the dungeon selector through its rows' own handlers and checks what each choice spends
 * and starts. A Time row enters battle directly for one ticket, while Gold first opens a stage map
 * whose enter button does the spending. Soul stands for raids, which need a cleared stage.
 * Tickets, cleared stages and the session are global state, so each test sets the values it
 * depends on before it taps.
 */
#include "Popup/PopupSelectDungeon.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Text.h"
#include "Popup/ILvSelectDungeon.h"
#include "Popup/PopupDungeonStage.h"
#include "Popup/PopupRaidDungeon.h"
#include "tests/Popup/WorldPopupFixture.h"

namespace Quorin::test {
namespace {

class PopupSelectDungeonTest : public WorldPopupTest {
protected:
    // Shows the selector, gives it two frames, then finds the row by its dungeon type rather than
    // its position. The result is null when no row has that type.
    ILvSelectDungeon* open(DungeonType type) {
        hub->showPopup<PopupSelectDungeon>();
        step(2);
        for (ILvSelectDungeon* row : PopupSelectDungeon::instance()->owner()->getComponentsInChildren<ILvSelectDungeon>())
            if (row->dungeonType == type) return row;
        return nullptr;
    }
    bool ticketOfferShown() const {
        // The offer is looked up by key because it is asked for as a plain Popup, a type that
        // alone would not tell it apart.
        return hub->isAlreadyShown<Popup>(std::string(CanvasGlobal::kKeyGetDungeonTicket));
    }
    bool selectorShown() const { return hub->isAlreadyShown<PopupSelectDungeon>(); }
};

TEST_F(PopupSelectDungeonTest, TheTimeDungeonIsEnteredStraightForOneTicket) {
    // With no ticket the tap must bring up the offer and leave the session's stage at 0; the same
    // row is then tapped again with one ticket.
    TimeDungeonTicketCurrency::setValue(0, true);
    ILvSelectDungeon* time = open(DungeonType::Time);
    ASSERT_NE(time, nullptr);
    time->onClickButtonEnter();
    EXPECT_TRUE(ticketOfferShown());
    EXPECT_EQ(GameSession::stageId(), 0);

    TimeDungeonTicketCurrency::setValue(1, true);
    time->onClickButtonEnter();
    EXPECT_EQ(TimeDungeonTicketCurrency::value(), 0);
    EXPECT_EQ(GameSession::stageId(), 3001);
    EXPECT_TRUE(GameSession::isModeDungeonEndless());
    // Stage maps are keyed by prefix plus dungeon name, so this shows that no map was opened on
    // the way.
    EXPECT_FALSE(hub->isAlreadyShown<PopupDungeonStage>(std::string(CanvasGlobal::kPrefixDungeonStage) + "Time"));
    step(2);
    EXPECT_FALSE(selectorShown());
    stepSeconds(1.5f);
    EXPECT_TRUE(battleLoaded());
}

TEST_F(PopupSelectDungeonTest, GoldOpensItsMapAndItsStagesEnterForATicket) {
    GoldDungeonTicketCurrency::setValue(2, true);
    // Two cleared stages fix the markers below: node 1 (stage 1002) is cleared, node 2 is the one
    // to play and node 3 is locked.
    DungeonManager::setClearedStageValidated(DungeonType::Gold, 2);
    ILvSelectDungeon* gold = open(DungeonType::Gold);
    EXPECT_EQ(gold->textClearedStage->text, "2");
    gold->onClickButtonEnter();
    EXPECT_EQ(GoldDungeonTicketCurrency::value(), 2) << "the map opens; nothing is spent yet";
    step(2);
    PopupDungeonStage* map = PopupDungeonStage::instance();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->dungeonType(), DungeonType::Gold);
    ASSERT_EQ(map->listNode().size(), 10u);
    EXPECT_EQ(map->listNode()[1]->stageInfo().stageId, 1002);
    EXPECT_TRUE(map->listNode()[1]->markerCleared->activeSelf());
    EXPECT_TRUE(map->listNode()[2]->markerPositioning->activeSelf());
    EXPECT_TRUE(map->listNode()[3]->markerLocked->activeSelf());
    map->setData(DungeonType::Gold);
    EXPECT_EQ(map->listNode().size(), 10u) << "set again, the map shows each stage once";

    // Node 2 is the third stage, hence "Stage 3" and id 1003; entering takes the tickets from 2 to
    // 1.
    map->listNode()[2]->onClick();
    EXPECT_EQ(map->textEnterStage->text, "Stage 3");
    map->onClickButtonEnter();
    EXPECT_EQ(GoldDungeonTicketCurrency::value(), 1);
    EXPECT_EQ(GameSession::stageId(), 1003);
    EXPECT_EQ(GameSession::playMode(), PlayMode::Dungeon);
    step(2);
    EXPECT_FALSE(selectorShown());
    stepSeconds(0.6f);
    EXPECT_FALSE(hub->isAlreadyShown<PopupDungeonStage>(std::string(CanvasGlobal::kPrefixDungeonStage) + "Gold"));
}

TEST_F(PopupSelectDungeonTest, ARaidNeedsAClearedStage) {
    // No Soul stage is set as cleared yet, so the first raid tap only gives a toast. The same row
    // works after the change without being reopened.
    ILvSelectDungeon* soul = open(DungeonType::Soul);
    soul->onClickButtonRaid();
    EXPECT_EQ(toasts(), (std::vector<ShownToast>{{std::string(ILvSelectDungeon::kRaidNeedsClearText), 1.5f}}));
    EXPECT_FALSE(hub->isAlreadyShown<PopupRaidDungeon>());
    DungeonManager::setClearedStageValidated(DungeonType::Soul, 1);
    soul->onClickButtonRaid();
    EXPECT_TRUE(hub->isAlreadyShown<PopupRaidDungeon>());
}

}  // namespace
}  // namespace Quorin::test

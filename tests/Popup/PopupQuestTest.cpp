/*
 * Checks the quest popup from counting steps to paying out, across its daily and weekly tabs and
 * the milestone chests. Steps are counted in the quest manager; a row reads them, and claiming it
 * marks the quest, pays diamonds and, for a daily quest, advances the weekly quests that count
 * daily claims. Those writes belong to one commit, which is tested by refusing one key and
 * restarting the stores. The clock is shared and set by the tests: when the day changes the popup
 * closes by itself, so popup and row pointers have to be fetched again after that.
 */
#include "Popup/PopupQuest.h"

#include <gtest/gtest.h>

#include <string>

#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/QuestManager.h"
#include "Popup/ItemQuest.h"
#include "Popup/ItemQuestMilestone.h"
#include "Popup/PanelQuest.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/RewardScreenFixture.h"

namespace Quorin::test {
namespace {

using Id = TimedRewardId;

class PopupQuestTest : public RewardScreenTest {
protected:
    // A missing popup is recorded as a failure, but the null pointer is still returned to the
    // caller.
    PopupQuest* open() {
        hub->showPopupQuest();
        stepSeconds(0.5);
        PopupQuest* popup = hub->shownPopup<PopupQuest>();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Accepts null, which lets closeRewardList pass on whatever the hub returned.
    void close(Popup* popup) {
        if (!popup) return;
        popup->Close();
        stepSeconds(0.5);
    }
    // Closes the reward list the last claim opened; true when one was open.
    bool closeRewardList() {
        PopupListPackageReward* list = hub->shownPopup<PopupListPackageReward>();
        close(list);
        // After the close the pointer is only compared with null, never followed.
        return list != nullptr;
    }
    // Searches by reward id because sorting changes where a row stands. A miss records a failure
    // and returns null.
    static ItemQuest* row(PanelQuest& panel, Id id) {
        for (const auto& r : panel.listItemQuest())
            if (r && r->questAsset()->timedInfo.rewardId == id) return r.get();
        ADD_FAILURE() << "no row for " << toString(id);
        return nullptr;
    }
    // Deliberately more steps than the quests used here need, since the surplus is dropped.
    static void ready(Id id) { QuestManager::countStepForQuest(id, 100); }
    // Tied to the id's number, so quests with different numbers pay different amounts and the
    // balance shows which one paid.
    std::int32_t reward(Id id) const { return 10 + toNumber(id); }
};

TEST_F(PopupQuestTest, RowsShowProgressAndTheClaimedRowsGoLast) {
    // Counted before opening, so the rows are built with this progress: one step of three here, a
    // finished quest below.
    QuestManager::countStepForQuest(Id::QdPlayStage2, 1);
    ready(Id::QdWinStage1);
    PopupQuest* popup = open();
    PanelQuest& daily = *popup->panelDaily;
    EXPECT_TRUE(daily.isSelected());
    EXPECT_TRUE(daily.panelRoot->activeSelf());
    EXPECT_FALSE(popup->panelWeekly->panelRoot->activeSelf());
    ASSERT_EQ(daily.listItemQuest().size(), 10u);
    ASSERT_EQ(popup->panelWeekly->listItemQuest().size(), 15u);

    ItemQuest* stage2 = row(daily, Id::QdPlayStage2);
    EXPECT_EQ(stage2->progressBar->textProgress->text, "1/3");
    EXPECT_FLOAT_EQ(stage2->progressBar->value(), 1.0f / 3);
    EXPECT_FALSE(stage2->buttonClaim->interactable());
    QuestManager::countStepForQuest(Id::QdPlayStage2, 5);  // only two more count
    // The steps were counted behind the row's back, so it is told to redraw before its text is
    // read.
    stage2->updateUi();
    EXPECT_EQ(stage2->progressBar->textProgress->text, "3/3");
    EXPECT_TRUE(stage2->isReadyClaim());
    EXPECT_TRUE(stage2->buttonClaim->interactable());
    EXPECT_TRUE(stage2->animationDone->isActive());

    ItemQuest* win = row(daily, Id::QdWinStage1);
    EXPECT_EQ(win->owner()->siblingIndex(), 0u) << "a ready row comes first";
    tap(*win->buttonClaim->owner());
    // The new order is checked after a frame has passed.
    step();
    EXPECT_TRUE(win->markerDone->activeSelf());
    EXPECT_FALSE(win->animationDone->isActive());
    EXPECT_EQ(win->owner()->siblingIndex(), 9u) << "a claimed row goes last";
    EXPECT_EQ(daily.itemIndicator->textContent->text, "2") << "a ready and a claimed quest";
    // One ready and one claimed quest make 2 points out of the 8 that the last milestone asks for,
    // so the bar stands at a quarter.
    EXPECT_FLOAT_EQ(daily.progressBar->value(), 2.0f / 8);
    EXPECT_EQ(daily.listTextMilestone[2]->text, "8");
}

TEST_F(PopupQuestTest, AClaimGrantsOnceAndFeedsTheWeeklyQuests) {
    ready(Id::QdLogin);
    PopupQuest* popup = open();
    ItemQuest* login = row(*popup->panelDaily, Id::QdLogin);
    const engine::SceneObject& button = *login->buttonClaim->owner();
    EXPECT_EQ(login->buttonClaim->m_Text->text, std::to_string(reward(Id::QdLogin)));
    tap(button);
    tap(button);  // a double tap
    step();
    EXPECT_EQ(DiamondCurrency::value(), reward(Id::QdLogin));
    EXPECT_EQ(available(Id::QdLogin), 0);
    // The count left starts at the target plus one. For the quest of 6 it goes from 7 to 6 with
    // this claim; at 1 the quest is ready and at 0 it is claimed.
    for (Id weekly : {Id::QwCompleteQd6, Id::QwCompleteQd14, Id::QwCompleteQd20})
        EXPECT_EQ(available(weekly), trailingNumber(toString(weekly))) << toString(weekly) << ": one of its steps";
    EXPECT_TRUE(closeRewardList());
    EXPECT_FALSE(closeRewardList()) << "one reward list for one claim";

    // Reopened, the claimed quest grants nothing either.
    close(popup);
    popup = open();
    login = row(*popup->panelDaily, Id::QdLogin);
    EXPECT_TRUE(login->isClaimed());
    // Calls the handler directly, so the refusal has to come from the stored claim and not from a
    // disabled button.
    login->onClickButtonClaim();
    step();
    EXPECT_EQ(DiamondCurrency::value(), reward(Id::QdLogin));
    EXPECT_FALSE(closeRewardList());

    // A weekly quest feeds nothing.
    ready(Id::QwWinStage3);
    popup->panelWeekly->onClick();
    // The weekly steps were counted after the popup was built, so the row must be refreshed before
    // it can be claimed.
    row(*popup->panelWeekly, Id::QwWinStage3)->updateUi();
    row(*popup->panelWeekly, Id::QwWinStage3)->onClickButtonClaim();
    // Still 6, as after the daily claim: the weekly claim did not count as a step.
    EXPECT_EQ(available(Id::QwCompleteQd6), 6);
    EXPECT_EQ(DiamondCurrency::value(), reward(Id::QdLogin) + reward(Id::QwWinStage3));
}

TEST_F(PopupQuestTest, TheSixthDailyClaimOfAWeekMakesItsWeeklyQuestReady) {
    PopupQuest* popup = open();
    // Two claims a day for three days make six, which takes the weekly count from 7 down to 1,
    // meaning ready. The three days must lie in one week.
    for (int day = 0; day < 3; ++day) {
        for (Id id : {Id::QdLogin, Id::QdWinStage1}) {
            ready(id);
            row(*popup->panelDaily, id)->onClickButtonClaim();
            closeRewardList();
        }
        // No jump after the third day: the popup stays open for the weekly check, and the week
        // does not move on.
        if (day < 2) {
            engine::Clock::advance(24 * 3600);
            stepSeconds(1.5);
            EXPECT_EQ(hub->shownPopup<PopupQuest>(), nullptr) << "the day ended";
            // The old popup closed with the day, so the next round needs the new one.
            popup = open();
        }
    }
    EXPECT_EQ(available(Id::QwCompleteQd6), 1);
    popup->panelWeekly->onClick();
    EXPECT_TRUE(row(*popup->panelWeekly, Id::QwCompleteQd6)->isReadyClaim());
}

// The mark, the weekly steps and the reward land together or not at all.
TEST_F(PopupQuestTest, AClaimIsOneCommit) {
    ready(Id::QdLogin);
    PopupQuest* popup = open();
    {
        // Refuses the diamond balance, the reward's part of the claim. The mark and the weekly
        // steps must then fail with it. The refusal is lifted at the end of the block, before the
        // restart.
        RefusedKey refused(store.file(), DiamondCurrency::instance().mPrefKey().key);
        row(*popup->panelDaily, Id::QdLogin)->onClickButtonClaim();
    }
    restartStores();  // the app dies before anything else is saved
    close(popup);
    closeRewardList();
    EXPECT_EQ(available(Id::QdLogin), 1) << "still ready: the claim did not happen";
    // 7 is the untouched count: no weekly step survived without its reward.
    EXPECT_EQ(available(Id::QwCompleteQd6), 7);
    EXPECT_EQ(DiamondCurrency::value(), 0);

    // The same claim goes through once the store accepts it, so the refused attempt did not use up
    // the quest.
    popup = open();
    row(*popup->panelDaily, Id::QdLogin)->onClickButtonClaim();
    close(popup);
    closeRewardList();
    restartStores();
    EXPECT_EQ(available(Id::QdLogin), 0);
    EXPECT_EQ(available(Id::QwCompleteQd6), 6);
    EXPECT_EQ(DiamondCurrency::value(), reward(Id::QdLogin));
}

TEST_F(PopupQuestTest, TheTabsAlarmCountsReadyQuestsAndMilestones) {
    ready(Id::QdLogin);
    PopupQuest* popup = open();
    PanelQuest& daily = *popup->panelDaily;
    row(daily, Id::QdLogin)->onClickButtonClaim();
    closeRewardList();
    ready(Id::QdWinStage1);
    // This quest became ready after the popup was built; the event makes the tab count again.
    EventBus::TriggerEvent(OnQuestClaimed{});
    EXPECT_EQ(daily.readyClaimCount(), 1);
    EXPECT_EQ(daily.milestoneReadyClaimCount(), 1) << "2 points reach the first chest";
    EXPECT_TRUE(daily.itemAlarm->activeSelf());
    // One ready quest plus one ready milestone. The milestone needs 2 points, which come from the
    // claimed login and the ready stage win.
    EXPECT_EQ(daily.itemAlarm->textContent->text, "2");
    EXPECT_FALSE(popup->panelWeekly->itemAlarm->activeSelf());

    // The weekly tab takes over the countdown and the page.
    tap(*popup->panelWeekly->owner());
    step();
    EXPECT_TRUE(popup->panelWeekly->isSelected());
    EXPECT_FALSE(daily.panelRoot->activeSelf());
    EXPECT_FALSE(daily.nodeTabSelected->isPositive());
    EXPECT_EQ(popup->panelWeekly->textTimeLeft->text,
              StringUtility::FormatString(PanelQuest::kTimeLeftFormat,
                                          StringUtility::formatTimer(DateUtility::getTimeLeftUntilNextWeek())));
}

TEST_F(PopupQuestTest, AMilestoneIsClaimedOncePerDay) {
    for (Id id : {Id::QdLogin, Id::QdWinStage1}) ready(id);
    PopupQuest* popup = open();
    PanelQuest& daily = *popup->panelDaily;
    ItemQuestMilestone& first = *daily.listItemMilestone[0];
    EXPECT_TRUE(first.isReadyToClaim()) << "ready quests count as points";
    // The reward widget inside the chest takes no input of its own; the taps below go to the
    // milestone object.
    EXPECT_FALSE(first.rewardWidget()->interactable());
    tap(*first.owner());
    tap(*first.owner());
    step();
    // Two taps, but 100 diamonds only once.
    EXPECT_EQ(DiamondCurrency::value(), 100);
    EXPECT_TRUE(first.markerClaimed->activeSelf());
    EXPECT_TRUE(closeRewardList());
    EXPECT_FALSE(closeRewardList());

    // Claiming the quests turns ready points into claimed ones. The total stays at 2, so the
    // milestone must not become ready again.
    for (Id id : {Id::QdLogin, Id::QdWinStage1}) row(daily, id)->onClickButtonClaim();
    EXPECT_TRUE(first.isClaimed()) << "more points leave it claimed";
    first.markerClaimed->setActive(false);  // a look gone wrong grants nothing either
    first.onClickButtonClaim();
    EXPECT_EQ(DiamondCurrency::value(), 100 + reward(Id::QdLogin) + reward(Id::QdWinStage1));

    ItemQuestMilestone& second = *daily.listItemMilestone[1];
    EXPECT_FALSE(second.isReadyToClaim());
    second.onClickButtonClaim();  // 2 of 5 points: nothing
    EXPECT_FALSE(QuestManager::isClaimedMilestone(TimedCycle::Daily, 1));
    EXPECT_EQ(DiamondCurrency::value(), 100 + reward(Id::QdLogin) + reward(Id::QdWinStage1));
}

TEST_F(PopupQuestTest, TheScreenClosesWhenTheDayEnds) {
    // Three seconds before midnight. Two seconds later the popup must still be open; after two
    // more the day has passed and it must be gone.
    engine::Clock::set(*engine::DateTime::make(2024, 3, 13, 23, 59, 57));
    PopupQuest* popup = open();
    EXPECT_EQ(popup->panelDaily->textTimeLeft->text,
              StringUtility::FormatString(PanelQuest::kTimeLeftFormat, StringUtility::formatTimer(3)));
    passSeconds(2);
    EXPECT_NE(hub->shownPopup<PopupQuest>(), nullptr);
    passSeconds(2);
    EXPECT_EQ(hub->shownPopup<PopupQuest>(), nullptr);
}

// The device clock set forward, then back: every claim pays once, and the time shown never
// exceeds what is left of the day or week.
TEST_F(PopupQuestTest, TheClockSetBackOrForwardPaysNothingTwice) {
    for (Id id : {Id::QdLogin, Id::QdWinStage1}) ready(id);
    PopupQuest* popup = open();
    // A pointer rather than a reference, because it is set anew each time the popup is reopened.
    PanelQuest* daily = popup->panelDaily.get();
    for (Id id : {Id::QdLogin, Id::QdWinStage1}) row(*daily, id)->onClickButtonClaim();
    daily->listItemMilestone[0]->onClickButtonClaim();
    // Two quest rewards plus 100 for the first milestone.
    const std::int32_t dayOne = reward(Id::QdLogin) + reward(Id::QdWinStage1) + 100;
    ASSERT_EQ(DiamondCurrency::value(), dayOne);

    // Forward two days: the screen closes, a new day's quests are due.
    engine::Clock::advance(2 * 24 * 3600);
    stepSeconds(1.5);
    EXPECT_EQ(hub->shownPopup<PopupQuest>(), nullptr);
    // The three claims above left their reward lists open, so they are closed until none is found.
    while (closeRewardList()) {
    }
    popup = open();
    daily = popup->panelDaily.get();
    EXPECT_FALSE(row(*daily, Id::QdLogin)->isClaimed());
    EXPECT_FALSE(daily->listItemMilestone[0]->isClaimed());
    ready(Id::QdLogin);
    row(*daily, Id::QdLogin)->onClickButtonClaim();
    closeRewardList();
    const std::int32_t dayThree = dayOne + reward(Id::QdLogin);
    ASSERT_EQ(DiamondCurrency::value(), dayThree);

    // Back to the first day, and to the day between: nothing there can be claimed.
    for (int back : {2, 1}) {
        SCOPED_TRACE(back);
        // The jump forward led to the 15th, so this is the 13th and then the 14th, both at noon.
        engine::Clock::set(*engine::DateTime::make(2024, 3, 15 - back, 12));
        stepSeconds(1.5);
        popup = open();
        daily = popup->panelDaily.get();
        for (const auto& r : daily->listItemQuest()) {
            EXPECT_FALSE(r->isReadyClaim()) << toString(r->questAsset()->timedInfo.rewardId);
            // Called although the row is not ready: the refusal must hold in the handler too, not
            // only in the look of the button.
            r->onClickButtonClaim();
        }
        for (const auto& m : daily->listItemMilestone) {
            EXPECT_FALSE(m->isReadyToClaim());
            m->markerClaimed->setActive(false);
            m->onClickButtonClaim();
        }
        // Fresh progress made on the earlier date must not pay either, so the balance below stays
        // at dayThree.
        ready(Id::QdWinStage2);
        row(*daily, Id::QdWinStage2)->onClickButtonClaim();
        EXPECT_EQ(DiamondCurrency::value(), dayThree);
        EXPECT_FALSE(daily->itemAlarm->activeSelf());
        EXPECT_EQ(daily->textTimeLeft->text,
                  StringUtility::FormatString(PanelQuest::kTimeLeftFormat,
                                              StringUtility::formatTimer(DateUtility::getTimeLeftUntilTomorrow())));
        // Setting the clock back must not stretch the countdown beyond one day.
        EXPECT_LE(DateUtility::getTimeLeftUntilTomorrow(), 24 * 3600);
        EXPECT_FALSE(closeRewardList());
        // The next round moves the clock again and has to start from a newly built popup.
        close(popup);
    }
}

}  // namespace
}  // namespace Quorin::test

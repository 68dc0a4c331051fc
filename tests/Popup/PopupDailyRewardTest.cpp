/*
 * Checks the seven-day sign-in popup: which day is ready, what a claim pays, and what is saved.
 * The tests set the signed-day counter or move the engine clock, open the popup, claim, then
 * compare its cells with the diamond balance, the counter and the reward list. The counter says
 * how many days are claimed, while the date decides whether another claim is allowed. Cells are
 * drawn on opening or by updateUI, so a change of clock or counter needs one of these before the
 * cells are read.
 */
#include "Popup/PopupDailyReward.h"

#include <gtest/gtest.h>

#include <memory>

#include "AssetData/HeroAsset.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/HeroManager.h"
#include "Meta/MetaDailyReward.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/ILvDailyReward.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/RewardScreenFixture.h"

namespace Quorin::test {
namespace {

// The player owns hero 7; hero 21 is the sign-in hero. The lobby's popup queue is there.
class PopupDailyRewardTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        for (int id : {7, 21}) {
            auto h = std::make_shared<HeroAsset>();
            h->id = id;
            h->grade = HeroGrade::Epic;
            registry.listHero.push_back(h);
        }
        // The heroes are registered before the manager starts, so its init already finds both of
        // them.
        startHeroes();
        queueObject = engine::SceneObject::create("Queue");
        queue = queueObject->addComponent<PopupQueueMeta>();
        // The count is shared by the whole process, so it is cleared here and again in TearDown to
        // keep one test's ads out of the next.
        AdHelper::adShowingCount = 0;
    }
    void TearDown() override {
        AdHelper::adShowingCount = 0;
        heroes.reset();
        RewardScreenTest::TearDown();
    }
    // Also called in mid-test after the stores restart. The new manager is constructed before the
    // assignment destroys the old one, and init runs on the new one.
    void startHeroes() {
        heroes = std::make_unique<HeroManager>();
        heroes->init();
    }

    // Steps half a second so that the popup is up before it is looked for. A missing popup is
    // recorded as a failure without ending the test, and null is returned.
    PopupDailyReward* open() {
        hub->showPopupDailyReward();
        stepSeconds(0.5);
        auto* popup = hub->shownPopup<PopupDailyReward>();
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    void close(Popup* popup) {
        if (!popup) return;
        popup->Close();
        stepSeconds(0.5);
    }
    // The amount the reward list shows, 0 when none is shown; it is closed.
    int closeRewardList() {
        PopupListPackageReward* list = hub->shownPopup<PopupListPackageReward>();
        if (!list) return 0;
        // The amount is read before closing, while the list is still there. Only the first reward
        // counts, which is enough for a day that pays one item.
        const int amount = list->listReward.empty() ? 0 : list->listReward.front().amount;
        close(list);
        return amount;
    }
    // One letter a cell: L not yet, R ready, C claimed.
    static std::string looks(const PopupDailyReward& popup) {
        // The ready mark is tested first, so a cell showing both marks reads as R. With two days
        // claimed and the third ready the result is "CCRLLLL".
        std::string out;
        for (const auto& cell : popup.listItemDailyReward)
            out += cell->decorReadyClaim->activeSelf() ? 'R' : cell->markerClaimed->activeSelf() ? 'C' : 'L';
        return out;
    }
    static bool buttonsOn(const PopupDailyReward& popup) {
        return popup.buttonGet->interactable() && popup.buttonAdx3->interactable();
    }
    // Moves exactly 24 hours, which keeps the time of day and changes the date.
    void nextDay() { engine::Clock::advance(24 * 3600); }

    std::unique_ptr<HeroManager> heroes;
    engine::Handle<engine::SceneObject> queueObject;
    PopupQueueMeta* queue = nullptr;
};

TEST_F(PopupDailyRewardTest, OneClaimADayAlongTheWeek) {
    // A counter of 2 means two days are claimed, so the third cell is the one ready.
    DateUtility::setSignedDay(2);
    PopupDailyReward* popup = open();
    EXPECT_EQ(looks(*popup), "CCRLLLL");
    EXPECT_TRUE(buttonsOn(*popup));
    EXPECT_EQ(popup->listItemDailyReward[5]->textAmount->text, "300");
    EXPECT_EQ(popup->listItemDailyReward[6]->textDay->text, "Day 7");

    // Both taps land before the next step. The third day pays 200, so a balance of 400 or a
    // counter of 4 would mean the second tap was taken too.
    tap(*popup->buttonGet->owner());
    tap(*popup->buttonGet->owner());
    step();
    EXPECT_EQ(DiamondCurrency::value(), 200);
    EXPECT_EQ(DateUtility::getSignedDay(), 3);
    EXPECT_EQ(looks(*popup), "CCCLLLL");
    EXPECT_FALSE(popup->buttonGet->interactable());
    EXPECT_FALSE(popup->buttonAdx3->interactable());
    EXPECT_EQ(closeRewardList(), 200);
    // A second call finding nothing shows that the two taps opened a single reward list.
    EXPECT_EQ(closeRewardList(), 0);

    popup->claimTheReward(3);  // an ad paying out after the claim
    EXPECT_EQ(DiamondCurrency::value(), 200);
    close(popup);
    popup = open();
    EXPECT_EQ(looks(*popup), "CCCLLLL") << "the same day, reopened";
    EXPECT_FALSE(buttonsOn(*popup));

    // The date changes while the popup is still open; reopening it is what makes the fourth cell
    // ready.
    nextDay();
    close(popup);
    popup = open();
    EXPECT_EQ(looks(*popup), "CCCRLLL");
}

TEST_F(PopupDailyRewardTest, AnAdTriplesTheDaysDiamonds) {
    DateUtility::setSignedDay(2);
    // Two tickets are given so that a second accepted tap could be seen: it would leave 0 instead
    // of 1. The third day's 200 diamonds times 3 make the 600 expected below.
    FreeAdTicketCurrency::setValue(2, true);  // the ad helper pays with a ticket
    PopupDailyReward* popup = open();
    tap(*popup->buttonAdx3->owner());
    tap(*popup->buttonAdx3->owner());
    step();
    EXPECT_EQ(DiamondCurrency::value(), 600);
    EXPECT_EQ(FreeAdTicketCurrency::value(), 1) << "a second tap asks for no ad";
    EXPECT_EQ(closeRewardList(), 600);
}

TEST_F(PopupDailyRewardTest, TheSeventhDayGivesTheSignInHeroWhileItIsNotOwned) {
    DateUtility::setSignedDay(6);
    PopupDailyReward* popup = open();
    ILvDailyReward& seventh = *popup->listItemDailyReward[6];
    EXPECT_EQ(looks(*popup), "CCCCCCR");
    EXPECT_FALSE(seventh.nodeDiamondHero->isPositive()) << "the hero's look";
    const std::int32_t picked = HeroManager::pickedHeroId();
    // The hero picked at the start must be another one, or the later check that the claim picks
    // hero 21 would prove nothing.
    ASSERT_NE(picked, 21);
    popup->onClickButtonGet();
    stepSeconds(0.5);
    EXPECT_TRUE(HeroManager::sLevel->isOwned(21));
    EXPECT_EQ(HeroManager::pickedHeroId(), 21);
    EXPECT_EQ(DiamondCurrency::value(), 0);
    EXPECT_EQ(closeRewardList(), 0) << "no reward list for the hero";

    // The next day starts the week over; on its seventh day the owned hero's day pays diamonds.
    nextDay();
    close(popup);
    popup = open();
    EXPECT_EQ(looks(*popup), "RLLLLLL");
    EXPECT_TRUE(popup->listItemDailyReward[6]->nodeDiamondHero->isPositive());
    // 13 is one full week plus 6, so the seventh cell is ready again. Nothing was claimed since
    // the date changed, so today's claim is still open, and updateUI redraws the popup after the
    // counter was changed under it.
    DateUtility::setSignedDay(13);
    popup->updateUI();
    popup->onClickButtonGet();
    EXPECT_EQ(DiamondCurrency::value(), 500);
    EXPECT_EQ(closeRewardList(), 500);
}

// The counter, the day count and the diamonds land together or not at all.
TEST_F(PopupDailyRewardTest, AClaimIsOneCommit) {
    PopupDailyReward* popup = open();
    {
        // The block limits the refused key to the first claim, so the later one can save normally.
        RefusedKey refused(store.file(), DateUtility::kSignedDayKey);
        popup->onClickButtonGet();
    }
    // The stores are restarted so that the checks read what was saved, not values left in memory
    // by the failed claim. The hero manager is started again on top of them.
    restartStores();
    startHeroes();
    EXPECT_TRUE(PopupDailyReward::isTodayAvailable());
    EXPECT_EQ(DateUtility::getSignedDay(), 0);
    EXPECT_EQ(DiamondCurrency::value(), 0);

    // Clears away a reward list if the failed claim opened one; the amount is ignored.
    closeRewardList();
    close(popup);
    popup = open();
    popup->onClickButtonGet();
    restartStores();
    EXPECT_FALSE(PopupDailyReward::isTodayAvailable());
    EXPECT_EQ(DateUtility::getSignedDay(), 1);
    EXPECT_EQ(DiamondCurrency::value(), 100);
}

// The device clock set forward, then back: a day pays once, and the badge agrees.
TEST_F(PopupDailyRewardTest, TheClockSetBackOrForwardPaysNoDayTwice) {
    engine::SceneObject* button = engine::SceneObject::create("ButtonDaily").get();
    auto* entrance = button->addComponent<MetaDailyReward>();
    PopupDailyReward* popup = open();
    popup->onClickButtonGet();
    closeRewardList();
    EXPECT_FALSE(entrance->hasNotification());
    // Three days pass but the streak moves on by one: the second day pays 100, making 200 in all,
    // and the two days without a claim neither pay nor reset the week.
    engine::Clock::advance(3 * 24 * 3600);
    EXPECT_TRUE(entrance->hasNotification());
    popup->updateUI();
    popup->onClickButtonGet();
    closeRewardList();
    ASSERT_EQ(DiamondCurrency::value(), 200);

    // The last claim was on March 16. Going back 3 gives the 13th, the day of the first claim, and
    // going back 1 gives the 15th, a day without a claim. Both are before the last claim, so both
    // must be refused.
    for (int back : {3, 1}) {
        engine::Clock::set(*engine::DateTime::make(2024, 3, 16 - back, 12));
        close(popup);
        popup = open();
        EXPECT_FALSE(entrance->hasNotification());
        EXPECT_FALSE(buttonsOn(*popup));
        EXPECT_EQ(looks(*popup), "CCLLLLL");
        popup->onClickButtonGet();
        // Calls the payout directly with the ad's multiplier, so the refusal has to hold there and
        // not only in the disabled buttons.
        popup->claimTheReward(3);
        EXPECT_EQ(DiamondCurrency::value(), 200);
        EXPECT_EQ(DateUtility::getSignedDay(), 2);
    }
    engine::SceneObject::destroy(button);
}

TEST_F(PopupDailyRewardTest, TheRewardListWaitsForThePopupsQueuedBefore) {
    std::function<void()> finishFirst;
    // The first task keeps its completion callback instead of calling it, which holds the queue
    // until the test releases it.
    queue->addToQueue(std::make_shared<QueuedTask>([&](std::function<void()> done) { finishFirst = std::move(done); }));
    PopupDailyReward* popup = open();
    popup->onClickButtonGet();
    stepSeconds(0.5);
    EXPECT_EQ(DiamondCurrency::value(), 100) << "saved with the claim";
    EXPECT_EQ(closeRewardList(), 0) << "shown only when its turn comes";
    // The task must have started by now, since calling an empty std::function throws. Completing
    // it gives the reward list its turn.
    finishFirst();
    stepSeconds(0.5);
    EXPECT_EQ(closeRewardList(), 100);
}

}  // namespace
}  // namespace Quorin::test

/*
 * Checks the two attendance events through their popups, the event list and the lobby entrance.
 * SetUp registers both events and the heroes, then starts the managers that use them. The tests
 * move the clock with at(), reopen the popup so its cells take their status anew, and claim
 * through the cells. A claim pays into the currency or hero stores, shows a reward list and
 * refreshes the alarm marks. Rewards follow the number of claims made, not the number of days
 * passed, and one calendar date allows one claim.
 */
#include "Popup/PopupEventAttendance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AssetData/HeroAsset.h"
#include "Framework/Utility/StringUtility.h"
#include "Helper/AttendanceEventManager.h"
#include "Helper/HeroManager.h"
#include "Meta/MetaEventAttendance.h"
#include "Popup/ILvEvent.h"
#include "Popup/ILvEventAttendance.h"
#include "Popup/PopupListEvent.h"
#include "Popup/PopupListPackageReward.h"
#include "tests/Popup/RewardScreenFixture.h"

namespace Quorin::test {
namespace {

using Id = AttendanceEventId;

// Both events start on the first run, Wednesday 2024-03-13. The 7-day event (7 active days, 3
// off) pays 1000 gold × the day; the 14-day event (14 active, 7 off) opens with a Rare hero's
// cards, drawn, and pays diamonds after.
class PopupEventAttendanceTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        auto weekly = std::make_shared<EventAttendanceAsset>();
        weekly->attendanceId = Id::Attendance7Day;
        weekly->periodActivationDay = 7;
        weekly->periodInactivationDay = 3;
        // Day 1 pays 1000 and day 7 pays 7000. The amounts all differ, so the gold balance tells
        // which days were claimed.
        for (int i = 0; i < 7; ++i) weekly->listReward.emplace_back(RewardType::Gold, 1000 * (i + 1), 0);
        auto fortnight = std::make_shared<EventAttendanceAsset>();
        fortnight->attendanceId = Id::Attendance14Day;
        fortnight->periodActivationDay = 14;
        fortnight->periodInactivationDay = 7;
        // The last argument holds a grade here, not a hero id; the claim has to draw a hero of
        // that grade.
        PackageItem hero(RewardType::Hero, 0, toNumber(HeroGrade::Rare));
        hero.randomAmount = true;
        // Both ends of the range are 2, so the drawn amount is known in advance.
        hero.rangedAmount = {2, 2};
        fortnight->listReward.push_back(hero);
        // The loop starts at 1 because the first place is taken by the hero: the second day pays
        // 10 diamonds, the fourteenth 130.
        for (int i = 1; i < 14; ++i) fortnight->listReward.emplace_back(RewardType::Diamond, 10 * i, 0);
        registry.listEventAttendanceAsset = {fortnight, weekly};
        // Only hero 12 is Rare, which makes the outcome of the random hero draw certain.
        for (auto [id, grade] : {std::pair{7, HeroGrade::Magic}, std::pair{12, HeroGrade::Rare}}) {
            auto h = std::make_shared<HeroAsset>();
            h->id = id;
            h->grade = grade;
            registry.listHero.push_back(h);
        }
        heroes = std::make_unique<HeroManager>();
        heroes->init();
        // Started last, once the registry and the heroes are ready. The manager is a shared
        // instance that outlives a test, so it is initialised anew for each one.
        AttendanceEventManager::instance().init();
    }
    void TearDown() override {
        heroes.reset();
        RewardScreenTest::TearDown();
    }

    // Both events use the same popup class, so the popup is looked up by its canvas key as well as
    // its type.
    PopupEventAttendance* open(Id id) {
        if (id == Id::Attendance7Day)
            hub->showPopup7DayAttendance();
        else
            hub->showPopup14DayAttendance();
        stepSeconds(0.5);
        auto* popup = hub->shownPopup<PopupEventAttendance>(
            std::string(id == Id::Attendance7Day ? CanvasGlobal::kKeyAttendance7Day : CanvasGlobal::kKeyAttendance14Day));
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    void close(Popup* popup) {
        if (!popup) return;
        popup->Close();
        stepSeconds(0.5);
    }
    bool closeRewardList() {
        PopupListPackageReward* list = hub->shownPopup<PopupListPackageReward>();
        close(list);
        // The pointer is only compared with null after closing and never followed.
        return list != nullptr;
    }
    // Days count from midnight of March 13, the first day of the events. For example, at(1, 0, 1)
    // is March 14 at 00:01, and a day of -2 is March 11.
    static void at(int day, int hour, int minute = 0) {
        engine::Clock::set(engine::DateTime::make(2024, 3, 13)->addDays(day).addSeconds(hour * 3600.0 + minute * 60.0));
    }
    static std::vector<ClaimStatus> statuses(const PopupEventAttendance& popup) {
        std::vector<ClaimStatus> out;
        for (const auto& cell : popup.listItem) out.push_back(cell->status());
        return out;
    }
    // Each marker must be on exactly when its own status holds, so a cell with two markers lit, or
    // none, fails.
    static bool markersMatch(const ILvEventAttendance& cell) {
        return cell.markerLocked->activeSelf() == (cell.status() == ClaimStatus::InProgress) &&
               cell.markerReadyClaim->activeSelf() == (cell.status() == ClaimStatus::ReadyClaim) &&
               cell.markerClaimed->activeSelf() == (cell.status() == ClaimStatus::Claimed);
    }

    std::unique_ptr<HeroManager> heroes;
};

constexpr ClaimStatus L = ClaimStatus::InProgress, R = ClaimStatus::ReadyClaim, C = ClaimStatus::Claimed;

TEST_F(PopupEventAttendanceTest, OneDayIsClaimedPerCalendarDayInOrder) {
    PopupEventAttendance* popup = open(Id::Attendance7Day);
    ASSERT_EQ(popup->listItem.size(), 7u);
    EXPECT_EQ(statuses(*popup), (std::vector<ClaimStatus>{R, L, L, L, L, L, L}));
    EXPECT_EQ(popup->listItem[0]->textDay->text, "Day 1");
    for (const auto& cell : popup->listItem) EXPECT_TRUE(markersMatch(*cell));

    const engine::SceneObject& claim = *popup->listItem[0]->markerReadyClaim;
    // Both taps go to the same ready marker before the next step, and only one may pay the 1000
    // gold.
    tap(claim);
    tap(claim);
    step();
    EXPECT_EQ(GoldCurrency::value(), 1000);
    EXPECT_EQ(statuses(*popup), (std::vector<ClaimStatus>{C, L, L, L, L, L, L}));
    EXPECT_TRUE(markersMatch(*popup->listItem[0]));
    EXPECT_TRUE(closeRewardList());
    EXPECT_FALSE(closeRewardList());

    // Later the same day, and then past midnight though not 24 hours later.
    for (auto [day, hour, next] : {std::tuple{0, 23, L}, std::tuple{1, 0, R}}) {
        // At 23:01 on the first date the second cell stays locked. At 00:01 on the next date it is
        // ready, so the date decides and not the hours since the claim.
        at(day, hour, 1);
        close(popup);
        popup = open(Id::Attendance7Day);
        EXPECT_EQ(popup->listItem[1]->status(), next) << day << " " << hour;
    }
    // A skipped day skips no reward.
    at(3, 12);
    close(popup);
    popup = open(Id::Attendance7Day);
    // Three days have passed with one claim made, so the second reward is due, not the fourth. It
    // brings the gold to 3000, and the third cell has to wait for another date.
    popup->listItem[1]->onClickToClaimReward();
    EXPECT_EQ(GoldCurrency::value(), 1000 + 2000);
    popup->listItem[2]->onClickToClaimReward();  // not ready: nothing
    EXPECT_EQ(GoldCurrency::value(), 3000);
    // The active window ends at midnight after seven days. At noon on day 3 that is four days less
    // 12 hours, or 302400 seconds.
    EXPECT_EQ(popup->uiTimeLeft->textCountdown->text,
              StringUtility::FormatString(AttendanceEventManager::kRemainingTimeFormat,
                                          StringUtility::formatTimer(4 * 86400 - 12 * 3600)));
}

// Hero 12 is the only possible draw, and with two cards the first unlocks it and the second goes
// to the reserve. Ownership of the id equal to the grade number is checked too, since the reward
// carries the grade where an id could be expected.
TEST_F(PopupEventAttendanceTest, ADrawnHeroRewardBecomesCardsOfARealHero) {
    PopupEventAttendance* popup = open(Id::Attendance14Day);
    ASSERT_EQ(popup->listItem.size(), 14u);
    popup->listItem[0]->onClickToClaimReward();
    EXPECT_TRUE(HeroManager::sLevel->isOwned(12)) << "the one Rare hero";
    EXPECT_EQ(HeroManager::sReserveCard->getReservedCards(12), 1) << "two cards: one owns it, one is kept";
    EXPECT_FALSE(HeroManager::sLevel->isOwned(toNumber(HeroGrade::Rare))) << "the grade is no hero id";
}

// The device clock set forward, back, and before the events began: no day pays twice and the
// time shown never exceeds the active window.
TEST_F(PopupEventAttendanceTest, TheClockSetBackOrForwardPaysNoDayTwice) {
    PopupEventAttendance* popup = open(Id::Attendance7Day);
    popup->listItem[0]->onClickToClaimReward();
    at(2, 9);  // forward two days: the next day is due
    close(popup);
    popup = open(Id::Attendance7Day);
    popup->listItem[1]->onClickToClaimReward();
    ASSERT_EQ(GoldCurrency::value(), 3000);

    // Three of these times are on or before the date of the last claim, day 2, and the last one is
    // before the events began. The entry at 20:00 on day 2 is later than the claim but on the same
    // date.
    for (auto [day, hour] : {std::pair{0, 18}, std::pair{1, 12}, std::pair{2, 20}, std::pair{-2, 12}}) {
        SCOPED_TRACE(std::to_string(day) + " " + std::to_string(hour));
        at(day, hour);
        close(popup);
        popup = open(Id::Attendance7Day);
        for (const auto& cell : popup->listItem) {
            EXPECT_NE(cell->status(), R);
            EXPECT_TRUE(markersMatch(*cell));
            // Clicks cells that are not ready as well, so a refusal must come from the claim
            // itself and not only from the markers.
            cell->onClickToClaimReward();
        }
        EXPECT_EQ(GoldCurrency::value(), 3000);
        const std::int64_t left = AttendanceEventManager::instance().getActivationRemainingTimeSeconds(Id::Attendance7Day);
        // At noon on day -2 the end of the window is 8.5 days away, so the plain difference would
        // break this limit.
        EXPECT_LE(left, 7 * 86400);
        // The label is expected to show zero rather than a negative time, whatever the manager
        // returns.
        EXPECT_EQ(popup->uiTimeLeft->textCountdown->text,
                  StringUtility::FormatString(AttendanceEventManager::kRemainingTimeFormat,
                                              StringUtility::formatTimer(std::max<std::int64_t>(left, 0))));
    }
    // One minute into the first date after the last claim, the third reward is ready: the trips
    // back in time neither used up a day nor blocked the next one.
    at(3, 0, 1);
    close(popup);
    popup = open(Id::Attendance7Day);
    EXPECT_EQ(statuses(*popup), (std::vector<ClaimStatus>{C, C, R, L, L, L, L}));
}

TEST_F(PopupEventAttendanceTest, TheListHidesTheSevenDayEventOutsideItsWindow) {
    hub->showPopupListEvent();
    stepSeconds(0.5);
    auto* list = hub->shownPopup<PopupListEvent>();
    ASSERT_NE(list, nullptr);
    auto* fortnight = list->owner()->findChild("Event14Day")->getComponent<ILvEvent>();
    auto* weekly = list->owner()->findChild("Event7Day")->getComponent<ILvEvent>();
    EXPECT_TRUE(weekly->owner()->activeSelf());
    EXPECT_TRUE(weekly->markerAlarm->activeSelf());
    EXPECT_TRUE(fortnight->markerAlarm->activeSelf());

    tap(*weekly->owner());
    stepSeconds(0.5);
    PopupEventAttendance* popup = hub->shownPopup<PopupEventAttendance>(std::string(CanvasGlobal::kKeyAttendance7Day));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->eventId, Id::Attendance7Day);
    popup->listItem[0]->onClickToClaimReward();
    // One step is given for the claim's notice to reach the list, which stays open beneath the
    // popup.
    step();
    EXPECT_FALSE(weekly->markerAlarm->activeSelf()) << "refreshed by the claim's notice";
    EXPECT_TRUE(fortnight->markerAlarm->activeSelf());
    closeRewardList();
    close(popup);
    close(list);

    // Day 8 falls in the weekly event's rest, days 7 to 9 counted from 0, but within the 14 active
    // days of the other.
    at(8, 12);  // the 7-day event rests, the 14-day one runs on
    hub->showPopupListEvent();
    stepSeconds(0.5);
    // The entries are looked up again from the newly opened list, because the earlier pointers
    // belong to the one that was closed.
    list = hub->shownPopup<PopupListEvent>();
    EXPECT_FALSE(list->owner()->findChild("Event7Day")->activeSelf());
    EXPECT_TRUE(list->owner()->findChild("Event14Day")->activeSelf());
}

TEST_F(PopupEventAttendanceTest, TheLobbyEntranceOpensFromTheSecondStage) {
    for (int reached : {0, 1}) {
        SCOPED_TRACE(reached);
        // Progress is set before the entrance is created, as the button's visibility is checked
        // straight after. The notice is on in both rounds, so only the stage reached can hide the
        // button.
        StageProgress::setReached(reached);
        engine::SceneObject* button = engine::SceneObject::create("ButtonEvents").get();
        auto* entrance = button->addComponent<MetaEventAttendance>();
        EXPECT_EQ(button->activeSelf(), reached >= 1);
        EXPECT_EQ(entrance->isNotificationEnabled(), reached >= 1);
        EXPECT_TRUE(entrance->hasNotification());
        engine::SceneObject::destroy(button);
        step();
    }
}

}  // namespace
}  // namespace Quorin::test

#include "Helper/AttendanceEventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetData/PersistenceAsset.h"
#include "Engine/Clock.h"
#include "Engine/PrefStore.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/PrefsIntArray.h"
#include "Helper/LobbyResourceHolder.h"
#include "tests/Framework/Utility/TempPrefStore.h"
#include "tests/Engine/LogCapture.h"

namespace Quorin {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::PrefStore;
using Id = AttendanceEventId;

const DateTime kFirstDay{2024, 3, 15};

std::shared_ptr<EventAttendanceAsset> makeEvent(Id id, int active, int inactive, int rewards) {
    auto asset = std::make_shared<EventAttendanceAsset>();
    asset->attendanceId = id;
    asset->periodActivationDay = active;
    asset->periodInactivationDay = inactive;
    for (int i = 0; i < rewards; ++i) asset->listReward.emplace_back(RewardType::Gold, 100 * (i + 1), 0);
    return asset;
}

class AttendanceEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.listEventAttendanceAsset = {makeEvent(Id::Attendance14Day, 14, 7, 14),
                                             makeEvent(Id::Attendance7Day, 7, 3, 7)};
        at(0, 15.5);
    }
    void TearDown() override { Clock::useSystemTime(); }

    // `day` whole days after the first run's date, at `hour` o'clock.
    static void at(int day, double hour) { Clock::set(kFirstDay.addDays(day).addSeconds(hour * 3600)); }
    // The index of the one ready reward of the event, -1 when none is ready.
    int readyIndex(Id id) const {
        int ready = -1;
        for (int i = 0; i < static_cast<int>(events.getEventAsset(id)->listReward.size()); ++i)
            if (events.getRewardStatus(id, i) == ClaimStatus::ReadyClaim) {
                EXPECT_EQ(ready, -1) << "two ready rewards";
                ready = i;
            }
        return ready;
    }
    void restart() { store.reopen(); }

    test::TempPrefStore store;
    PersistenceAsset registry;
    AttendanceEventManager& events = AttendanceEventManager::instance();
};

TEST_F(AttendanceEventManagerTest, FirstRunStartsBothEventsAtMidnight) {
    events.init();
    // Nothing left staged: a restart right away finds the flag and both dates.
    restart();
    EXPECT_TRUE(PrefsIntArray::GetBool(std::string(AttendanceEventManager::kInitializedKey)));
    for (Id id : {Id::Attendance14Day, Id::Attendance7Day}) {
        SCOPED_TRACE(std::string(toString(id)));
        ASSERT_TRUE(PrefStore::hasKey(AttendanceEventManager::startTimeKey(id)));
        EXPECT_EQ(events.getStartTime(id), kFirstDay);
        EXPECT_EQ(events.getEventSeason(id), 0);
        EXPECT_EQ(events.getRewardStatus(id, 0), ClaimStatus::ReadyClaim);
        EXPECT_EQ(events.getRewardStatus(id, 1), ClaimStatus::InProgress);
        EXPECT_TRUE(events.hasReadyClaimReward(id));
    }
    // 15.5 hours into the first of 7 active days.
    EXPECT_EQ(events.getActivationRemainingTimeSeconds(Id::Attendance7Day), 7 * 86400 - 55800);
}

TEST_F(AttendanceEventManagerTest, LaterRunsNeverMoveTheStartDate) {
    events.init();
    at(5, 9);
    restart();
    events.init();
    restart();
    EXPECT_EQ(events.getStartTime(Id::Attendance7Day), kFirstDay);
    EXPECT_EQ(events.getStartTime(Id::Attendance14Day), kFirstDay);
    EXPECT_EQ(readyIndex(Id::Attendance7Day), 0);  // a reward a day claimed, not a day's reward
}

// A player who claims whenever something is ready, through two seasons of the 7-day event (7
// active days, 3 inactive), with restarts in between. Claims follow dates, not their count.
TEST_F(AttendanceEventManagerTest, SeasonsRunByDateOverSimulatedDays) {
    events.init();
    struct Day {
        int day;
        double hour;
        int season;
        int ready;  // the reward ready on arrival (-1: none); it is claimed
        bool active;
    };
    const Day days[] = {
        {0, 15.5, 0, 0, true},  {1, 0.0, 0, 1, true},  {2, 23.9, 0, 2, true},  {4, 8.0, 0, 3, true},
        {5, 8.0, 0, 4, true},   {6, 23.99, 0, 5, true}, {7, 0.0, 0, -1, false}, {9, 23.9, 0, -1, false},
        {10, 0.0, 1, 0, true},  {11, 12.0, 1, 1, true}, {16, 1.0, 1, 2, true},  {17, 1.0, 1, -1, false},
        {20, 6.0, 2, 0, true},
    };
    for (const Day& d : days) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        at(d.day, d.hour);
        restart();
        EXPECT_EQ(events.getEventSeason(Id::Attendance7Day), d.season);
        EXPECT_EQ(events.isEventActivating(Id::Attendance7Day), d.active);
        EXPECT_EQ(readyIndex(Id::Attendance7Day), d.ready);
        EXPECT_EQ(events.hasReadyClaimReward(Id::Attendance7Day), d.ready >= 0);
        if (d.ready < 0) continue;
        events.setClaimed(Id::Attendance7Day, d.ready);
        for (int i = 0; i <= d.ready; ++i)
            EXPECT_EQ(events.getRewardStatus(Id::Attendance7Day, i), ClaimStatus::Claimed);
        // A second claim on the same calendar day is never offered.
        at(d.day, 23.999);
        EXPECT_EQ(readyIndex(Id::Attendance7Day), -1);
    }
    // The 14-day event was never claimed: its first reward still waits (day 20 is inactive for it).
    at(21, 0);
    EXPECT_EQ(events.getEventSeason(Id::Attendance14Day), 1);
    EXPECT_EQ(readyIndex(Id::Attendance14Day), 0);
}

TEST_F(AttendanceEventManagerTest, RemainingActiveTimeCrossesZeroAtTheEndOfTheActiveDays) {
    events.init();
    const struct {
        int day;
        double hour;
        std::int64_t seconds;
    } cases[] = {
        {0, 0, 7 * 86400}, {6, 23, 3600}, {7, 0, 0}, {8, 0, -86400}, {9, 23, -2 * 86400 - 23 * 3600},
        {10, 0, 7 * 86400}, {10, 12, 7 * 86400 - 43200},
    };
    for (const auto& c : cases) {
        at(c.day, c.hour);
        EXPECT_EQ(events.getActivationRemainingTimeSeconds(Id::Attendance7Day), c.seconds) << "day " << c.day;
    }
}

TEST_F(AttendanceEventManagerTest, AllRewardsClaimedLeavesNothingReadyUntilTheNextSeason) {
    registry.listEventAttendanceAsset[1] = makeEvent(Id::Attendance7Day, 7, 3, 3);
    events.init();
    for (int day = 0; day < 3; ++day) {
        at(day, 10);
        events.setClaimed(Id::Attendance7Day, day);
    }
    at(3, 10);
    EXPECT_FALSE(events.hasReadyClaimReward(Id::Attendance7Day));
    EXPECT_EQ(events.getRewardStatus(Id::Attendance7Day, 2), ClaimStatus::Claimed);
    at(10, 10);
    EXPECT_TRUE(events.hasReadyClaimReward(Id::Attendance7Day));
}

// A save that holds the started flag but lost a start date (written apart from it by an older
// version, or damaged) would count every run from that day's midnight: the event never moves.
// The next start writes the missing date once and the days count from there.
TEST_F(AttendanceEventManagerTest, AStartDateLostAfterTheFlagIsWrittenOnceAndThenRuns) {
    PrefsIntArray::SetBool(std::string(AttendanceEventManager::kInitializedKey), true);
    PrefStore::setString(AttendanceEventManager::startTimeKey(Id::Attendance14Day), "not a date");
    PrefStore::save();
    at(2, 8);
    {
        engine::test::LogCapture log(false);
        events.init();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("not a date"), std::string::npos);
    }
    restart();
    at(5, 8);
    restart();
    events.init();
    for (Id id : {Id::Attendance14Day, Id::Attendance7Day}) {
        EXPECT_EQ(events.getStartTime(id), kFirstDay.addDays(2)) << toString(id);
        EXPECT_EQ(events.getActivationRemainingTimeSeconds(id),
                  (events.getEventAsset(id)->periodActivationDay - 3) * 86400 - 8 * 3600);
    }
}

TEST_F(AttendanceEventManagerTest, TheLobbysRecordsComeFirstWhileItIsLoaded) {
    events.init();
    at(8, 12);
    EXPECT_FALSE(events.isEventActivating(Id::Attendance7Day));  // registry: 7 active days
    {
        engine::Handle<engine::SceneObject> lobby = engine::SceneObject::create("Lobby");
        auto* holder = lobby->addComponent<LobbyResourceHolder>();
        holder->listEventAttendanceAsset = {makeEvent(Id::Attendance7Day, 9, 1, 9)};
        EXPECT_TRUE(events.isEventActivating(Id::Attendance7Day));
        EXPECT_EQ(events.getEventAsset(Id::Attendance14Day), nullptr);
        engine::Runtime::reset();
    }
    EXPECT_FALSE(events.isEventActivating(Id::Attendance7Day));
}

TEST_F(AttendanceEventManagerTest, AnEventThatCannotBeEvaluatedIsNeverActive) {
    registry.listEventAttendanceAsset = {makeEvent(Id::Attendance7Day, 0, 0, 7)};  // no 14-day record
    events.init();
    at(3, 12);
    for (Id id : {Id::Attendance14Day, Id::Attendance7Day}) {
        SCOPED_TRACE(std::string(toString(id)));
        EXPECT_EQ(events.getEventSeason(id), 0);
        EXPECT_EQ(events.getActivationRemainingTimeSeconds(id), 0);
        EXPECT_EQ(events.getRewardStatus(id, 0), ClaimStatus::InProgress);
        EXPECT_FALSE(events.hasReadyClaimReward(id));
    }
}

}  // namespace
}  // namespace Quorin

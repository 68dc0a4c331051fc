// Every timed store with the device clock moved back and forward: the player takes all there is
// at a fixed moment, then the clock moves and the app restarts. Nothing may be granted twice and
// no countdown may show more than the length of its window.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/SceneObject.h"
#include "Helper/AttendanceEventManager.h"
#include "Helper/BlackMarketStore.h"
#include "Helper/QuestManager.h"
#include "Helper/StaminaRecoverMeta.h"
#include "Helper/StaminaStore.h"
#include "Helper/SurvivalPassStore.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Helper/QuestTestSupport.h"

namespace Quorin {
namespace {

using engine::Clock;
using engine::DateTime;
using Id = TimedRewardId;

// Seconds in a day; the window lengths below are in seconds like the countdowns.
constexpr std::int64_t kDay = 24 * 3600;

// The shifts differ in what they leave: an hour back from noon stays in the same day, a day back
// from Wednesday leaves the day but not the week, and a year either way leaves both.
enum class Shift { HourBack, DayBack, YearBack, YearForward };

// The year shifts keep the calendar date and the hour and drop minutes and seconds, which is exact
// for a start at noon. The resulting date must exist: 13 March does in every year, 29 February
// would not.
DateTime shifted(const DateTime& t, Shift shift) {
    switch (shift) {
        case Shift::HourBack: return t.addSeconds(-3600);
        case Shift::DayBack: return t.addDays(-1);
        case Shift::YearBack: return *DateTime::make(t.year - 1, t.month, t.day, t.hour);
        case Shift::YearForward: return *DateTime::make(t.year + 1, t.month, t.day, t.hour);
    }
    return t;
}

const char* nameOf(Shift shift) {
    switch (shift) {
        case Shift::HourBack: return "an hour back";
        case Shift::DayBack: return "a day back";
        case Shift::YearBack: return "a year back";
        case Shift::YearForward: return "a year forward";
    }
    return "";
}

// A countdown on screen and the length of the window it counts down.
struct Window {
    std::int64_t left, length;
};

// One timed store as the player meets it: what was done at the start, taking everything that can
// be taken now (the number of grants), and the countdowns the store shows.
struct Probe {
    std::function<void()> start;
    std::function<int()> takeAll;
    std::function<std::vector<Window>()> windows = [] { return std::vector<Window>{}; };
};

// The quests and both attendance events as content; the player starts on Wednesday 2024-03-13 at
// noon.
class TimedStoresClockTest : public test::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        // Read after the base class has set the clock, so this is the moment each row starts from
        // and returns to.
        t0 = Clock::now();
        for (auto [id, active, inactive] : {std::tuple{AttendanceEventId::Attendance14Day, 14, 7},
                                            std::tuple{AttendanceEventId::Attendance7Day, 7, 3}}) {
            auto event = std::make_shared<EventAttendanceAsset>();
            event->attendanceId = id;
            event->periodActivationDay = active;
            event->periodInactivationDay = inactive;
            // One reward for each active day, so the reward index is the day within the active
            // period.
            for (int i = 0; i < active; ++i) event->listReward.emplace_back(RewardType::Gold, 100, 0);
            registry.listEventAttendanceAsset.push_back(event);
        }
        reloadStores();
    }
    void TearDown() override {
        // The hook is static, so a callback left in it would still be there in the next test.
        StaminaStore::refreshCounters = nullptr;
        QuestTest::TearDown();
    }

    // The preferences are reopened first, so that stamina and pass are then initialised from what
    // was saved.
    void restartApp() {
        restart();
        reloadStores();
    }
    static void reloadStores() {
        StaminaStore::init();
        SurvivalPassStore::init();
    }

    // Takes all that is left of each counter in one go and returns the number of units, not of
    // counters. With nothing left the counter is not touched, so no new stamp is written.
    static int takeCounters(const std::vector<Id>& ids) {
        int taken = 0;
        for (Id id : ids) {
            const int n = available(id);
            if (n > 0) TimedRewardManager::countToNextReward(id, n);
            taken += n;
        }
        return taken;
    }
    // Plays the quests of one cycle to their end and claims them, then every milestone they reach.
    int playAndClaimQuests(TimedCycle cycle, const std::vector<Id>& quests) {
        int taken = 0;
        for (Id id : quests) {
            // The 20 steps are meant to reach the end of any quest passed in; a quest counts as
            // taken only if the claim is accepted.
            QuestManager::countStepForQuest(id, 20);
            if (QuestManager::setQuestRewardClaimed(id)) ++taken;
        }
        // Points come from all quests of the cycle in the registry, one for each finished quest.
        // Claimed ones count too, since those passed in were claimed just above; without them no
        // milestone would be reached.
        int points = 0;
        for (const auto& quest : registry.listQuestAsset) {
            const RewardSnapshot s = QuestManager::getRewardSnapshot(quest->timedInfo.rewardId);
            const bool done = QuestManager::isReadyClaim(s) || QuestManager::isClaimed(s);
            if (quest->timedInfo.timedCycle == cycle && done) ++points;
        }
        const auto milestones = QuestManager::milestones(cycle);
        for (int i = 0; i < static_cast<int>(milestones.size()); ++i)
            if (!QuestManager::isClaimedMilestone(cycle, i) && milestones[i].requiredPoints <= points) {
                // Marked at once, so that a second pass in the same period finds the milestone
                // claimed although the points are the same.
                QuestManager::setClaimedMilestone(cycle, i);
                ++taken;
            }
        return taken;
    }

    // Stamina is not claimed, so the grant is measured as the difference before and after catching
    // up.
    static int takeStamina() {
        const int before = StaminaStore::stamina();
        // Catching up happens when the regenerating component is enabled.
        engine::SceneObject* holder = engine::SceneObject::create("StaminaRecover").get();
        holder->addComponent<StaminaRecoverMeta>();
        // Removing the holder means that the next call enables a new component and catches up
        // again.
        engine::SceneObject::destroy(holder);
        return StaminaStore::stamina() - before;
    }

    // Goes through each reward of both events and claims those that are ready at the present clock
    // time.
    static int takeAttendance() {
        AttendanceEventManager& events = AttendanceEventManager::instance();
        int taken = 0;
        for (const auto& event : PersistenceAsset::instance()->listEventAttendanceAsset)
            for (int i = 0; i < static_cast<int>(event->listReward.size()); ++i)
                if (events.getRewardStatus(event->attendanceId, i) == ClaimStatus::ReadyClaim) {
                    events.setClaimed(event->attendanceId, i);
                    ++taken;
                }
        return taken;
    }

    // Buys every offer of the open market, rerolling while rerolls are left.
    static int takeBlackMarket() {
        // A market that is not open grants nothing, and its offers are not touched.
        if (BlackMarketStore::checkShowUpTimeLeft() <= 0) return 0;
        int bought = 0;
        for (;;) {
            for (int i = 0; i < static_cast<int>(BlackMarketStore::getListPackageFromCache().size()); ++i)
                if (!BlackMarketStore::isIndexPurchased(i)) {
                    BlackMarketStore::setPurchasedIndex(i);
                    ++bought;
                }
            // Checked after buying, so the last list is bought as well: with n rerolls left at the
            // start, n + 1 lists are emptied. A second call finds all offers purchased and no
            // reroll left, and returns 0.
            if (BlackMarketStore::getRefreshCountLeft() <= 0) return bought;
            BlackMarketStore::refreshListPackage();
            BlackMarketStore::decreaseRefreshCountLeft();
        }
    }

    // Counters the player uses up at the start.
    static Probe counters(std::vector<Id> ids, std::optional<TimedCycle> cycle = std::nullopt) {
        // The ids are captured by value because the probe outlives this call.
        Probe probe{[ids] { takeCounters(ids); }, [ids] { return takeCounters(ids); }};
        if (cycle)
            probe.windows = [id = ids.front(), cycle] {
                // Only the first id is shown as a countdown, and only when a cycle is given; the
                // window is then one day or seven.
                const std::int64_t length = *cycle == TimedCycle::Daily ? kDay : 7 * kDay;
                return std::vector<Window>{{TimedRewardManager::getRewardSnapshot(id, true).secondsToNext, length}};
            };
        return probe;
    }
    // Another counter is counted at the start; this one is left for later.
    static Probe leftForLater(Id counted, Id later) {
        // Counting one id leaves the latest write at the start time, while the other has no stamp
        // of its own. That tests whether an untouched counter is closed too when the clock goes
        // back.
        return {[counted] { takeCounters({counted}); }, [later] { return takeCounters({later}); }};
    }
    static std::vector<Window> stepWindow(Id id, std::int64_t stepSeconds) {
        return {{TimedRewardManager::getRewardSnapshot(id, true).secondsToNext, stepSeconds}};
    }

    // Building the map runs none of the steps; the lambdas touch the stores only when a row calls
    // them. The keys must match the store names in the rows.
    std::map<std::string, Probe> probes() {
        const std::vector<Id> dailyQuests = {Id::QdPlayStage1, Id::QdPlayStage2, Id::QdWinStage1, Id::QdWinStage2,
                                             Id::QdPlayDungeon1};
        const std::vector<Id> weeklyQuests = {Id::QwWinStage3, Id::QwPlayDungeon5, Id::QwOpenNormalChest5,
                                              Id::QwOpenSpecialChest3, Id::QwBlackMarket5};
        std::map<std::string, Probe> p;
        p["daily login"] = counters({Id::DailyLogin}, TimedCycle::Daily);
        p["daily offers"] = counters({Id::DailyDeal, Id::QuickCumulativeReward, Id::GoldenKeyPack1}, TimedCycle::Daily);
        p["ad counters"] = counters({Id::FreeAdTicketWatchAd, Id::FreeAdTicket30Mins, Id::FreeAdTicketBuyGem,
                                     Id::ResultDouble, Id::DiamondShopAd});
        p["a daily offer left for later"] = leftForLater(Id::DailyLogin, Id::DiamondLobbyFree);
        p["weekly offers"] = counters({Id::MythicHero1, Id::HeartBundle}, TimedCycle::Weekly);
        p["a weekly offer left for later"] = leftForLater(Id::MythicHero1, Id::TimeDungeonTicket);
        // All 30 spent at the start: the timer starts.
        p["stamina"] = {[] { StaminaStore::tryToConsume(30, false); }, [] { return takeStamina(); },
                        [] { return stepWindow(Id::Stamina, 1800); }};
        // 16 hours idle, taken at the start.
        p["idle reward"] = {[this] {
                                // The timer has to start 16 hours before t0: 16 h / 15 min = 64
                                // steps, a full counter, which is emptied once the clock is back
                                // at t0. lateInit leaves a running timer alone, so this relies on
                                // the preferences having been wiped.
                                Clock::set(t0.addSeconds(-16 * 3600));
                                TimedRewardManager::lateInit();
                                Clock::set(t0);
                                takeIdle();
                            },
                            [] { return takeIdle(); }, [] { return stepWindow(Id::CumulativeReward, 900); }};
        p["survival pass"] = {[] {
                                  // 65 stamina reaches two levels at 30 each, and both free
                                  // rewards are taken at once. Time adds no stamina spending, so
                                  // no shift of the clock may bring another.
                                  SurvivalPassStore::onSpendStamina(65);
                                  takePass();
                              },
                              [] { return takePass(); }};
        // One more daily quest is at 1 of its 3 steps.
        p["daily quests"] = {[this, dailyQuests] {
                                 // This quest is not among those played to their end, so it
                                 // remains unfinished and gives no point towards the milestones.
                                 QuestManager::countStepForQuest(Id::QdOpenNormalChest1, 1);
                                 playAndClaimQuests(TimedCycle::Daily, dailyQuests);
                             },
                             [this, dailyQuests] { return playAndClaimQuests(TimedCycle::Daily, dailyQuests); }};
        p["weekly quests"] = {[this, weeklyQuests] { playAndClaimQuests(TimedCycle::Weekly, weeklyQuests); },
                              [this, weeklyQuests] { return playAndClaimQuests(TimedCycle::Weekly, weeklyQuests); }};
        // Both events began three days before the start.
        p["attendance"] = {[this] {
                               // The events are initialised with the clock three days back so that
                               // they are under way at t0, and what is ready by then is claimed.
                               Clock::set(t0.addDays(-3));
                               AttendanceEventManager::instance().init();
                               Clock::set(t0);
                               takeAttendance();
                           },
                           [] { return takeAttendance(); }, [this] { return attendanceWindows(); }};
        // The market shows up at the start; everything is bought and rerolled.
        p["black market"] = {[] { takeBlackMarket(); }, [] { return takeBlackMarket(); }, [] {
                                 return std::vector<Window>{
                                     {BlackMarketStore::checkShowUpTimeLeft(), BlackMarketStore::showUpDurationSeconds}};
                             }};
        return p;
    }

    std::vector<Window> attendanceWindows() const {
        std::vector<Window> out;
        for (const auto& event : registry.listEventAttendanceAsset) {
            const std::int64_t left =
                AttendanceEventManager::instance().getActivationRemainingTimeSeconds(event->attendanceId);
            // Outside the active days the remaining time may be below zero; it is shown as 0. The
            // length covers the active days only, not the rest period.
            out.push_back({std::max<std::int64_t>(left, 0), event->periodActivationDay * kDay});
        }
        return out;
    }

    static int takeIdle() {
        // The count is read before clearing, which sets it to 0.
        const int n = TimedRewardManager::getRewardSnapshot(Id::CumulativeReward, false).availableCount;
        TimedRewardManager::clearRemainingReward(Id::CumulativeReward);
        return n;
    }
    static int takePass() {
        int taken = 0;
        // Claims the free track level by level from the one after the last claimed, starting at
        // index 0 when that is -1, and stops at the first level not ready.
        while (SurvivalPassStore::getPassFreeRewardStatus(SurvivalPassStore::lastClaimedPassFreeIndex() + 1) ==
               ClaimStatus::ReadyClaim) {
            SurvivalPassStore::setLastClaimedPassFreeIndex(SurvivalPassStore::lastClaimedPassFreeIndex() + 1);
            ++taken;
        }
        return taken;
    }

    // Wednesday at noon, far enough from midnight and from the ends of the week for the short
    // shifts.
    DateTime t0;
};

TEST_F(TimedStoresClockTest, NothingIsGrantedTwiceAndNoWindowOutlastsItsLength) {
    struct Row {
        const char* store;
        Shift shift;
        // The two columns together show where a share went. An offer left for later gives 0 a day
        // back, as that day is closed, and its 5 once the clock is right; an hour back it gives
        // the 5 at once and then 0.
        int takenThen;         // after the clock moved
        int takenBackAtStart;  // with the clock right again
    };
    // Amounts are units: the 9 daily offers are 1 + 3 + 5, the 3 weekly ones 1 + 2. For
    // attendance, a year forward is 368 days after the events began: 11 days into a round of 14 +
    // 7 days, which is active, but 8 days into one of 7 + 3, which is resting.
    const Row rows[] = {
        {"daily login", Shift::HourBack, 0, 0},
        {"daily login", Shift::DayBack, 0, 0},
        {"daily login", Shift::YearBack, 0, 0},
        {"daily login", Shift::YearForward, 1, 0},
        {"daily offers", Shift::HourBack, 0, 0},
        {"daily offers", Shift::DayBack, 0, 0},
        {"daily offers", Shift::YearBack, 0, 0},
        {"daily offers", Shift::YearForward, 9, 0},
        {"ad counters", Shift::HourBack, 0, 0},
        {"ad counters", Shift::DayBack, 0, 0},
        {"ad counters", Shift::YearBack, 0, 0},
        {"ad counters", Shift::YearForward, 13, 0},
        // Today's share may be taken within today only, and only once.
        {"a daily offer left for later", Shift::HourBack, 5, 0},
        {"a daily offer left for later", Shift::DayBack, 0, 5},
        {"a daily offer left for later", Shift::YearBack, 0, 5},
        {"a daily offer left for later", Shift::YearForward, 5, 0},
        {"weekly offers", Shift::HourBack, 0, 0},
        {"weekly offers", Shift::DayBack, 0, 0},
        {"weekly offers", Shift::YearBack, 0, 0},
        {"weekly offers", Shift::YearForward, 3, 0},
        {"a weekly offer left for later", Shift::HourBack, 1, 0},
        {"a weekly offer left for later", Shift::DayBack, 1, 0},
        {"a weekly offer left for later", Shift::YearBack, 0, 1},
        {"a weekly offer left for later", Shift::YearForward, 1, 0},
        {"stamina", Shift::HourBack, 0, 0},
        {"stamina", Shift::DayBack, 0, 0},
        {"stamina", Shift::YearBack, 0, 0},
        {"stamina", Shift::YearForward, 30, 0},
        {"idle reward", Shift::HourBack, 0, 0},
        {"idle reward", Shift::DayBack, 0, 0},
        {"idle reward", Shift::YearBack, 0, 0},
        {"idle reward", Shift::YearForward, 64, 0},
        {"survival pass", Shift::HourBack, 0, 0},
        {"survival pass", Shift::DayBack, 0, 0},
        {"survival pass", Shift::YearBack, 0, 0},
        {"survival pass", Shift::YearForward, 0, 0},
        {"daily quests", Shift::HourBack, 0, 0},
        {"daily quests", Shift::DayBack, 0, 0},
        {"daily quests", Shift::YearBack, 0, 0},
        {"daily quests", Shift::YearForward, 5 + 2, 0},
        {"weekly quests", Shift::HourBack, 0, 0},
        {"weekly quests", Shift::DayBack, 0, 0},
        {"weekly quests", Shift::YearBack, 0, 0},
        {"weekly quests", Shift::YearForward, 5 + 1, 0},
        {"attendance", Shift::HourBack, 0, 0},
        {"attendance", Shift::DayBack, 0, 0},
        {"attendance", Shift::YearBack, 0, 0},
        {"attendance", Shift::YearForward, 1, 0},  // the 14-day event is in its active days then
        {"black market", Shift::HourBack, 0, 0},
        {"black market", Shift::DayBack, 0, 0},
        {"black market", Shift::YearBack, 0, 0},
        {"black market", Shift::YearForward, 4 * 6, 0},
    };
    // A countdown equal to the full length is accepted, since a window may have begun at this very
    // moment.
    auto checkWindows = [](const Probe& probe, const char* when) {
        for (const Window& w : probe.windows()) {
            EXPECT_GE(w.left, 0) << when;
            EXPECT_LE(w.left, w.length) << when;
        }
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.store) + ", clock " + nameOf(row.shift));
        engine::PrefStore::deleteAll();
        // The wipe must be saved before the restart, as reopening drops unsaved writes and would
        // bring back the entries of the row before.
        engine::PrefStore::save();
        restartApp();
        Clock::set(t0);
        // The probe is copied out of the map, which lives only until the end of this statement.
        const Probe probe = probes().at(row.store);
        probe.start();
        // What was taken at the start must be remembered from the file alone.
        restartApp();

        Clock::set(shifted(t0, row.shift));
        EXPECT_EQ(probe.takeAll(), row.takenThen) << "after the clock moved";
        checkWindows(probe, "after the clock moved");
        // Whatever was taken under the moved clock is now known from the file too, so a year
        // forward leaves stamps in the future that keep the stores empty when the clock returns to
        // t0.
        restartApp();

        Clock::set(t0);
        // Checks that returning to the right time grants only what was still open at the start and
        // not taken in between.
        EXPECT_EQ(probe.takeAll(), row.takenBackAtStart) << "with the clock right again";
        checkWindows(probe, "with the clock right again");
    }
}

}  // namespace
}  // namespace Quorin

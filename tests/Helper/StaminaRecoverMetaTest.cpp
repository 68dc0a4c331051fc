/*
 * Checks that stamina grows by 5 each half hour up to a tank of 30. The component adds the steps
 * already due when it starts, and again when the game resumes or regains focus, while a routine
 * adds later ones as frames run. The steps due come from a saved time stamp, so tests either set
 * the stamp in the past or move the clock. pass moves the clock together with frames, and away
 * moves the clock alone between a pause and a resume.
 */
#include "Helper/StaminaRecoverMeta.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/PrefStore.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Framework/Utility/DateUtility.h"
#include "Helper/StaminaStore.h"
#include "Helper/SurvivalPassStore.h"
#include "Helper/TimedRewardManager.h"
#include "tests/Engine/EngineFixture.h"
#include "tests/Engine/LogCapture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::PrefStore;
using engine::SceneObject;

constexpr int kMinute = 60;
constexpr int kHour = 3600;
const DateTime kNow{2024, 3, 15, 10, 0, 0};

class StaminaRecoverMetaTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock is fixed before the stores start, so the half-hour boundaries fall at exact
        // seconds.
        Clock::set(kNow);
        StaminaStore::init();
        SurvivalPassStore::init();
        StaminaStore::refreshCounters = [this] { ++refreshes; };
    }
    void TearDown() override {
        // The callback captures the fixture, so it is removed before the fixture goes away.
        StaminaStore::refreshCounters = nullptr;
        EngineTest::TearDown();
        Clock::useSystemTime();
    }

    // The tank at `stamina` with the regeneration timer started `ago` seconds back.
    static void tank(int stamina, int ago) {
        StaminaStore::setStamina(stamina);
        DateUtility::saveDateTime(TimedRewardManager::stampKey(TimedRewardId::Stamina), Clock::now().addSeconds(-ago));
        // Clears the stored remainder, so the steps due depend only on the stamp.
        PrefStore::setInt(TimedRewardManager::remainingKey(TimedRewardId::Stamina), 0);
        PrefStore::save();
    }
    // The catch-up happens within this call: tests compare the stamina right after it without
    // running a frame.
    void createMeta() { meta = SceneObject::create("StaminaRecover")->addComponent<StaminaRecoverMeta>(); }
    // Wall clock and game time together, one-second frames.
    static void pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so the routine sees the new time in that same
            // frame.
            Clock::advance(1);
            engine::Runtime::step(1.0);
        }
    }
    // Away from the game for `seconds`: no frames run meanwhile.
    static void away(int seconds) {
        engine::Application::notifyPause(true);
        Clock::advance(seconds);
        engine::Application::notifyPause(false);
    }

    test::TempPrefStore prefs;
    StaminaRecoverMeta* meta = nullptr;
    int refreshes = 0;
};

TEST_F(StaminaRecoverMetaTest, CatchesUpOnStartWithTheStepsDue) {
    // Two hours are four steps, so 0 becomes 20. Ten hours would be twenty steps but give only
    // six, and 27 + 5 is cut to 30. At 29 minutes no step is due yet.
    const struct {
        int stamina, ago, expected;
    } cases[] = {
        {0, 2 * kHour, 20},
        {0, 10 * kHour, 30},  // at most six steps
        {27, 31 * kMinute, 30},
        {12, 29 * kMinute, 12},
        {30, 10 * kHour, 30},  // full: nothing runs
    };
    for (const auto& c : cases) {
        engine::Runtime::reset();
        tank(c.stamina, c.ago);
        createMeta();
        EXPECT_EQ(StaminaStore::stamina(), c.expected) << c.stamina << " after " << c.ago;
    }
}

// The file refuses the stamina, the second thing a catch-up writes, and the app dies: the steps
// are still owed at the next start.
TEST_F(StaminaRecoverMetaTest, ACatchUpThatCannotBeSavedKeepsItsStepsOwed) {
    tank(0, 2 * kHour);
    {
        // The refusal covers only the first start, so the second can save normally.
        test::RefusedKey refused(prefs.file(), std::string(StaminaStore::kStaminaKey));
        createMeta();
    }
    engine::Runtime::reset();
    prefs.reopen();
    StaminaStore::init();
    // Stamina is still 0 and the stamp has not moved. Had the stamp been saved alone, the next
    // start would find nothing due and the 20 points would be lost.
    EXPECT_EQ(StaminaStore::stamina(), 0);
    createMeta();
    EXPECT_EQ(StaminaStore::stamina(), 20);
}

TEST_F(StaminaRecoverMetaTest, KeepsAddingStepsAsTheyComeUntilFull) {
    tank(0, 2 * kHour);
    createMeta();
    ASSERT_EQ(StaminaStore::stamina(), 20);
    EXPECT_EQ(refreshes, 1);
    // The next step is half an hour after the fourth step boundary, which was now.
    pass(29 * kMinute + 58);
    EXPECT_EQ(StaminaStore::stamina(), 20);
    // 1798 seconds have passed, so three more cross the boundary at 1800.
    pass(3);
    EXPECT_EQ(StaminaStore::stamina(), 25);
    pass(30 * kMinute + 2);
    EXPECT_EQ(StaminaStore::stamina(), 30);
    // Full: the routine has ended and the due steps wait in the timer.
    pass(2 * kHour);
    EXPECT_EQ(StaminaStore::stamina(), 30);
    // One refresh for the catch-up, however many steps it added, and one for each of the two later
    // steps. The two hours at a full tank add none.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(StaminaRecoverMetaTest, ReturningToTheGameAddsWhatCameDueMeanwhile) {
    // The tank is full here, so no routine is started. The two spends leave 24, and the first
    // restarts the timer.
    createMeta();
    ASSERT_TRUE(StaminaStore::tryToConsume(3, false));
    ASSERT_TRUE(StaminaStore::tryToConsume(3, false));
    pass(5);  // a spend starts no routine
    away(31 * kMinute);
    EXPECT_EQ(StaminaStore::stamina(), 29);
    engine::Application::notifyFocus(false);
    Clock::advance(31 * kMinute);
    // Moving the clock changes nothing by itself; regaining focus adds the second step, and 29 + 5
    // is cut to 30.
    EXPECT_EQ(StaminaStore::stamina(), 29);
    engine::Application::notifyFocus(true);
    EXPECT_EQ(StaminaStore::stamina(), 30);
    EXPECT_EQ(SurvivalPassStore::spentStamina(), 6);
}

TEST_F(StaminaRecoverMetaTest, ARewardPastTheTankIsNotCappedByALaterStep) {
    tank(20, 10 * kMinute);
    createMeta();
    StaminaStore::update(15);
    // The routine began at 20 stamina with the next step due in 20 minutes, so that step arrives
    // while the tank holds 35. It must neither add to the reward nor cut it back to 30.
    pass(25 * kMinute);
    EXPECT_EQ(StaminaStore::stamina(), 35);
    away(kHour);
    EXPECT_EQ(StaminaStore::stamina(), 35);
}

TEST_F(StaminaRecoverMetaTest, AnUnreadableTimerIsRestartedSoRegenerationGoesOn) {
    engine::test::LogCapture log;
    StaminaStore::setStamina(10);
    PrefStore::setString(TimedRewardManager::stampKey(TimedRewardId::Stamina), "not a date");
    PrefStore::save();
    createMeta();
    EXPECT_EQ(StaminaStore::stamina(), 10);
    EXPECT_FALSE(log.lines.empty());
    // The timer was restarted at the creation above, so the first step comes a full half hour
    // after it.
    pass(30 * kMinute + 5);
    EXPECT_EQ(StaminaStore::stamina(), 15);
    pass(30 * kMinute);
    EXPECT_EQ(StaminaStore::stamina(), 20);
}

TEST_F(StaminaRecoverMetaTest, StopsWithItsObject) {
    tank(0, 0);
    createMeta();
    pass(10);
    // An inactive object runs no routine, so the hour of frames below adds nothing.
    meta->owner()->setActive(false);
    pass(kHour);
    EXPECT_EQ(StaminaStore::stamina(), 0);
    // Activating the object catches up like a start does: 3610 seconds have passed since the
    // stamp, which is two steps, or 10.
    meta->owner()->setActive(true);
    EXPECT_EQ(StaminaStore::stamina(), 10);
}

}  // namespace
}  // namespace Quorin

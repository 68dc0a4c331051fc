/*
 * Checks spending and gaining stamina and what a spend changes elsewhere. A successful
 * tryToConsume lowers the stamina, adds the amount to the survival pass and, from a full tank,
 * restarts the regeneration timer. A spend larger than the stamina held changes none of these and
 * shows a toast, with a popup to buy more on request. The fixture counts update events and counter
 * refreshes, and its restart reloads the stores from the saved preferences.
 */
#include "Helper/StaminaStore.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Clock.h"
#include "Engine/PrefStore.h"
#include "Framework/Ui/Toast.h"
#include "Framework/Utility/DateUtility.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Helper/SurvivalPassStore.h"
#include "Helper/TimedRewardManager.h"
#include "Popup/PopupBuyStamina.h"
#include "tests/Engine/LogCapture.h"
#include "tests/Framework/Ui/PopupFixture.h"
#include "tests/Framework/Utility/TempPrefStore.h"

namespace Quorin {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::PrefStore;

const DateTime kNow{2024, 3, 15, 10, 0, 0};

// A fresh install behind the game's popup hub; stores are started as start-up does.
class StaminaStoreTest : public test::HubTest, public EventListener<StaminaUpdatedEvent> {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Clock::set(kNow);
        // The stores start before the listener and the callback are set, so starting them adds
        // nothing to either count.
        restart();
        EventBus::AddListener<StaminaUpdatedEvent>(this);
        StaminaStore::refreshCounters = [this] { ++refreshes; };
    }
    void TearDown() override {
        // The bus and the store both refer to this fixture, so both links are cut before it is
        // destroyed.
        EventBus::RemoveListener<StaminaUpdatedEvent>(this);
        StaminaStore::refreshCounters = nullptr;
        Clock::useSystemTime();
        HubTest::TearDown();
    }
    void OnEvent(StaminaUpdatedEvent) override { ++events; }

    void restart() {
        prefs.reopen();
        StaminaStore::init();
        SurvivalPassStore::init();
    }
    static std::string timerStart() { return PrefStore::getString(TimedRewardManager::stampKey(TimedRewardId::Stamina)); }

    test::TempPrefStore prefs;
    int events = 0, refreshes = 0;
};

TEST_F(StaminaStoreTest, AFreshInstallHoldsAFullTankAndWritesNothing) {
    EXPECT_EQ(StaminaStore::stamina(), 30);
    EXPECT_TRUE(StaminaStore::isFullStamina());
    EXPECT_EQ(StaminaStore::hudLimit(), 30);
    EXPECT_EQ(StaminaStore::getStaminaCostForStage(1), 3);
    EXPECT_EQ(StaminaStore::getStaminaCostForStage(3001), 3);
    // A missing key reads as a full tank, so looking at the stamina must not create it.
    EXPECT_FALSE(PrefStore::hasKey(std::string(StaminaStore::kStaminaKey)));
}

TEST_F(StaminaStoreTest, SpendingFromAFullTankRestartsTheTimerAndFeedsThePass) {
    // An old timer that would otherwise hand out steps at once.
    DateUtility::saveDateTime(TimedRewardManager::stampKey(TimedRewardId::Stamina), kNow.addDays(-1));
    ASSERT_TRUE(StaminaStore::tryToConsume(3, false));
    EXPECT_EQ(StaminaStore::stamina(), 27);
    EXPECT_EQ(timerStart(), DateUtility::toSavedText(kNow));
    // No step is due and the whole half hour, 1800 seconds, lies ahead. Without the restart, the
    // day-old stamp would refill the tank at once.
    EXPECT_EQ(TimedRewardManager::getRewardSnapshot(TimedRewardId::Stamina, true), (RewardSnapshot{0, 1800}));
    EXPECT_EQ(SurvivalPassStore::spentStamina(), 3);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(refreshes, 1);

    // Not full any more: a second spend leaves the timer alone.
    Clock::advance(600);
    // Spending from 27 keeps the first start time, so the ten minutes already waited still count
    // towards the next step.
    ASSERT_TRUE(StaminaStore::tryToConsume(3, false));
    EXPECT_EQ(timerStart(), DateUtility::toSavedText(kNow));

    restart();
    EXPECT_EQ(StaminaStore::stamina(), 24);
    EXPECT_EQ(SurvivalPassStore::spentStamina(), 6);
}

// The file refuses the pass's count, the last thing a spend from a full tank writes: the stamina,
// the timer and the pass stay as they were.
TEST_F(StaminaStoreTest, ASpendThatCannotBeSavedKeepsNothing) {
    DateUtility::saveDateTime(TimedRewardManager::stampKey(TimedRewardId::Stamina), kNow.addDays(-1));
    // Kept as saved text, to show later that the day-old stamp was not replaced.
    const std::string timer = timerStart();
    {
        test::RefusedKey refused(prefs.file(), std::string(SurvivalPassStore::kSpentStaminaKey));
        // The spend reports success although the file refuses one of its writes; the outcome shows
        // only after the reload.
        ASSERT_TRUE(StaminaStore::tryToConsume(3, false));
    }
    restart();
    // The stamina and the timer are written before the refused key, so finding their old values
    // shows that the writes are kept or dropped together.
    EXPECT_EQ(StaminaStore::stamina(), 30);
    EXPECT_EQ(timerStart(), timer);
    EXPECT_EQ(SurvivalPassStore::spentStamina(), 0);
}

TEST_F(StaminaStoreTest, AShortfallSpendsNothingAndOffersToBuyOnlyWhenAsked) {
    StaminaStore::setStamina(2);
    // Zeroed after the setup call, so the check for no events covers only the refused spends.
    events = 0;
    EXPECT_FALSE(StaminaStore::tryToConsume(3, false));
    EXPECT_EQ(hub->toast->lastMessage(), "Not enough stamina");
    EXPECT_FLOAT_EQ(hub->toast->lastLifeTime(), 1.5f);
    EXPECT_FALSE(hub->isAlreadyShown<PopupBuyStamina>());

    EXPECT_FALSE(StaminaStore::tryToConsume(3, true));
    EXPECT_TRUE(hub->isAlreadyShown<PopupBuyStamina>());
    EXPECT_EQ(StaminaStore::stamina(), 2);
    EXPECT_EQ(SurvivalPassStore::spentStamina(), 0);
    EXPECT_EQ(events, 0);

    engine::test::LogCapture log;
    // A negative amount is refused with one logged line. Subtracting -5 would otherwise raise the
    // stamina from 2 to 7.
    EXPECT_FALSE(StaminaStore::tryToConsume(-5, false));
    EXPECT_EQ(StaminaStore::stamina(), 2);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(StaminaStoreTest, RewardsMayFillPastTheTank) {
    StaminaStore::setStamina(28);
    // A reward is not cut at the tank's 30: 28 + 15 gives 43.
    StaminaStore::update(15);
    EXPECT_EQ(StaminaStore::stamina(), 43);
    Clock::advance(3600);
    // 43 counts as full, so this spend restarts the timer at the moved clock, even though the 40
    // left is still above the tank.
    ASSERT_TRUE(StaminaStore::tryToConsume(3, false));
    EXPECT_EQ(StaminaStore::stamina(), 40);
    EXPECT_EQ(timerStart(), DateUtility::toSavedText(Clock::now()));

    const int before = events;
    // A change of zero sends no event.
    StaminaStore::update(0);
    EXPECT_EQ(events, before);
    StaminaStore::setStamina(2147483640);
    // The sum would pass the largest 32-bit value by 93, so the stamina stops at that value
    // instead of wrapping to a negative one.
    StaminaStore::update(100);
    EXPECT_EQ(StaminaStore::stamina(), 2147483647);
}

}  // namespace
}  // namespace Quorin

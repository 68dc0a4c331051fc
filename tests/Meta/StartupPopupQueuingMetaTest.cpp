/*
 * Checks which daily popups the lobby opens by itself at startup, in which order, and when the
 * component that queues them goes away. startLobby() sets the launch count and adds the queue and
 * the component; the tests then step time, close popups one by one and watch a handle that turns
 * false once the component is destroyed.
 */
#include "Meta/StartupPopupQueuingMeta.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Framework/Utility/SettingsStore.h"
#include "Framework/Ui/PopupQueueMeta.h"
#include "Popup/PopupDailyDeal.h"
#include "Popup/PopupDailyReward.h"
#include "tests/Popup/RewardPopupFixture.h"

namespace Quorin::test {
namespace {

class StartupPopupQueuingMetaTest : public RewardPopupTest {
protected:
    void SetUp() override {
        // The clock is fixed before the base fixture starts, so its setup and the test see the
        // same day whenever the test is run.
        engine::Clock::set(*engine::DateTime::make(2026, 3, 10, 12));
        RewardPopupTest::SetUp();
    }
    void TearDown() override {
        SettingsStore::sessionCount = 0;
        RewardPopupTest::TearDown();
        // The system clock returns last, so the base fixture is still taken down under the fixed
        // time.
        engine::Clock::useSystemTime();
    }
    // The lobby's two components, started at the given launch.
    StartupPopupQueuingMeta* startLobby(int session) {
        // The launch count is set before the components exist, so they find it at their start.
        SettingsStore::sessionCount = session;
        SceneObject* lobby = SceneObject::create("Lobby").get();
        lobby->addComponent<PopupQueueMeta>();
        return lobby->addComponent<StartupPopupQueuingMeta>();
    }
};

TEST_F(StartupPopupQueuingMetaTest, TheFirstLaunchShowsNothingEvenWithARewardToClaim) {
    // Makes sure that a reward is waiting; without one, an empty screen would not show that the
    // first launch is what keeps it empty.
    ASSERT_GT(TimedRewardManager::getRewardSnapshot(TimedRewardId::DailyLogin, false).availableCount, 0);
    const engine::Handle<StartupPopupQueuingMeta> meta(startLobby(1));
    stepSeconds(2);
    EXPECT_FALSE(hub->hasShownPopup());
    EXPECT_TRUE(meta) << "it stays idle";
}

TEST_F(StartupPopupQueuingMetaTest, ALaterLaunchShowsTheDailyRewardThenTheDailyDealThenGoes) {
    const engine::Handle<StartupPopupQueuingMeta> meta(startLobby(2));
    stepSeconds(0.45f);
    EXPECT_FALSE(hub->hasShownPopup());
    stepSeconds(0.1f);
    auto* reward = hub->shownPopup<PopupDailyReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(hub->isAlreadyShown<PopupDailyDeal>()) << "one at a time";
    reward->Close();
    step(2);
    auto* deal = hub->shownPopup<PopupDailyDeal>();
    ASSERT_NE(deal, nullptr);
    // The component outlives the first popup: it is still there while the deal is open and goes
    // only after that closes too.
    EXPECT_TRUE(meta);
    deal->Close();
    step(3);
    EXPECT_FALSE(meta) << "gone once the queue ran empty";
}

TEST_F(StartupPopupQueuingMetaTest, OnlyWhatIsClaimableIsQueued) {
    // Uses up the daily login claim, so its popup is skipped and the deal comes up first instead
    // of waiting behind it.
    TimedRewardManager::countToNextReward(TimedRewardId::DailyLogin, 1);
    startLobby(3);
    stepSeconds(0.6f);
    EXPECT_FALSE(hub->isAlreadyShown<PopupDailyReward>());
    EXPECT_TRUE(hub->isAlreadyShown<PopupDailyDeal>());
}

}  // namespace
}  // namespace Quorin::test

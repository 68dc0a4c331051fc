/*
 * Drives AdManager from start-up to the end of an ad against a scripted adapter, with no real
 * network behind it. A factory hook hands the manager a recording FakeAdapter; a test asks for an
 * ad, then plays the network by calling the adapter's callbacks, and steps frames until the answer
 * arrives. Outcomes are read from the calls the adapter recorded, the AdActionEvent strings the
 * fixture collected and the pause source held by the tracker. The hook and the time scale are
 * global, so the fixture restores both after a test. Many waits are chosen to fall just before or
 * just after a time limit.
 */
#include "Framework/Ad/AdManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Framework/Ad/AdHelper.h"
#include "Framework/Ad/IngamePausingTracker.h"
#include "Framework/Utility/EventBus.h"
#include "Framework/Utility/EventRecords.h"
#include "Framework/Utility/InitScript.h"
#include "tests/Engine/EngineFixture.h"

namespace Quorin {
namespace {

// A network that is as ready as the test says and records what it was asked.
class FakeAdapter : public AdAdapter {
public:
    // Read at the moment of the query, so a test can change readiness in the middle of a run.
    bool rewardedReady = true, interstitialReady = true;
    // Loads, shows and destroys in call order. Readiness queries are left out, so exact
    // comparisons do not depend on how often the manager polls.
    std::vector<std::string> calls;
    bool isRewardedReady() override { return rewardedReady; }
    bool isInterstitialReady() override { return interstitialReady; }
    void loadRewarded() override { calls.push_back("loadRewarded"); }
    void loadInterstitial() override { calls.push_back("loadInterstitial"); }
    void showRewarded() override { calls.push_back("showRewarded"); }
    void showInterstitial() override { calls.push_back("showInterstitial"); }
    // Records first, then hands on to the base class so that its own teardown still takes place.
    void destroy() override {
        calls.push_back("destroy");
        AdAdapter::destroy();
    }
};

// The fixture is itself the event listener, so it is registered for the length of a test and
// removed before it is destroyed.
class AdManagerTest : public engine::test::EngineTest, public EventListener<AdActionEvent> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneObject::create("init")->addComponent<InitScript>(InitScript::StartupPlan{});
        tracker = engine::SceneObject::create("tracker")->addComponent<IngamePausingTracker>();
        // Must be in place before startupInit, which leads to the adapters being made. The network
        // asked for is noted on each call, so a repeated request shows up as a repeated entry.
        AdManager::adapterFactory = [this](AdNetwork network) {
            networks.push_back(network);
            made.push_back(std::make_shared<FakeAdapter>());
            return made.back();
        };
        EventBus::AddListener<AdActionEvent>(this);
    }
    void TearDown() override {
        EventBus::RemoveListener<AdActionEvent>(this);
        // The hook is static and its lambda captures this fixture; left in place it would point at
        // a destroyed object in the next test.
        AdManager::adapterFactory = nullptr;
        // Tests here leave game time frozen or go through code that freezes it; the scale is
        // global and would carry over.
        engine::Time::setTimeScale(1);
        EngineTest::TearDown();
    }
    // Turns an event into one comparable string: a rewarded Hide with rewardPaid set becomes "Hide
    // Rewarded paid", without it "Hide Rewarded".
    void OnEvent(AdActionEvent e) override {
        events.push_back(std::string(e.adAction == AdActionEvent::AdAction::Show ? "Show " : "Hide ") +
                         std::string(toString(e.adFormat)) + (e.rewardPaid ? " paid" : ""));
    }
    // Frames until at least `seconds` of frame time have passed.
    static void advance(double seconds) { step(static_cast<int>(std::ceil(seconds / engine::test::kFrame)) + 1); }
    // Returns the manager with its adapters made. They appear between 0.1 s and 0.2 s after
    // startupInit, so the wait is needed before adapter() may be called.
    AdManager* started() {
        AdManager* m = AdManager::instance();
        m->startupInit();
        advance(0.2);
        return m;
    }
    // Requires a rewarded adapter, since the pointer is dereferenced unchecked. The cast holds
    // because the factory hook makes nothing but FakeAdapters. At start both formats share this
    // adapter, so interstitial calls are recorded here too.
    FakeAdapter& adapter() { return static_cast<FakeAdapter&>(*AdManager::instance()->rewardedAdapter); }
    // Adds one entry per answer, so a callback that runs twice is visible as a second element and
    // not just as a repeated value.
    std::function<void(bool)> recordRewarded() {
        return [this](bool ok) { results.push_back(ok); };
    }

    IngamePausingTracker* tracker = nullptr;
    std::vector<AdNetwork> networks;
    // Shares ownership with the manager, so the recorded calls can still be read after the manager
    // has let an adapter go.
    std::vector<std::shared_ptr<FakeAdapter>> made;
    std::vector<std::string> events;
    std::vector<bool> results;
};

// Follows the start-up timeline: adapters after 0.1 to 0.2 s, the rewarded load a little over 5 s
// in, the interstitial load within the next 5 s. The loads are spread out, so the checks look at
// the call list between the two.
TEST_F(AdManagerTest, StartUpSharesOneAdapterAndTimesTheFirstLoads) {
    AdManager* m = AdManager::instance();
    EXPECT_TRUE(m->owner()->isPersistent());
    int finished = 0;
    // With no adapter the follow-up runs inside the call itself, with no frame stepped, so a
    // caller that continues its flow there is not left waiting.
    AdManager::showInterstitialAd([&finished] { ++finished; });
    EXPECT_EQ(finished, 1) << "nothing set up yet: the follow-up runs at once";
    EXPECT_FALSE(AdManager::isRewardedAdReady());

    m->startupInit();
    m->startupInit();  // initializes once
    advance(0.1);
    EXPECT_FALSE(m->rewardedAdapter);
    advance(0.1);
    ASSERT_TRUE(m->rewardedAdapter);
    EXPECT_EQ(m->rewardedAdapter, m->interstitialAdapter) << "one network, one adapter";
    // The factory is asked once for each of the two formats, yet both end up holding the same
    // object; a second start-up would have added more entries.
    EXPECT_EQ(networks, (std::vector<AdNetwork>{AdNetwork::Zul, AdNetwork::Zul}));
    EXPECT_EQ(m->rewardedNetworkName, "Zul");
    EXPECT_FALSE(m->bannerAdapter || m->appOpenAdapter);
    EXPECT_TRUE(AdManager::isRewardedAdReady());

    // About 5.1 s since startupInit: still too early for a load. The next 0.2 s crosses the limit.
    advance(4.9);
    EXPECT_TRUE(adapter().calls.empty());
    advance(0.2);
    EXPECT_EQ(adapter().calls, (std::vector<std::string>{"loadRewarded"}));
    adapter().interstitialReady = false;
    advance(5);
    EXPECT_EQ(adapter().calls, (std::vector<std::string>{"loadRewarded", "loadInterstitial"}));
    EXPECT_TRUE(m->interstitialLoading);
    // No LoadSucceeded has been reported, so interstitialLoading is still set and this request is
    // dropped; the call count stays at 2.
    AdManager::loadInterstitialAd();  // one load at a time
    EXPECT_EQ(adapter().calls.size(), 2u);
}

// The order in which a network reports the end of a rewarded video decides what the caller hears.
TEST_F(AdManagerTest, ARewardedVideoEndsInOneAnswerWhateverTheNetworkReports) {
    // One show and its script of reports. The delay runs from the previous report, not from the
    // show: in "reward twice" the close comes 0.05 + 0.1 = 0.15 s after the first reward. Even a
    // delay of 0 steps one frame, because advance adds one.
    struct Case {
        const char* name;
        std::vector<std::pair<AdEvent, double>> reports;  // each after that many seconds
        std::vector<bool> results;
        std::string hide;  // the one Hide of the show
    };
    const std::vector<Case> cases = {
        {"reward then close", {{AdEvent::Rewarded, 0}, {AdEvent::Closed, 0.05}}, {true}, "Hide Rewarded paid"},
        {"reward twice", {{AdEvent::Rewarded, 0}, {AdEvent::Rewarded, 0.05}, {AdEvent::Closed, 0.1}}, {true},
         "Hide Rewarded paid"},
        {"close then reward within 0.2 s", {{AdEvent::Closed, 0}, {AdEvent::Rewarded, 0.1}}, {true}, "Hide Rewarded paid"},
        {"close then reward too late", {{AdEvent::Closed, 0}, {AdEvent::Rewarded, 0.4}}, {false}, "Hide Rewarded"},
        {"close without reward", {{AdEvent::Closed, 0}}, {false}, "Hide Rewarded"},
        {"show failed", {{AdEvent::ShowFailed, 0}}, {false}, "Hide Rewarded"},
        {"show failed, then a reward", {{AdEvent::ShowFailed, 0}, {AdEvent::Rewarded, 0.1}}, {false}, "Hide Rewarded"},
    };
    // One manager serves the whole table, so state left behind by one show would spoil the case
    // that follows it.
    AdManager* m = started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        events.clear();
        AdManager::showRewardedVideo(recordRewarded());
        EXPECT_EQ(events, (std::vector<std::string>{"Show Rewarded"}));
        EXPECT_TRUE(tracker->isPausedByIngameSource());
        for (const auto& [event, after] : c.reports) {
            advance(after);
            // The count is taken just before the report and compared right after it: the answer
            // has to come from a later frame, not from within the network's callback.
            const std::size_t before = results.size();
            m->rewardedAdapter->rewardedCallback(event, "");
            EXPECT_EQ(results.size(), before) << "never inside the network's report";
        }
        // Long enough for the 0.2 s wait for a late reward and for the delayed clearing of the
        // pause source to run out, so a second answer or a second Hide would have shown by now.
        advance(1);
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(events, (std::vector<std::string>{"Show Rewarded", c.hide}));
        EXPECT_FALSE(tracker->isPausedByIngameSource());
    }
}

TEST_F(AdManagerTest, NotReadyCallsNothingAndAClosedAdEndsWhileGameTimeIsFrozen) {
    AdManager* m = started();
    adapter().rewardedReady = false;
    AdManager::showRewardedVideo(recordRewarded());
    advance(1);
    // An ad that is not ready gives no answer at all, not even false, and raises no Show that
    // would need a matching Hide.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tracker->isPausedByIngameSource());

    // The ad helper freezes game time for the ad; a close without a reward still answers.
    adapter().rewardedReady = true;
    // With the scale at 0 a wait counted in game time would not end, so the 0.2 s wait for a late
    // reward has to run on unscaled time.
    engine::Time::setTimeScale(0);
    AdManager::showRewardedVideo(recordRewarded());
    m->rewardedAdapter->rewardedCallback(AdEvent::Closed, "");
    advance(0.1);
    EXPECT_TRUE(results.empty());
    // Together with the 0.1 s before it this makes 0.25 s, just past the 0.2 s wait; the answer is
    // then false because no reward was reported.
    advance(0.15);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(adapter().calls.back(), "loadRewarded") << "a close asks for the next video at once";
}

TEST_F(AdManagerTest, AnInterstitialRunsItsFollowUpAfterItClosesAndLoadsTheNext) {
    AdManager* m = started();
    advance(11);  // past the first interstitial load
    // Drops the start-up loads so that the comparison after the show can be exact.
    adapter().calls.clear();
    // Ends the pending load. While the flag stays set further load requests are held back, and the
    // reload checked at the end could not happen.
    m->interstitialAdapter->interstitialCallback(AdEvent::LoadSucceeded, "");
    EXPECT_FALSE(m->interstitialLoading);

    int finished = 0;
    AdManager::showInterstitialAd([&finished] { ++finished; });
    EXPECT_EQ(adapter().calls, (std::vector<std::string>{"showInterstitial"}));
    // The time is taken when the ad is shown, not when it closes.
    EXPECT_FLOAT_EQ(AdManager::lastTimeShowInterstitial(), engine::Time::time());
    EXPECT_TRUE(tracker->isPausedByIngameSource());
    m->interstitialAdapter->interstitialCallback(AdEvent::Closed, "");
    // As with rewarded videos, nothing runs inside the network's report; the follow-up and the
    // Hide come with the next frame.
    EXPECT_EQ(finished, 0);
    step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Show Interstitial", "Hide Interstitial"}));
    advance(0.4);
    EXPECT_TRUE(tracker->isPausedByIngameSource()) << "cleared 0.5 s after the close";
    // One frame, 0.4 s and 0.15 s add up to a little over 0.55 s since the close, past the 0.5 s
    // delay. The game flow has thus resumed well before the pause source clears.
    advance(0.15);
    EXPECT_FALSE(tracker->isPausedByIngameSource());

    adapter().interstitialReady = false;
    advance(10);
    EXPECT_EQ(adapter().calls.back(), "loadInterstitial");
}

// Back in the foreground during an ad that never reports: a few real seconds later the ad ends as
// closed, without a reward, and the game runs again; a report after that changes nothing.
TEST_F(AdManagerTest, AnAdSilentAfterTheAppIsBackEndsAsClosed) {
    AdManager* m = started();
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        SCOPED_TRACE(toString(format));
        // A rewarded ad without a reward counts as a failure, an interstitial just finishes, so
        // failures + finished must be 1 for either format.
        int successes = 0, failures = 0, finished = 0;
        events.clear();
        if (format == AdFormat::Rewarded)
            AdHelper::showRewardedVideoValidated("item", [&] { ++successes; }, [&] { ++failures; });
        else
            AdHelper::showInterstitialAdValidated([&] { ++finished; });
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // A long ad alone does not end anything: the timeout runs from the return to the
        // foreground, not from the show.
        advance(60);
        engine::Runtime::broadcastPause(true);
        engine::Runtime::broadcastPause(false);
        advance(AdManager::kReportAfterResumeTimeout - 0.5);
        EXPECT_EQ(engine::Time::timeScale(), 0) << "a report may still come";
        // Moves from 0.5 s before the timeout to 0.5 s after it.
        advance(1);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(failures + finished, 1);
        EXPECT_EQ(events.back(), "Hide " + std::string(toString(format)));
        EXPECT_FALSE(tracker->isPausedByIngameSource());

        // The late report for a rewarded ad is a reward, the one that could do harm: it must not
        // turn a failure already answered into a success.
        if (format == AdFormat::Rewarded) m->rewardedAdapter->rewardedCallback(AdEvent::Rewarded, "");
        else m->interstitialAdapter->interstitialCallback(AdEvent::Closed, "");
        advance(1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(failures + finished, 1);
    }
}

// A priority is read digit by digit from the right, one digit per load failure. For 25, the first
// failure raises the divisor to 10 and the next digit is 25 / 10 % 10 = 2.
TEST_F(AdManagerTest, ALoadFailureMovesToTheNextPriorityDigitWhenThereIsOne) {
    AdManager* m = started();
    // Priority 5: only logged; the pending load keeps further requests back until a load lands.
    AdManager::loadInterstitialAd();
    m->interstitialAdapter->interstitialCallback(AdEvent::LoadFailed, "no fill");
    advance(0.1);
    EXPECT_EQ(m->interstitialAdapter, m->rewardedAdapter);
    EXPECT_TRUE(m->interstitialLoading);
    const std::size_t loads = adapter().calls.size();
    AdManager::loadInterstitialAd();
    EXPECT_EQ(adapter().calls.size(), loads);

    // 25: the next digit, 2, has no adapter. The shared adapter is kept for the rewarded format.
    m->interstitialPriority = 25;
    m->interstitialAdapter->interstitialCallback(AdEvent::LoadFailed, "");
    advance(0.1);
    EXPECT_FALSE(m->interstitialAdapter);
    EXPECT_FALSE(m->interstitialLoading);
    EXPECT_EQ(m->interstitialDivisor, 10);
    ASSERT_TRUE(m->rewardedAdapter);
    // The rewarded format still holds the shared adapter, so dropping it for interstitials must
    // not destroy it.
    EXPECT_EQ(std::count(adapter().calls.begin(), adapter().calls.end(), "destroy"), 0);
    AdManager::showRewardedVideo(recordRewarded());
    m->rewardedAdapter->rewardedCallback(AdEvent::Rewarded, "");
    step();
    EXPECT_EQ(results, std::vector<bool>{true}) << "the rewarded format still hears its adapter";

    // 105 after its first failure: digit 0 leaves the format without an adapter; an adapter
    // held by that format alone is destroyed.
    m->rewardedPriority = 105;
    m->rewardedAdapter->rewardedCallback(AdEvent::LoadFailed, "");
    advance(0.1);
    EXPECT_FALSE(m->rewardedAdapter);
    // Read through made, because the manager no longer holds the adapter and adapter() would
    // dereference null.
    EXPECT_EQ(made.front()->calls.back(), "destroy");
    EXPECT_FALSE(AdManager::isRewardedAdReady());
}

// startupInit is not called here, so the answers cannot depend on an adapter. The reward counts as
// paid and made stays empty.
TEST_F(AdManagerTest, TheDeveloperSwitchAnswersWithoutShowingAnAd) {
    InitScript::instance()->skipAllAds = true;
    EXPECT_TRUE(AdManager::isRewardedAdReady());
    AdManager::showRewardedVideo(recordRewarded());
    int finished = 0;
    AdManager::showInterstitialAd([&finished] { ++finished; });
    step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(made.empty());
    // Both Show events are raised within the calls and both Hide events a frame later, which is
    // why the two ads interleave instead of forming pairs.
    EXPECT_EQ(events, (std::vector<std::string>{"Show Rewarded", "Show Interstitial", "Hide Rewarded paid",
                                                "Hide Interstitial"}));
}

}  // namespace
}  // namespace Quorin
